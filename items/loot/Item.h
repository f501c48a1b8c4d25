#pragma once

#include <functional>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/tween/TweenHandle.h"

namespace video {
class SpriteRenderer;
}

namespace items {

// A drop lying in the map: an item, or coins when `itemNum` is 0. It leaps up when
// made, lands, bobs, and is picked up once it has landed while the player touches it,
// unless there is no room: then the player must step on it again after 3 s. A pick-up
// flies to the player and fades; loot left alone fades after 180 s.
class Item : public engine::Component {
 public:
  static constexpr int kLayer = 13;
  static constexpr const char* kTemplate = "Item/Item";
  static constexpr const char* kPlayerName = "Player(Clone)";
  static constexpr float kInsideBounds = 0.2f;
  static constexpr float kLeap = 4.5f, kPickupLeap = 2.25f;
  static constexpr int kLifeSeconds = 180;
  static constexpr float kFadeSeconds = 0.55f;
  static constexpr float kFlySeconds = 1.5f;
  static constexpr double kRefusalSeconds = 3;
  static constexpr float kBob = 0.07f, kBobPeriod = 15;
  static constexpr int kPickedUp = 115;  // the achievement of items picked up

  bool eat = false;    // landed
  bool touch = false;  // the player or the pet touches it
  bool wait = false;   // a refused pick-up is pausing
  int itemNum = 0;     // the item; 0 for coins
  int coin = 0;
  engine::Ref<engine::Object> playerTransform;
  engine::Ref<video::SpriteRenderer> spriteRenderer;
  tween::TweenHandle flyTween;
  bool flying = false;
  engine::RoutineHandle fadeRoutine;

  // Set by the template, from rooms above: the map's left and right walls, and the
  // achievement counter.
  std::function<bool(float& left, float& right)> mapWalls;
  std::function<void(int eventId)> achievePlus;

  void Awake() override;
  void Start() override;
  void FixedUpdate() override;

  void Collect();
  void PickupRefused();
  void DestroySelf();
  engine::Routine FadeOut(int seconds);

 private:
  void KeepInsideMap();
  void ShowPicture();
  void Bob();
  bool HasRoom() const;
  void Grant();
  void Fly();
  engine::Routine Refused();
};

}  // namespace items
