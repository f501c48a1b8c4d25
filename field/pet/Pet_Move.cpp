/*
 * Drives the pet once per physics step. FixedUpdate shows or hides it by ownership, finds the
 * player, chooses loot and starts a horizontal tween towards the loot or the character's side.
 * Snap runs after Follow, so it can stop the tween just started before placing the pet.
 */
#include "field/pet/Pet_Move.h"

#include <cmath>

#include "field/player/Player.h"
#include "items/loot/Item.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Object.h"
#include "platform/engine/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/tween/Tweens.h"
#include "platform/video/SpriteRenderer.h"

namespace field {
namespace {

constexpr const char* kLootTag = "Item";

engine::Object* Figure(engine::Object& pet) {
  return pet.children().empty() ? nullptr : pet.children()[0].get();
}

}  // namespace

bool Pet_Move::FindPlayer() {
  // The lookup by name runs only until the player is found.
  if (player_) return true;
  engine::Object* o = world().Find(Player::kObjectName);
  Player* found = o ? o->GetComponent<Player>() : nullptr;
  if (found) player_ = found->ref<Player>();
  return found != nullptr;
}

void Pet_Move::Show(bool owned) {
  if (engine::Object* figure = Figure(object())) {
    if (auto* sprite = figure->GetComponent<video::SpriteRenderer>()) sprite->SetEnabled(owned);
    if (auto* a = figure->GetComponent<anim::Animator>(); a && owned) {
      const auto& look = animators[static_cast<size_t>(Pet::Stage(Pet::Level()))];
      if (look && a->controller() != look) a->SetController(look);
    }
  }
  if (auto* box = object().GetComponent<physics::BoxCollider>()) box->SetEnabled(owned);
}

engine::Ref<engine::Object> Pet_Move::ChooseLoot(engine::Vec3 c) const {
  engine::Ref<engine::Object> best;
  // Starting below zero lets loot exactly at the character, with a squared distance of 0, be
  // chosen.
  float farthest = -1;
  for (engine::Object* o : world().FindObjectsWithTag(kLootTag)) {
    const items::Item* loot = o->GetComponent<items::Item>();
    const engine::Vec3 at = o->position();
    if (!loot || !loot->eat || loot->wait) continue;
    // The height band is centred 0.19 below the character: at y 2 it runs from 1.56 to 2.06.
    if (std::fabs(c.x - at.x) > kRangeX || std::fabs(c.y - kLootBelow - at.y) > kRangeY) continue;
    // The size test guards the index; loot whose second child is inactive is passed over.
    if (o->children().size() < 2 || !o->children()[1]->activeSelf()) continue;
    const engine::Vec3 d = at - c;
    const float squared = d.x * d.x + d.y * d.y + d.z * d.z;
    // On equal distances the first one found stays.
    if (squared <= farthest) continue;
    farthest = squared;
    best = o->ref();
  }
  return best;
}

void Pet_Move::Follow(engine::Vec3 c) {
  engine::Object& pet = object();
  const float x = pet.position().x;
  const float sx = std::fabs(pet.localScale.x);
  // Within the gap and without loot these defaults hold, so the tween ends where the pet already
  // is.
  float to = x, d = 0;
  if (const engine::Object* loot = target.Get()) {
    to = loot->position().x;
    d = std::fabs(x - to);
    // Facing follows the loot's side of the character, not of the pet; an equal x keeps the old
    // facing.
    if (to < c.x) pet.localScale.x = -sx;
    if (to > c.x) pet.localScale.x = sx;
  } else if (x < c.x - kFollowGap) {
    // For a character at 10 and a pet at 8, the goal is 9.3 and the distance 1.3, which takes 0.52
    // seconds.
    to = c.x - kFollowGap;
    d = std::fabs(x - to);
    pet.localScale.x = sx;
  } else if (x > c.x + kFollowGap) {
    to = c.x + kFollowGap;
    d = std::fabs(x - to);
    pet.localScale.x = -sx;
  }
  // A new tween starts each step, so the last one must end first or both would move x.
  tween::Kill(pet);
  tween::MoveX(pet, to, d / kSpeed);
}

void Pet_Move::Snap(engine::Vec3 c) {
  engine::Object& pet = object();
  if (std::fabs(c.x - pet.position().x) > kSnapX || std::fabs(c.y - pet.position().y) > kSnapY) {
    tween::Kill(pet);
    pet.SetPosition(c);
  }
}

void Pet_Move::FixedUpdate() {
  const bool owned = Pet::Owned();
  Show(owned);
  if (!owned || !FindPlayer()) return;
  const Player& hero = *player_.Get();
  const engine::Vec3 c = hero.object().position();
  target = ChooseLoot(c);
  Follow(c);
  if (hero.stand) Snap(c);
}

}  // namespace field
