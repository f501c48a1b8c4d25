// The attack pose a cast answers: 0.4 s without walking or jumping inside a 0.6 s
// window, and one pose per cast.
#include "field/player/PlayerAttack.h"

#include <gtest/gtest.h>

#include "field/controls/Controller.h"
#include "field/controls/JoyStick.h"
#include "field/player/Player.h"
#include "field/player/PlayerJump.h"
#include "field/player/PlayerPose.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Object.h"
#include "tests/support/FieldRig.h"

namespace {

using testing_support::FieldRig;

TEST(PlayerAttack, APoseOfPointFourSecondsInAWindowOfPointSix) {
  FieldRig f;
  auto& attack = *f.object().GetComponent<field::PlayerAttack>();
  auto& animator = *f.object().GetComponent<anim::Animator>();
  f.hero().Attack(true);
  f.Steps(1);
  EXPECT_TRUE(attack.attackAnimation);
  EXPECT_FLOAT_EQ(animator.GetFloat(field::PlayerPose::kParameterY), -1) << "the attack pose";
  // Neither walking nor jumping while it shows; the press is lost, not kept.
  const float x = f.object().position().x;
  f.stick().leftRight = 1;
  f.controls().JumpButton();
  f.Steps(5);
  EXPECT_FLOAT_EQ(f.object().position().x, x);
  EXPECT_EQ(f.jump().jumpCount, 0);
  EXPECT_FALSE(f.controls().jump);
  // A second cast while `attack` is still set gives no new pose.
  f.Steps(16);  // past 0.4 s since the pose began
  EXPECT_FALSE(attack.attackAnimation);
  EXPECT_TRUE(attack.attack);
  f.hero().Attack(true);
  f.Steps(2);
  EXPECT_FALSE(attack.attackAnimation);
  EXPECT_GT(f.object().position().x, x) << "walks again";
  f.Steps(8);  // past the first cast's 0.6 s
  EXPECT_FALSE(attack.attack);
  f.Steps(1);
  EXPECT_FALSE(attack.attackLatch) << "the next cast gets its pose";
}

}  // namespace
