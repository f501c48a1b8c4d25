/*
 * Turns a character standing in the portal's trigger with the stick up into a
 * MapManager::Transport call. The trigger reports repeatedly, so the locked flag keeps one entry
 * from causing several travels or messages, while FixedUpdate watches for the stick's first
 * release after arrival.
 */
#include "field/maps/Portal.h"

#include "core/save/Database.h"
#include "core/screens/FadeInOut.h"
#include "core/screens/PanelManager.h"
#include "core/sound/SFX.h"
#include "field/controls/JoyStick.h"
#include "field/maps/MapManager.h"
#include "field/player/Player.h"
#include "platform/engine/Object.h"
#include "platform/engine/World.h"

namespace field {

void Portal::Start() {
  if (engine::Object* o = world().Find(kPlayerName))
    if (auto* p = o->GetComponent<Player>()) player = p->ref<Player>();
  upSinceArrival_ = StickUp();
}

void Portal::FixedUpdate() {
  // Once cleared, the flag is not set again, so one release is enough for the rest of the map.
  if (upSinceArrival_ && !StickUp()) upSinceArrival_ = false;
}

bool Portal::StickUp() {
  const JoyStick* stick = JoyStick::Instance();
  return stick && stick->upDown == 1;
}

bool Portal::MayPass(const engine::Contact& contact) {
  const Player* p = player.Get();
  const engine::Object* other = contact.other.Get();
  const core::FadeInOut* fade = core::FadeInOut::Instance();
  return p && p->stand && !p->die && other && other->name == kPlayerName && StickUp() &&
         !upSinceArrival_ && (!fade || fade->Clear());
}

void Portal::OnTriggerStay(const engine::Contact& contact) {
  if (locked || !MayPass(contact)) return;
  const core::Database* db = core::Database::Instance();
  // With no loaded slot the level counts as 0, which passes only portals that ask for 0 or less.
  const int characterLevel = db && db->slot ? db->slot->lv : 0;
  if (characterLevel >= level) {
    // Locked before the travel starts and left so on success: the fade takes time, and further
    // trigger calls must not start a second Transport.
    locked = true;
    MapManager* maps = MapManager::Instance();
    // A refused travel (its map cannot be loaded) locks like a refusal for the level:
    // its message is not repeated every physics step.
    if (maps && !maps->Transport(targetMap, targetPortal)) {
      StartRoutine(Lock());
      return;
    }
    if (core::SFX* sfx = core::SFX::Instance()) sfx->Play_Portal();
    return;
  }
  StartRoutine(Lock());
  if (core::PanelManager* panels = core::PanelManager::Instance())
    panels->InPanel("etc_EntranceLv", level);
}

engine::Routine Portal::Lock() {
  locked = true;
  co_await engine::Wait(kRefusalSeconds);
  locked = false;
}

}  // namespace field
