/*
 * Runs a drop from its leap to its pick-up or its fade. Awake places it and gives it a picture,
 * and Start begins the countdown to the fade. FixedUpdate then drives the rest through flags:
 * `eat` and `touch` are set from outside, `wait` holds off a new try after a refusal, and `flying`
 * marks a drop already taken. A pick-up checks the room, then collects, grants and saves in one
 * step, after which the drop only follows the player until the fade destroys it.
 */
#include "items/loot/Item.h"

#include <cmath>

#include "core/save/Database.h"
#include "core/screens/InfoText.h"
#include "core/sound/SFX.h"
#include "items/store/ItemDatabase.h"
#include "items/store/ItemIds.h"
#include "platform/anim/AnimatedSprite.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Object.h"
#include "platform/engine/World.h"
#include "platform/physics/Rigidbody.h"
#include "platform/tween/Tweens.h"
#include "platform/video/SpriteRenderer.h"

namespace items {
namespace {

constexpr size_t kPictureChild = 0, kExtraChild = 1;

// Up from 0 to `length` and back down over 2 x `length` of t, over and over.
float PingPong(float t, float length) {
  // With length 0.07 and t 0.1, m is 0.1 and the result is 0.07 - 0.03 = 0.04, on the way down.
  const float m = std::fmod(t, 2 * length);
  return length - std::abs(m - length);
}

engine::Object* Child(const engine::Object& o, size_t index) {
  return index < o.children().size() ? o.children()[index].get() : nullptr;
}

}  // namespace

void Item::Awake() {
  engine::Object* player = world().Find(kPlayerName);
  playerTransform = player ? player->ref() : engine::Ref<engine::Object>();
  if (auto* sprite = object().GetComponentInChildren<video::SpriteRenderer>(true))
    spriteRenderer = sprite->ref<video::SpriteRenderer>();
  KeepInsideMap();
  if (auto* body = object().GetComponent<physics::Rigidbody>()) body->AddImpulse({0, kLeap});
  if (itemNum != 0) ShowPicture();
}

void Item::KeepInsideMap() {
  float left = 0, right = 0;
  if (!mapWalls || !mapWalls(left, right)) return;
  const engine::Vec3 p = object().position();
  if (p.x < left) object().SetPosition({left + kInsideBounds, p.y, 0});
  if (p.x > right) object().SetPosition({right - kInsideBounds, p.y, 0});
}

// An item shows its own picture, still; coins keep their turning coin.
void Item::ShowPicture() {
  if (engine::Object* picture = Child(object(), kPictureChild)) {
    if (auto* animator = picture->GetComponent<anim::Animator>()) animator->SetEnabled(false);
    if (auto* shown = picture->GetComponent<anim::AnimatedSprite>()) shown->SetEnabled(false);
  }
  // An id outside the three item kinds keeps the sprite it has, now standing still.
  if (itemNum < 1000000 || itemNum > 3999999) return;
  if (video::SpriteRenderer* s = spriteRenderer.Get()) s->SetSprite(IconPath(itemNum));
}

void Item::Start() {
  fadeRoutine = StartRoutine(FadeOut(kLifeSeconds));
}

engine::Routine Item::FadeOut(int seconds) {
  co_await engine::Wait(seconds);
  video::SpriteRenderer* s = spriteRenderer.Get();
  if (!s) {
    DestroySelf();
    co_return;
  }
  tween::FadeSprite(*s, 0, kFadeSeconds)
      .SetEase(tween::Ease::InQuad)
      .OnComplete([self = ref<Item>()] {
        // The tween can outlast this object, so the captured reference is tested first.
        if (self) self->DestroySelf();
      });
}

void Item::DestroySelf() {
  flyTween.Kill();
  world().Destroy(&object());
}

void Item::FixedUpdate() {
  if (!flying && eat) Bob();
  if (!flying) {
    if (!eat || !touch || wait) return;
    if (!HasRoom()) {
      PickupRefused();
      if (core::InfoText* log = core::InfoText::Instance())
        log->Info(itemNum == 0 ? "coinFull" : "inventoryFull");
      return;
    }
    // Set before anything is granted: later steps skip this branch, so the drop is granted once.
    flying = true;
    Collect();
    Grant();
    if (core::Database* db = core::Database::Instance()) db->Save();
  }
  Fly();
}

void Item::Bob() {
  engine::Object* picture = Child(object(), kPictureChild);
  if (!picture) return;
  const engine::Vec3 p = object().position();
  const float t = static_cast<float>(time().time);
  // Measured from the drop's own position each time, so the bob does not drift. One cycle takes 2
  // x 0.07 x 15 = 2.1 s.
  picture->SetPosition({p.x, p.y - PingPong(t / kBobPeriod, kBob), 0});
}

bool Item::HasRoom() const {
  const core::Database* db = core::Database::Instance();
  const ItemDatabase* store = ItemDatabase::Instance();
  if (itemNum == 0) return db && db->CoinCheck(coin);
  if (!store) return false;
  switch (KindOf(itemNum)) {
    case ItemKind::Equipment:
      return store->EquipmentCheck(1);
    case ItemKind::Consumable:
      return store->ConsumeCheck(itemNum, 1);
    case ItemKind::Material:
      return store->EtcCheck(itemNum, 1);
    case ItemKind::None:
      break;
  }
  // An id of no kind is let through: it flies and fades, while Grant gives nothing for it.
  return true;
}

// The move towards the player starts again from here every step, so the loot homes in
// on a player who walks on until the fade takes it.
void Item::Fly() {
  const engine::Object* player = playerTransform.Get();
  if (!player) return;
  flyTween.Kill();
  flyTween = tween::Move(object(), player->position().xy(), kFlySeconds);
}

void Item::Collect() {
  if (engine::Object* extra = Child(object(), kExtraChild)) extra->SetActive(false);
  if (auto* body = object().GetComponent<physics::Rigidbody>()) body->AddImpulse({0, kPickupLeap});
  if (core::SFX* sfx = core::SFX::Instance()) sfx->Play_Item();
  // Ends the 180 s countdown, which would otherwise run on beside the immediate fade.
  StopRoutine(fadeRoutine);
  fadeRoutine = StartRoutine(FadeOut(0));
}

void Item::Grant() {
  core::Database* db = core::Database::Instance();
  ItemDatabase* store = ItemDatabase::Instance();
  core::InfoText* log = core::InfoText::Instance();
  if (itemNum == 0) {
    if (db) db->Coin_Plus(coin);
    if (log) log->Info("coin", coin);
    return;
  }
  if (!store) return;
  switch (KindOf(itemNum)) {
    case ItemKind::Equipment:
      store->EquipmentAdd(itemNum);
      break;
    case ItemKind::Consumable:
      store->ConsumeAdd(itemNum, 1);
      break;
    case ItemKind::Material:
      store->EtcAdd(itemNum, 1);
      break;
    case ItemKind::None:
      // Returns rather than breaks, so no message or achievement follows when nothing was added.
      return;
  }
  if (log) log->Info_Equip("item", itemNum);
  if (achievePlus) achievePlus(kPickedUp);
}

void Item::PickupRefused() {
  StartRoutine(Refused());
}

engine::Routine Item::Refused() {
  wait = true;
  co_await engine::Wait(kRefusalSeconds);
  // `touch` is dropped as well, or a player standing still would set off a new refusal as soon as
  // the pause ends.
  touch = false;
  wait = false;
}

}  // namespace items
