/*
 * Connects the layer components found on its own object to the camera and the map, then drives the
 * two moving ones in each physics step. SetUp only stores sprite names; BackgroundSky and
 * BackgroundDraw apply them in their own Start, so the names have to be there by then.
 */
#include "field/camera/Background.h"

#include "field/camera/BackgroundDraw.h"
#include "field/camera/BackgroundMove.h"
#include "field/camera/BackgroundSky.h"
#include "field/camera/Cameras.h"
#include "field/maps/Map.h"
#include "platform/engine/Object.h"
#include "platform/engine/World.h"

namespace field {

void Background::Awake() {
  SetUp();
}

void Background::Start() {
  // Made before the camera or the map was there: look again.
  if (!setUp_) SetUp();
}

void Background::SetUp() {
  engine::Object& o = object();
  auto* move = o.GetComponent<BackgroundMove>();
  auto* sky = o.GetComponent<BackgroundSky>();
  auto* draw = o.GetComponent<BackgroundDraw>();
  move_ = move ? move->ref<BackgroundMove>() : engine::Ref<BackgroundMove>();
  sky_ = sky ? sky->ref<BackgroundSky>() : engine::Ref<BackgroundSky>();
  engine::Object* camera = world().Find(Cameras::kObjectName);
  const Map* map = world().FindObjectOfType<Map>();
  if (move && camera) move->target = camera->ref();
  if (sky && map) sky->targetSprite = map->skyImage;
  if (draw && map) draw->targetSprite = map->backgroundImage;
  // Counts the camera and the map only: an object without one of the layer components is still set
  // up.
  setUp_ = camera && map;
}

void Background::FixedUpdate() {
  if (BackgroundMove* m = move_.Get()) m->Move();
  if (BackgroundSky* s = sky_.Get()) s->MoveCloud();
}

}  // namespace field
