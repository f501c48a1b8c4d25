// The map camera and the background layers: the sky is the camera's clear colour,
// and the cloud strips and the background's picture are drawn small enough that no
// picture the size of the screen is blended over it every frame.
#include <string>

#include "field/camera/Background.h"
#include "field/camera/BackgroundDraw.h"
#include "field/camera/BackgroundMove.h"
#include "field/camera/BackgroundSky.h"
#include "field/camera/CameraMove.h"
#include "field/camera/CameraWall.h"
#include "field/camera/Cameras.h"
#include "field/maps/MapManager.h"
#include "platform/engine/World.h"
#include "platform/video/Camera.h"
#include "scenes/FieldTemplates.h"
#include "scenes/SceneParts.h"
#include "tables/ArtPaths.h"

namespace scenes {
namespace {

using engine::Object;

constexpr engine::Color kCloud{0.97f, 0.98f, 1, 0.9f};
constexpr engine::Color kHills{0.6f, 0.76f, 0.74f, 1};  // far off: close to the sky
constexpr engine::Vec2 kCloudSize{2.4f, 0.7f};
constexpr engine::Vec2 kHillSize{3.6f, 1.5f};
constexpr float kCloudHeights[] = {1.6f, 2.2f, 1.8f, 2.4f};
constexpr float kHillsBelow = -1.3f;  // the background picture's height under the layer

Object* MakeCamera(engine::World& world) {
  Object* o = world.CreateObject("Main Camera");
  o->tag = "MainCamera";
  // The sky of the map's theme, which its clouds and backdrop are drawn against.
  const field::MapManager* maps = field::MapManager::Instance();
  o->AddComponent<video::Camera>()->backgroundColor =
      tables::art::SkyColour(tables::art::Theme(maps ? maps->Target_Map() : 0));
  o->AddComponent<field::CameraMove>();
  o->AddComponent<field::CameraWall>();
  o->AddComponent<field::Cameras>();
  return o;
}

video::SpriteRenderer* Layer(engine::World& world, Object* parent, const char* name,
                             engine::Vec3 at, engine::Color tint, engine::Vec2 size, int order,
                             video::PlaceholderShape shape) {
  Object* o = world.CreateObject(name, parent);
  o->localPosition = at;
  // No picture until the background puts the map's own on it when it starts.
  video::SpriteRenderer* s = PlaceholderSprite(o, "", tint, size, order, shape);
  s->sprite.label = " ";
  return s;
}

Object* MakeBackground(engine::World& world) {
  Object* o = world.CreateObject("Background");
  o->AddComponent<field::BackgroundMove>();
  auto* sky = o->AddComponent<field::BackgroundSky>();
  auto* draw = o->AddComponent<field::BackgroundDraw>();
  // Four strips spaced so that one wraps round as the next comes in.
  const float spacing = field::BackgroundSky::kWrapBy / static_cast<float>(sky->sky.size());
  for (size_t i = 0; i < sky->sky.size(); ++i) {
    const float x = field::BackgroundSky::kWrapAt + spacing * (static_cast<float>(i) + 0.5f);
    sky->sky[i] = Layer(world, o, "Cloud", {x, kCloudHeights[i], 0}, kCloud, kCloudSize, -100,
                        video::PlaceholderShape::Circle)
                      ->ref<video::SpriteRenderer>();
  }
  const float half = static_cast<float>(draw->backgroundImage.size() - 1) / 2;
  for (size_t i = 0; i < draw->backgroundImage.size(); ++i) {
    const float x = (static_cast<float>(i) - half) * kHillSize.x;
    draw->backgroundImage[i] = Layer(world, o, "Back", {x, kHillsBelow, 0}, kHills, kHillSize, -90,
                                     video::PlaceholderShape::Box)
                                   ->ref<video::SpriteRenderer>();
  }
  o->AddComponent<field::Background>();
  return o;
}

}  // namespace

void RegisterCameraTemplates(engine::World& world) {
  world.RegisterTemplate(field::MapManager::kCameraTemplate, MakeCamera);
  world.RegisterTemplate(field::MapManager::kBackgroundTemplate, MakeBackground);
}

}  // namespace scenes
