/*
 * Sends button presses to companion components on the same object and keeps them supplied with the
 * current player. Start collects the companions; Update looks for a player while none is held,
 * then refreshes the skill icons and potion buttons. Skill, potion and slot data are read from the
 * saved character at each use, so nothing here has to be told when the save changes.
 */
#include "field/controls/Controller.h"

#include "core/save/Database.h"
#include "field/controls/ControllerAuto.h"
#include "field/controls/ControllerImage.h"
#include "field/controls/ControllerPotion.h"
#include "field/controls/ControllerSkill.h"
#include "field/controls/ControllerTeleport.h"
#include "field/player/Player.h"
#include "field/skills/SkillManager.h"
#include "platform/engine/Object.h"
#include "platform/engine/World.h"

namespace field {
namespace {

constexpr const char* kLoadingScene = "Loading";

// Null without a database or a loaded character; callers then draw and use nothing.
const tables::SlotList* Character() {
  const core::Database* db = core::Database::Instance();
  return db && db->slot ? db->slot.get() : nullptr;
}

}  // namespace

void Controller::Start() {
  image_ = object().GetComponentRef<ControllerImage>();
  potion_ = object().GetComponentRef<ControllerPotion>();
  teleport_ = object().GetComponentRef<ControllerTeleport>();
  skill_ = object().GetComponentRef<ControllerSkill>();
  autoPlay_ = object().GetComponentRef<ControllerAuto>();
  EmptyLockedSlots();
}

// A quick slot that holds a skill above the character's level (a damaged or foreign
// save) is emptied.
void Controller::EmptyLockedSlots() {
  // Runs once, from Start, and does nothing if the save or the skills are not there yet.
  core::Database* db = core::Database::Instance();
  const SkillManager* skills = SkillManager::Instance();
  if (!db || !db->slot || !skills) return;
  for (int32_t& entry : db->slot->skillButton) {
    // Entries hold the skill index + 1, with 0 for empty, so entry 5 is checked against getLv[4].
    // Has must come first, since it guards that index.
    const int skill = entry - 1;
    if (entry == 0 || !skills->Has(skill)) continue;
    // A skill that needs exactly the character's level stays.
    if (skills->getLv[static_cast<size_t>(skill)] <= db->slot->lv) continue;
    entry = 0;
    db->Save();
  }
}

// The companions keep their own references to the player, so each new player has to be handed out
// again. If the object or its Player component is not there yet, nothing changes and Update tries
// again in the next frame.
void Controller::FindPlayer() {
  engine::Object* o = world().Find(Player::kObjectName);
  Player* found = o ? o->GetComponent<Player>() : nullptr;
  if (!found) return;
  player = found->ref<Player>();
  if (ControllerImage* image = image_.Get()) image->button = skillButton;
  if (ControllerSkill* skill = skill_.Get()) {
    skill->player = player;
    skill->skillButton = skillButton;
  }
  if (ControllerTeleport* teleport = teleport_.Get()) teleport->target = player;
  if (ControllerAuto* autoPlay = autoPlay_.Get()) autoPlay->player = player;
  if (ControllerPotion* potion = potion_.Get()) {
    potion->player = player;
    potion->button = potionButton;
  }
}

void Controller::Update() {
  // The loading scene is left out, so the search resumes in the scene after it.
  if (!player && world().ActiveSceneName() != kLoadingScene) FindPlayer();
  if (ControllerImage* image = image_.Get(); image && !skillButton.empty() && skillButton[0])
    image->ButtonImage();
  const tables::SlotList* slot = Character();
  if (ControllerPotion* potion = potion_.Get(); potion && slot) {
    potion->PotionImage(ControllerPotion::kHp, slot->hpPotion);
    potion->PotionImage(ControllerPotion::kMp, slot->mpPotion);
  }
}

void Controller::TeleportUp() {
  if (ControllerTeleport* t = teleport_.Get()) t->TeleportUp();
}

void Controller::TeleportDown() {
  if (ControllerTeleport* t = teleport_.Get()) t->TeleportDown();
}

void Controller::HpPotionUse() {
  const tables::SlotList* slot = Character();
  if (ControllerPotion* p = potion_.Get(); p && slot)
    p->PotionUse(slot->hpPotion, ControllerPotion::kHp);
}

void Controller::MpPotionUse() {
  const tables::SlotList* slot = Character();
  if (ControllerPotion* p = potion_.Get(); p && slot)
    p->PotionUse(slot->mpPotion, ControllerPotion::kMp);
}

// Turns a saved entry into a skill index: entry 3 gives 2. The slot is checked before it is used
// as an array index.
int Controller::QuickSlotSkill(int slot) const {
  const tables::SlotList* character = Character();
  // The ninth entry of the quick slots has no button.
  if (!character || slot < 0 || slot >= kQuickSlots) return -1;
  const int entry = character->skillButton[static_cast<size_t>(slot)];
  // 0 is empty; an entry past the character's skills (a damaged or foreign save) is
  // empty too.
  if (entry <= 0 || entry > ControllerSkill::kSkillCount) return -1;
  return entry - 1;
}

void Controller::ButtonClick(int slot) {
  const int skill = QuickSlotSkill(slot);
  // Stops empty slots here, so SkillButtonSetting gets an index from 0 to kSkillCount - 1.
  if (skill < 0) return;
  if (ControllerSkill* s = skill_.Get()) s->SkillButtonSetting(skill, slot);
}

void Controller::Auto() {
  if (ControllerAuto* a = autoPlay_.Get()) a->AutoButton();
}

void Controller::AutoOFF() {
  if (ControllerAuto* a = autoPlay_.Get()) a->AutoOff();
}

bool Controller::ChangeCheck() const {
  const ControllerSkill* skill = skill_.Get();
  // Without a skill component the slots may be rearranged.
  return !skill || skill->SkillChange();
}

}  // namespace field
