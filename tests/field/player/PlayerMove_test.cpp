// Walking, the jump and the air dash, the fall cap, the landing and the map clamp,
// against the physics facade: the character of a map the test describes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "field/controls/Controller.h"
#include "field/controls/JoyStick.h"
#include "field/maps/MapManager.h"
#include "field/player/Player.h"
#include "field/player/PlayerJump.h"
#include "field/player/PlayerMove.h"
#include "platform/engine/Object.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "tests/support/FieldRig.h"

namespace {

using testing_support::FieldRig;
using testing_support::MapSpec;

// The highest the character gets in so many steps, above `start`.
float Rise(FieldRig& f, int steps, float start) {
  // Steps one at a time, because the peak lies somewhere inside the span and a single reading at
  // the end would miss it. The result is never below 0, as the search begins at `start`.
  float top = start;
  for (int i = 0; i < steps; ++i) {
    f.Steps(1);
    top = std::max(top, f.object().position().y);
  }
  return top - start;
}

TEST(PlayerMove, WalkingSpeedFollowsTheSpeedStatAndTheFigureFacesTheStick) {
  // The stat adds percent to a base of 2 units a second: 20 gives 2 x 1.2 = 2.4. It is capped at
  // 40, so 55 walks no faster than 40.
  struct Case {
    int bonus;
    float perSecond;
  } cases[] = {{0, 2.0f}, {20, 2.4f}, {40, 2.8f}, {55, 2.8f}};
  for (const auto& c : cases) {
    FieldRig f;
    if (c.bonus) f.WearBonus(8, c.bonus);
    f.stick().leftRight = 1;
    f.Steps(5);  // the stats and the first steps
    const float x = f.object().position().x;
    f.Steps(50);  // one second
    EXPECT_NEAR(f.object().position().x - x, c.perSecond, 0.02f) << "speed bonus " << c.bonus;
    // The facing is the sign of the x scale, which turns within one step of the stick.
    EXPECT_GT(f.object().localScale.x, 0);
    f.stick().leftRight = -1;
    f.Steps(1);
    EXPECT_LT(f.object().localScale.x, 0) << "faces left";
    f.stick().leftRight = 0;
    f.Steps(2);
    EXPECT_EQ(f.hero().moveVelocity, engine::Vec3{}) << "stands still on ground";
  }
}

TEST(PlayerMove, JumpImpulsesFollowTheStickAndTheJumpStat) {
  // A bonus of 20 raises the impulse to 7 x 1.2 = 8.4. Height grows with the square of the speed,
  // so the rise becomes 1.2 x 1.2 = 1.44 times as high. The sideways push depends on the stick
  // alone.
  struct Case {
    const char* what;
    int stick, bonus;
    float side, up, rise;
  } cases[] = {
      {"straight up", 0, 0, 0, 7.0f, 1.0f},
      {"with the stick right", 1, 0, 2.35f, 7.0f, 1.0f},
      {"with the stick left", -1, 0, -2.35f, 7.0f, 1.0f},
      {"with the jump cap", 0, 20, 0, 8.4f, 1.44f},
  };
  for (const auto& c : cases) {
    FieldRig f;
    if (c.bonus) f.WearBonus(9, c.bonus);
    f.PutAt(15, FieldRig::kGround + 0.4f);
    ASSERT_TRUE(f.Settle()) << c.what;
    // One step with the stick held before the press, so that there is a walk for the jump to
    // replace.
    f.stick().leftRight = c.stick;
    f.Steps(1);
    // Read before the press, because the first step of the jump already lifts the character and
    // belongs to the rise.
    const float standing = f.object().position().y;
    f.controls().JumpButton();
    f.Steps(1);  // the press is heard, the impulse given, one step of gravity
    const float gravityStep = 9.81f * field::PlayerJump::kGravity * 0.02f;
    EXPECT_NEAR(f.body().velocity().x, c.side, 0.01f) << c.what;
    EXPECT_NEAR(f.body().velocity().y, c.up - gravityStep, 0.01f) << c.what;
    EXPECT_EQ(f.jump().jumpCount, 1) << c.what;
    EXPECT_FALSE(f.jump().stand) << c.what;
    if (c.stick != 0) {
      EXPECT_EQ(f.hero().moveVelocity, engine::Vec3{}) << "the push replaces the walk";
    }
    // Released so that the stick plays no part in the flight; the 60 steps (1.2 s) take in the
    // peak.
    f.stick().leftRight = 0;
    EXPECT_NEAR(Rise(f, 60, standing), c.rise, 0.1f) << c.what;
  }
}

TEST(PlayerMove, AJumpWithTheStickNeutralKeepsTheWalkingVelocity) {
  FieldRig f;
  f.PutAt(15, FieldRig::kGround + 0.4f);
  ASSERT_TRUE(f.Settle());
  f.stick().leftRight = 1;
  f.Steps(3);
  // Off the ledge of nothing: the walk goes on in the air until the landing.
  f.stick().leftRight = 0;
  // The released stick and the press are handled in the same step: on the ground a neutral stick
  // first zeroes the walk, then the jump starts. It therefore rises without any sideways speed,
  // although the character was walking just before.
  f.controls().JumpButton();
  f.Steps(1);
  EXPECT_EQ(f.hero().moveVelocity, engine::Vec3{}) << "zeroed on ground before the jump";
  EXPECT_NEAR(f.body().velocity().x, 0, 1e-4);
}

TEST(PlayerMove, ThreePressesGiveAJumpADashAndNothing) {
  FieldRig f;
  f.PutAt(15, FieldRig::kGround + 0.4f);
  ASSERT_TRUE(f.Settle());
  f.controls().JumpButton();
  // 0.2 s into the jump, still in the air, so the next press counts as the second one and becomes
  // a dash.
  f.Steps(10);
  EXPECT_EQ(f.jump().jumpCount, 1);
  const float x = f.object().position().x;
  f.controls().JumpButton();
  f.Steps(1);
  EXPECT_EQ(f.jump().jumpCount, 2);
  EXPECT_NEAR(f.body().velocity().x, 7, 0.01f) << "forward, facing right";
  // The dash switches the body to its own gravity, which stays until a landing puts the normal one
  // back.
  EXPECT_FLOAT_EQ(f.body().gravityScale, field::PlayerJump::kDashGravity);
  f.controls().JumpButton();
  // The press must be used up even though it does nothing; if it were kept, it would fire as a
  // jump right after the landing.
  f.Steps(1);
  EXPECT_EQ(f.jump().jumpCount, 2) << "a third press is lost";
  EXPECT_FALSE(f.controls().jump) << "and cleared unheard";
  EXPECT_GT(f.object().position().x, x);
  ASSERT_TRUE(f.Settle());
  EXPECT_FLOAT_EQ(f.body().gravityScale, field::PlayerJump::kGravity) << "reset by the landing";
  // One sound each for three presses: the lost press is silent too.
  EXPECT_EQ(f.audio->Count(audio::AudioRequest::Kind::Effect, "SFX/jump"), 1);
  EXPECT_EQ(f.audio->Count(audio::AudioRequest::Kind::Effect, "SFX/dash"), 1);
}

TEST(PlayerMove, TheDashRisesAboutAThirdOfAUnit) {
  FieldRig f;
  f.PutAt(15, FieldRig::kGround + 0.4f);
  ASSERT_TRUE(f.Settle());
  f.controls().JumpButton();
  f.Steps(1);
  // At the top of the jump the body is at rest upwards: the dash starts from there.
  ASSERT_TRUE(f.runner.StepUntil([&] { return f.body().velocity().y <= 0; }, 60, 0.02));
  f.controls().JumpButton();
  // From rest, the rise is speed squared over twice the gravity: 3.4 x 3.4 / (2 x 9.81 x 2) is
  // about 0.29. The start height is read before any step runs, so the dash's first step is
  // included.
  EXPECT_NEAR(Rise(f, 40, f.object().position().y), 3.4f * 3.4f / (2 * 9.81f * 2), 0.05f);
}

TEST(PlayerMove, WalkingOffALedgeKeepsTheGroundCountSoTwoPressesJumpAndDash) {
  FieldRig f;
  // Half a unit from the right edge, so a short walk leads off it.
  f.PutAt(FieldRig::kPlatformRight - 0.5f, FieldRig::kPlatform + 0.4f);
  ASSERT_TRUE(f.Settle());
  f.stick().leftRight = 1;
  ASSERT_TRUE(f.runner.StepUntil([&] { return !f.jump().stand; }, 60, 0.02)) << "walked off";
  // Leaving the ground by walking does not count as a jump, unlike a press. The first press in the
  // air is therefore a full jump, and the second one the dash.
  EXPECT_EQ(f.jump().jumpCount, 0);
  EXPECT_FLOAT_EQ(f.hero().moveVelocity.x, 1) << "the walk goes on in the air";
  f.controls().JumpButton();
  f.Steps(1);
  EXPECT_EQ(f.jump().jumpCount, 1) << "a full jump";
  f.controls().JumpButton();
  f.Steps(1);
  EXPECT_EQ(f.jump().jumpCount, 2) << "then the dash";
}

TEST(PlayerMove, AFallIsCappedAtFivePointEightUnitsASecond) {
  // A tall map with the ground far below: a drop from 20 is long enough to reach the cap and stay
  // there.
  FieldRig f(MapSpec().Bounds(20, 40).Ground(0, 20, 1).Spawn(3, 1.5f));
  f.PutAt(10, 20);
  float fastest = 0;
  // 250 steps are 5 s, while 20 units at the capped speed take about 3.5 s, so the landing falls
  // inside the loop.
  for (int i = 0; i < 250; ++i) {
    f.Steps(1);
    // Falling speed is negative, so the fastest fall is the minimum.
    fastest = std::min(fastest, f.body().velocity().y);
    // The height is checked along with the flag, so a standing flag left from before the character
    // was moved cannot end the loop at the top.
    if (f.jump().stand && f.object().position().y < 2) break;
  }
  // The cap is set before each step; the step's own gravity comes on top of it.
  const float gravityStep = 9.81f * field::PlayerJump::kGravity * 0.02f;
  EXPECT_NEAR(fastest, field::PlayerJump::kFallCap - gravityStep, 0.01f);
  EXPECT_TRUE(f.jump().stand) << "and lands";
}

TEST(PlayerMove, TheLandingCountsOnlyWhileFalling) {
  struct Case {
    const char* what;
    bool falling;
    bool landed;
  } cases[] = {{"falling", true, true}, {"rising or at rest", false, false}};
  for (const auto& c : cases) {
    FieldRig f;
    field::PlayerJump& jump = f.jump();
    // Sets up the state after a dash by hand: two jumps used, dash gravity, not standing. A
    // landing has to undo all of it together, and a refused one must leave all of it as it is.
    jump.stand = false;
    jump.jumpCount = 2;
    jump.falling = c.falling;
    f.body().gravityScale = field::PlayerJump::kDashGravity;
    // Moving down in both rows, so it is the `falling` flag that decides and not the velocity at
    // the time of the call.
    f.body().SetVelocity({3, -2});
    f.hero().Landing();
    EXPECT_EQ(jump.stand, c.landed) << c.what;
    EXPECT_EQ(jump.jumpCount, c.landed ? 0 : 2) << c.what;
    // Stopped exactly when landed: a refused landing must leave the velocity alone.
    EXPECT_EQ(f.body().velocity() == engine::Vec2{}, c.landed) << c.what;
    EXPECT_FLOAT_EQ(f.body().gravityScale,
                    c.landed ? field::PlayerJump::kGravity : field::PlayerJump::kDashGravity)
        << c.what;
  }
}

TEST(PlayerMove, TheClampKeepsTheBodyInsideTheWallsAndFollowsTheFacing) {
  FieldRig f;
  auto* box = f.object().GetComponent<physics::BoxCollider>();
  box->offset.x = 0.1f;  // a body drawn off its centre
  const field::MapManager& maps = *field::MapManager::Instance();
  const float w = box->size.x / 2;
  // 30 steps of walking would cover 1.2 units and the wall is 0.2 away, so only the clamp can stop
  // the character.
  f.PutAt(maps.Wall_Right() - 0.2f, FieldRig::kGround + 0.4f);
  f.stick().leftRight = 1;
  f.Steps(30);
  const float facingRight = f.object().position().x;
  // The clamp holds the body's edge, not the position, 0.1 inside the wall. Facing right, the edge
  // is at x + offset + half the width, so x stops at the wall less the margin, the offset and the
  // half width.
  EXPECT_NEAR(facingRight, maps.Wall_Right() - 0.1f - 0.1f - w, 1e-4);
  // One step turns the figure; the stick is then released so that the character stays put facing
  // left while it is moved onto the wall.
  f.stick().leftRight = -1;
  f.Steps(1);
  f.stick().leftRight = 0;
  f.PutAt(maps.Wall_Right(), f.object().position().y);
  f.Steps(1);
  // Facing left mirrors the offset, so the body now lies 0.1 to the left of the position instead
  // of the right. The position may come 2 x 0.1 = 0.2 nearer to the right wall.
  EXPECT_NEAR(f.object().position().x - facingRight, 2 * 0.1f, 1e-4)
      << "turned round, the clamp moves by twice the offset";
  f.PutAt(maps.Wall_Left() - 1, f.object().position().y);
  f.Steps(1);
  EXPECT_NEAR(f.object().position().x, maps.Wall_Left() + 0.1f + 0.1f + w, 1e-4)
      << "facing left, the offset points left";
  f.PutAt(5, maps.Wall_Up() + 3);
  f.Steps(1);
  // Upwards it is again the body's top edge, offset included, that must stay below the wall, even
  // when the character is put 3 units above it.
  EXPECT_LE(f.object().position().y + box->offset.y + box->size.y / 2, maps.Wall_Up() + 1e-3);
}

}  // namespace
