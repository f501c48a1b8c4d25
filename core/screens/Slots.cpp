#include "core/screens/Slots.h"

#include "core/save/Database.h"
#include "platform/anim/Animator.h"
#include "platform/engine/DebugLog.h"
#include "platform/engine/Object.h"
#include "platform/engine/World.h"
#include "platform/ui/Text.h"

namespace core {

void Slots::Start() {
  for (size_t i = 0; i < slots.size(); ++i) ShowCell(i, 1, 0);
  Database* db = Database::Instance();
  if (!db) return;
  for (const auto& character : db->slots) {
    if (!character) continue;
    // A damaged or foreign save may name a slot or a look the screen does not
    // have: such a character is left out (or shown plainly), never indexed blindly.
    if (character->id < 0 || static_cast<size_t>(character->id) >= slots.size()) {
      engine::DebugLog::LogWarning("Slots: no cell for the saved character of slot ",
                                   character->id);
      continue;
    }
    size_t look = static_cast<size_t>(character->costumeEquip);
    if (character->costumeEquip < 0 || look >= animators.size()) {
      engine::DebugLog::LogWarning("Slots: no look for costume ", character->costumeEquip,
                                   " of slot ", character->id, "; the basic look is shown");
      look = 0;
    }
    ShowCell(static_cast<size_t>(character->id), character->lv, look);
  }
}

void Slots::ShowCell(size_t cell, int level, size_t look) {
  engine::Object* o = slots[cell].Get();
  if (!o || o->children().size() < 3) return;
  if (auto* text = o->children()[1]->GetComponent<ui::Text>())
    text->SetText("Lv." + std::to_string(level));
  if (auto* animator = o->children()[2]->GetComponent<anim::Animator>();
      animator && look < animators.size())
    animator->SetController(animators[look]);
}

bool Slots::UiLoaded() const {
  return world().IsSceneLoaded(kUiScene) || world().Find(kUiRoot) != nullptr;
}

void Slots::Play(int slot) {
  // A second tap before the scene changes would choose again and start both loads
  // twice, loading the interface twice: only the first tap counts.
  if (chosen_) return;
  chosen_ = true;
  if (Database* db = Database::Instance()) {
    db->slotSelect = true;
    db->slotNum = slot;
    db->Load_Slot();
    // A saved map that cannot be loaded would drop the character into nothing: the
    // player is told here, and may choose again.
    if (db->slot && canEnter && !canEnter(db->slot->map)) {
      if (engine::Object* panel = mapFaultPanel.Get()) panel->SetActive(true);
      chosen_ = false;
      return;
    }
  }
  world().LoadSceneAsync(kLoadingScene, engine::LoadMode::Single);
  if (!UiLoaded()) world().LoadSceneAsync(kUiScene, engine::LoadMode::Additive);
}

}  // namespace core
