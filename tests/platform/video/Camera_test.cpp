/*
 * Checks the camera's view size, its conversions between world, screen and draw space, and which
 * camera counts as the main one. The fixture gives each test a new world with one untagged camera.
 * The tests of the main camera then change tags, enabled states and objects between calls, so each
 * expectation depends on the steps before it.
 */
#include "platform/video/Camera.h"

#include <gtest/gtest.h>

#include "platform/engine/HeadlessRunner.h"
#include "platform/engine/Object.h"
#include "platform/video/Screen.h"

namespace {

class CameraTest : public ::testing::Test {
 protected:
  engine::HeadlessRunner runner;
  engine::Object* object = runner.world().CreateObject("Main Camera(Clone)");
  video::Camera* camera = object->AddComponent<video::Camera>();
};

TEST_F(CameraTest, PhoneViewHeightAndWidthFromTheCanvasAspect) {
  EXPECT_FLOAT_EQ(camera->halfHeight(), 2.866f);
  // Multiplying before dividing keeps this in floats; 1280 / 720 alone would be the integer 1.
  EXPECT_FLOAT_EQ(camera->halfWidth(), 2.866f * 1280 / 720);
  EXPECT_FLOAT_EQ(camera->pixelsPerUnit(), 720 / (2 * 2.866f));
}

TEST_F(CameraTest, WorldAndScreenPointsConvertBothWays) {
  object->localPosition = {10, -3, -10};
  struct Case {
    engine::Vec3 world;
    float sx, sy;
  };
  float hw = camera->halfWidth(), hh = camera->halfHeight();
  // The centre, two opposite corners and a point one unit right and up, which moves by 720 / (2 *
  // 2.866) = 125.6106 pixels both ways. Screen y grows upwards from the bottom edge.
  for (Case c : {Case{{10, -3, 0}, 640, 360}, Case{{10 - hw, -3 - hh, 0}, 0, 0},
                 Case{{10 + hw, -3 + hh, 0}, 1280, 720},
                 Case{{11, -2, 0}, 640 + 125.6106f, 360 + 125.6106f}}) {
    engine::Vec3 s = camera->WorldToScreenPoint(c.world);
    EXPECT_NEAR(s.x, c.sx, 1e-2);
    EXPECT_NEAR(s.y, c.sy, 1e-2);
    // The z passed in is a distance in front of the camera, not a world z.
    engine::Vec3 back = camera->ScreenToWorldPoint({s.x, s.y, 10});
    EXPECT_NEAR(back.x, c.world.x, 1e-4);
    EXPECT_NEAR(back.y, c.world.y, 1e-4);
    EXPECT_NEAR(back.z, 0, 1e-4);  // 10 in front of the camera at z -10
    engine::Vec2 d = camera->WorldToDraw(c.world);
    EXPECT_NEAR(d.y, video::kScreenHeight - c.sy, 1e-2);  // draw space runs downwards
  }
}

TEST_F(CameraTest, MainPrefersTheTaggedCameraAndSkipsDisabledOnes) {
  engine::Object* other = runner.world().CreateObject("Other");
  auto* second = other->AddComponent<video::Camera>();
  EXPECT_EQ(video::Camera::Main(runner.world()), camera);
  other->tag = "MainCamera";
  EXPECT_EQ(video::Camera::Main(runner.world()), second);
  second->SetEnabled(false);
  EXPECT_EQ(video::Camera::Main(runner.world()), camera);
  // The second camera is still disabled, so with this object inactive no candidate is left.
  object->SetActive(false);
  EXPECT_EQ(video::Camera::Main(runner.world()), nullptr);
}

// The tagged camera is kept between calls; losing its tag, its object or its world
// makes the next call search again.
TEST_F(CameraTest, MainKeepsTheTaggedCameraOnlyWhileItIsStillTheMainOne) {
  object->tag = "MainCamera";
  EXPECT_EQ(video::Camera::Main(runner.world()), camera);
  engine::Object* later = runner.world().CreateObject("Later");
  auto* other = later->AddComponent<video::Camera>();
  EXPECT_EQ(video::Camera::Main(runner.world()), camera);
  object->tag = "Untagged";
  EXPECT_EQ(video::Camera::Main(runner.world()), camera) << "the first camera, untagged";
  later->tag = "MainCamera";
  EXPECT_EQ(video::Camera::Main(runner.world()), other);
  // The camera from the last call dies here, so a pointer kept without checking would dangle.
  runner.world().DestroyImmediate(later);
  EXPECT_EQ(video::Camera::Main(runner.world()), camera);
  // The first world still has its camera, so this shows that an answer kept for one world isn't
  // given to another.
  engine::HeadlessRunner elsewhere;
  EXPECT_EQ(video::Camera::Main(elsewhere.world()), nullptr) << "another world has none";
}

}  // namespace
