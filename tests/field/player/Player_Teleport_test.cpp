// The platform teleport and its buttons: onto the platform above or below, standing
// there at once, "too far" when none is in reach, and the 0.5 s rest of the buttons.
#include "field/player/Player_Teleport.h"

#include <gtest/gtest.h>

#include "core/screens/InfoText.h"
#include "field/controls/Controller.h"
#include "field/controls/ControllerTeleport.h"
#include "field/controls/JoyStick.h"
#include "field/player/Player.h"
#include "field/player/PlayerJump.h"
#include "platform/engine/Object.h"
#include "platform/physics/Rigidbody.h"
#include "tests/support/FieldRig.h"

namespace {

using testing_support::FieldRig;

constexpr float kUnder = 9;  // under the middle of the platform
constexpr float kBeside = 15;

field::Player_Teleport& Teleport(FieldRig& f) {
  return *f.object().GetComponent<field::Player_Teleport>();
}

bool LastLineIsTooFar() {
  const auto& lines = core::InfoText::Instance()->lines();
  return !lines.empty() && lines.back().find("too far") != std::string::npos;
}

TEST(Player_Teleport, UpAndDownBetweenTheFloorAndThePlatform) {
  struct Case {
    const char* what;
    float x, fromY;
    bool up;
    bool moved;
    float toY;
  } cases[] = {
      {"up from the floor", kUnder, FieldRig::kGround, true, true, FieldRig::kPlatform},
      {"down from the platform", kUnder, FieldRig::kPlatform, false, true, FieldRig::kGround},
      {"up beside the platform", kBeside, FieldRig::kGround, true, false, 0},
      {"down from the floor", kUnder, FieldRig::kGround, false, false, 0},
  };
  for (const auto& c : cases) {
    FieldRig f;
    f.PutAt(c.x, c.fromY + field::Player_Teleport::kStandHeight + 0.02f);
    ASSERT_TRUE(f.Settle()) << c.what;
    const float before = f.object().position().y;
    EXPECT_EQ(c.up ? Teleport(f).TeleportUp() : Teleport(f).TeleportDown(), c.moved) << c.what;
    if (c.moved) {
      EXPECT_FLOAT_EQ(f.object().position().y, c.toY + field::Player_Teleport::kStandHeight)
          << c.what;
      EXPECT_EQ(f.body().velocity(), engine::Vec2{}) << c.what;
      EXPECT_EQ(f.audio->Count(audio::AudioRequest::Kind::Effect, "SFX/teleport"), 1) << c.what;
      f.Steps(10);
      EXPECT_NEAR(f.object().position().y, c.toY + field::Player_Teleport::kStandHeight, 0.03f)
          << c.what << ": it stays on the surface it found";
    } else {
      EXPECT_FLOAT_EQ(f.object().position().y, before) << c.what;
      EXPECT_TRUE(LastLineIsTooFar()) << c.what;
    }
  }
}

// The foot touches the platform at once, with no falling touch to land on: the
// first step with the foot on the ground and the body not rising is the landing,
// so the character walks (and may pass portals) after a teleport from the air.
TEST(Player_Teleport, ATeleportFromTheAirLandsOnThePlatformAtOnce) {
  FieldRig f;
  f.PutAt(kUnder, FieldRig::kGround + 0.4f);
  ASSERT_TRUE(f.Settle());
  f.controls().JumpButton();
  f.Steps(4);
  ASSERT_EQ(f.jump().jumpCount, 1);
  ASSERT_FALSE(f.jump().stand);
  ASSERT_TRUE(Teleport(f).TeleportUp());
  f.Steps(2);
  EXPECT_TRUE(f.jump().stand);
  EXPECT_EQ(f.jump().jumpCount, 0);
  const float x = f.object().position().x;
  f.stick().leftRight = 1;
  f.Steps(25);
  EXPECT_NEAR(f.object().position().x - x, 1.0f, 0.05f) << "walks on the platform";
  EXPECT_NEAR(f.object().position().y, FieldRig::kPlatform + 0.36f, 0.03f);
}

TEST(Player_Teleport, TheButtonsRestHalfASecondAndWaitForTheAttackWindow) {
  FieldRig f;
  f.PutAt(kUnder, FieldRig::kGround + 0.4f);
  ASSERT_TRUE(f.Settle());
  auto teleports = [&] {
    return f.audio->Count(audio::AudioRequest::Kind::Effect, "SFX/teleport");
  };
  f.controls().TeleportUp();
  EXPECT_EQ(teleports(), 1);
  f.Steps(20);  // 0.4 s
  f.controls().TeleportDown();
  EXPECT_EQ(teleports(), 1) << "still resting";
  EXPECT_NEAR(f.object().position().y, FieldRig::kPlatform + 0.36f, 0.03f);
  f.Steps(6);
  f.controls().TeleportDown();
  EXPECT_EQ(teleports(), 2) << "re-armed after 0.5 s";
  f.Steps(30);
  f.hero().Attack(true);
  f.Steps(2);  // the pose starts at the next step
  f.controls().TeleportUp();
  EXPECT_EQ(teleports(), 2) << "inside the attack window";
  f.Steps(30);  // the 0.6 s window is over
  f.controls().TeleportUp();
  EXPECT_EQ(teleports(), 3);
}

}  // namespace
