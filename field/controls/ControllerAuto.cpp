/*
 * Plays for the user with two coroutines that Start launches and that idle while autoOn is false.
 * MoveLoop calls AutoMove, which rebuilds the monster list, lets FindTarget choose, and turns
 * Decide's answer into stick or teleport commands. AutoSkill wakes each frame and presses quick
 * slots against that same target, so it has nothing to do until a hunting step has found one. A
 * full inventory pauses both without switching auto play off.
 */
#include "field/controls/ControllerAuto.h"

#include "core/save/Database.h"
#include "core/screens/PanelManager.h"
#include "core/terms/LocTerms.h"
#include "field/controls/Controller.h"
#include "field/controls/JoyStick.h"
#include "field/maps/MapManager.h"
#include "field/maps/MapRules.h"
#include "field/monsters/Monster.h"
#include "field/player/Player.h"
#include "field/skills/SkillManager.h"
#include "items/inventory/Inventory.h"
#include "platform/engine/Object.h"
#include "platform/engine/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace field {
namespace {

constexpr float kButtonAlpha = 125.0f / 255;

void Steer(int leftRight) {
  if (JoyStick* stick = JoyStick::Instance()) stick->leftRight = leftRight;
}

bool Between(float low, float v, float high) {
  return low <= v && v <= high;
}

}  // namespace

void ControllerAuto::Start() {
  StartRoutine(AutoSkill());
  StartRoutine(MoveLoop());
  ShowBanner(false);
}

void ControllerAuto::AutoButton() {
  if (autoOn)
    AutoOff();
  else
    AutoOn();
}

// Each refusal returns before anything is changed, so the flag here, the one in Controller, the
// banner, the tint and the canvas input switch on together.
void ControllerAuto::AutoOn() {
  const core::Database* db = core::Database::Instance();
  if (!db || !db->slot) return;
  if (db->slot->lv < kLowestLevel) {
    if (core::PanelManager* panels = core::PanelManager::Instance()) panels->Panel("etc_AutoLv");
    return;
  }
  const MapManager* maps = MapManager::Instance();
  // Without a MapManager the map counts as 0 in the town test.
  const int map = maps ? maps->Target_Map() : 0;
  if (MapRules::IsTown(map)) return;  // with no message
  autoOn = true;
  if (Controller* controls = Controller::Instance()) controls->auto_ = true;
  ShowBanner(true, core::LocTerms::Auto::auto_Text());
  Tint(1, 0, 0);
  if (ui::Canvas* canvas = controlCanvas.Get()) canvas->pointerInput = false;
}

void ControllerAuto::AutoOff() {
  autoOn = false;
  if (Controller* controls = Controller::Instance()) controls->auto_ = false;
  ShowBanner(false);
  // The stick may still hold the direction of the last hunting step, and with autoOn false
  // AutoMove no longer changes it.
  Steer(0);
  Tint(1, 1, 1);
  if (ui::Canvas* canvas = controlCanvas.Get()) canvas->pointerInput = true;
}

void ControllerAuto::ShowBanner(bool shown, const std::string& text) {
  engine::Object* banner = autoText.Get();
  if (!banner) return;
  banner->SetActive(shown);
  // Hiding leaves the old text in place; a banner without children is still shown or hidden.
  if (!shown || banner->children().empty()) return;
  if (auto* label = banner->children()[0]->GetComponent<ui::Text>()) label->SetText(text);
}

void ControllerAuto::Tint(float r, float g, float b) {
  if (ui::Image* image = buttons.Get()) image->color = {r, g, b, kButtonAlpha};
}

bool ControllerAuto::InventoryFull() const {
  const items::Inventory* inventory = items::Inventory::Instance();
  return inventory && inventory->full;
}

Player* ControllerAuto::Hunter() {
  // Asks Controller only while its own reference is empty, so hunting does not depend on
  // FindPlayer having handed the player over first.
  if (!player)
    if (const Controller* controls = Controller::Instance()) player = controls->player;
  return player.Get();
}

engine::Routine ControllerAuto::MoveLoop() {
  while (true) {
    AutoMove();
    co_await engine::Wait(kStepSeconds);
  }
}

// The order of the tests decides. With the player at (0, 0) facing right, a target at (0.5, 0.3)
// gives Stand, and one at (-0.5, 0.3) gives Left, to turn round. A target at (3, 5) gives Right,
// because distance across is closed before height; one at (0.2, 2) gives TeleportUp.
ControllerAuto::Move ControllerAuto::Decide(engine::Vec3 p, float s, engine::Vec3 t) {
  const bool level = Between(p.y - kLevel, t.y, p.y + kLevel);
  const bool ahead = s > 0 ? Between(p.x, t.x, p.x + kFront) : Between(p.x - kFront, t.x, p.x);
  if (ahead && level) return Move::Stand;
  if (level && s > 0 && Between(p.x - kFront, t.x, p.x)) return Move::Left;
  if (level && s < 0 && Between(p.x, t.x, p.x + kFront)) return Move::Right;
  if (t.x < p.x - kLevel) return Move::Left;
  if (t.x > p.x + kLevel) return Move::Right;
  if (t.y > p.y + kLevel) return Move::TeleportUp;
  if (t.y < p.y - kLevel) return Move::TeleportDown;
  return Move::Keep;
}

void ControllerAuto::AutoMove() {
  if (!autoOn) return;
  // autoOn stays set, so hunting goes on by itself once the inventory has room; until then the
  // player stands still under the other banner text.
  if (InventoryFull()) {
    ShowBanner(true, core::LocTerms::Auto::auto_Full_Text());
    Steer(0);
    return;
  }
  ShowBanner(true, core::LocTerms::Auto::auto_Text());
  monsters.clear();
  // Kept as references, not pointers, because they outlive this step and a monster may be gone
  // before the next.
  for (engine::Object* o : world().FindObjectsWithTag(Monster::kTag)) monsters.push_back(o->ref());
  FindTarget();
  const Player* p = Hunter();
  const engine::Object* t = target.Get();
  if (!t || !p) {
    Steer(0);
    return;
  }
  const engine::Object& hero = p->object();
  // The sprite is mirrored by a negative x scale, so the sign of the scale is the facing; zero
  // counts as right.
  const float facing = hero.localScale.x < 0 ? -1.0f : 1.0f;
  Controller* controls = Controller::Instance();
  switch (Decide(hero.position(), facing, t->position())) {
    case Move::Stand:
      Steer(0);
      break;
    case Move::Left:
      Steer(-1);
      break;
    case Move::Right:
      Steer(1);
      break;
    case Move::TeleportUp:
      // Teleports leave the stick as the last step set it.
      if (controls) controls->TeleportUp();
      break;
    case Move::TeleportDown:
      if (controls) controls->TeleportDown();
      break;
    case Move::Keep:
      break;
  }
}

void ControllerAuto::FindTarget() {
  // Cleared first, so a step that finds no monster, or no player, leaves no old target for
  // AutoSkill.
  target = {};
  const Player* p = Hunter();
  if (!p) return;
  const engine::Vec3 at = p->object().position();
  float best = 0;
  for (const auto& ref : monsters) {
    const engine::Object* o = ref.Get();
    const Monster* m = o ? o->GetComponent<Monster>() : nullptr;
    if (!m || m->die || m->guard) continue;
    const engine::Vec3 d = o->position() - at;
    const float squared = d.x * d.x + d.y * d.y + d.z * d.z;
    // The empty target lets the first candidate in, which is why best can begin at 0. Squared
    // distances sort like real ones and save the root; on a tie the earlier monster stays.
    if (target && squared >= best) continue;
    best = squared;
    target = ref;
  }
}

bool ControllerAuto::InReach(engine::Vec3 p, float s, engine::Vec3 t, const Reach& r) {
  // Works out how far the box reaches from the player. Offset (1, 0.5) and size (2, 1) give b =
  // 0.7 + 1 = 1.7 ahead, and with c = 0.35 and half = 0.5 the height limits are 0.85 above and
  // 0.15 below.
  const float b = r.offset.x * kBoxScale + r.size.x * 0.5f;
  const bool across = s > 0 ? (p.x < t.x && t.x < p.x + b) : (p.x - b < t.x && t.x < p.x);
  const float c = r.offset.y * kBoxScale;
  const float half = r.size.y / 2;
  const bool up = (p.y < t.y && t.y < p.y + c + half) || (p.y - (half - c) < t.y && t.y < p.y);
  return across && up;
}

// Quick slots 0 to 7 only: the ninth saved entry has no button to press.
engine::Routine ControllerAuto::AutoSkill() {
  while (true) {
    // Comes before the checks because continue leads back here: without this wait the loop would
    // spin without yielding while auto play is off.
    co_await engine::NextFrame();
    if (!autoOn || InventoryFull()) continue;
    for (int i = 0; i < Controller::kQuickSlots; ++i) {
      // Looked up again for each slot, since other code runs during the wait below and the player
      // or target may be gone after it. The break ends this round; the next frame begins again at
      // slot 0.
      const core::Database* db = core::Database::Instance();
      const SkillManager* skills = SkillManager::Instance();
      Controller* controls = Controller::Instance();
      const Player* p = Hunter();
      const engine::Object* t = target.Get();
      if (!db || !db->slot || !skills || !controls || !p || !t) break;
      const int entry = db->slot->skillButton[static_cast<size_t>(i)];
      const int skill = entry - 1;
      // reach is a list of its own, so its size is checked besides Has.
      if (entry == 0 || !skills->Has(skill) || static_cast<size_t>(skill) >= skills->reach.size())
        continue;
      const engine::Object& hero = p->object();
      const float facing = hero.localScale.x < 0 ? -1.0f : 1.0f;
      const auto& r = skills->reach[static_cast<size_t>(skill)];
      if (!InReach(hero.position(), facing, t->position(), r)) continue;
      controls->ButtonClick(i);
      // Only a press is followed by a pause; slots that are skipped take no time.
      co_await engine::Wait(kPressGap);
    }
  }
}

}  // namespace field
