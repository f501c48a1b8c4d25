/*
 * Fills the skill panel's rows and edits the saved quick slots. Awake collects the parts of each
 * row once, and Refresh then writes the current values and locks into them. Assigning a skill
 * takes two calls: Click remembers the quick slot in buttonId and shows the overlay, then Pick
 * stores the row's skill there and saves. Red is the other writer of the slots, for a newly
 * reached skill. Saved entries are the skill index + 1, so that 0 can mean empty.
 */
#include "field/skills/SkillButtonManager.h"

#include <algorithm>

#include "core/save/Database.h"
#include "core/screens/PanelManager.h"
#include "core/terms/LocTerms.h"
#include "core/terms/TermKeys.h"
#include "field/controls/Controller.h"
#include "field/controls/ControllerImage.h"
#include "field/skills/SkillManager.h"
#include "platform/engine/Format.h"
#include "platform/engine/Object.h"
#include "platform/loc/Localization.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace field {
namespace {

using Terms = core::LocTerms::Skill;

// A null object gives a null child, so calls can be nested without a check between them.
engine::Object* Child(engine::Object* o, size_t i) {
  return o && o->children().size() > i ? o->children()[i].get() : nullptr;
}

template <class T>
engine::Ref<T> RefOf(engine::Object* o) {
  T* c = o ? o->GetComponent<T>() : nullptr;
  return c ? c->template ref<T>() : engine::Ref<T>();
}

std::string Int(int64_t v) {
  return engine::FormatInt(v);
}

// Copies plain array entries: the caller must have checked Has(index) and called Stat(index)
// first, as RefreshRow does.
SkillButtonManager::Values ValuesOf(const SkillManager& s, int index) {
  const auto i = static_cast<size_t>(index);
  SkillButtonManager::Values v;
  v.level = s.level[i];
  v.mp = s.mp[i];
  v.mpUp = s.mpUp[i];
  v.damage = s.damage[i];
  v.damageUp = s.damageUp[i];
  v.attackCount = s.attackCount[i];
  v.mobCount = s.mobCount[i];
  v.getLv = s.getLv[i];
  v.coolTime = s.coolTime[i];
  return v;
}

}  // namespace

void SkillButtonManager::Awake() {
  CacheRows();
  if (engine::Object* marker = red.Get()) marker->SetActive(false);
}

// The parts are found by child position, so reordering a row's children in the scene breaks the
// panel unless the header's constants follow. Rows added after Awake are not seen until this runs
// again.
void SkillButtonManager::CacheRows() {
  rows_.clear();
  engine::Object* parent = content.Get();
  if (!parent) return;
  const SkillManager* skills = SkillManager::Instance();
  for (const auto& child : parent->children()) {
    Row r;
    r.row = child->ref();
    // The row's skill comes from the digits in its object's name; a name without a number gives
    // -1.
    r.index = engine::DigitsIn(child->name).value_or(-1);
    engine::Object* o = child.get();
    r.select = RefOf<ui::Button>(Child(o, kSelectChild));
    r.title = RefOf<ui::Text>(Child(o, kTitleChild));
    r.detail = RefOf<ui::Text>(Child(o, kDetailChild));
    r.enchant = RefOf<ui::Button>(Child(o, kEnchantChild));
    engine::Object* lock = Child(o, kLockChild);
    r.lock = lock ? lock->ref() : engine::Ref<engine::Object>();
    // The lock's text is the first child of the overlay, not of the row.
    r.lockText = RefOf<ui::Text>(Child(lock, 0));
    if (auto* icon = Child(Child(o, kIconChild), 0))
      if (auto* image = icon->GetComponent<ui::Image>(); image && skills && skills->Has(r.index))
        image->sprite = video::Sprite::FromPath(skills->icon[static_cast<size_t>(r.index)]);
    rows_.push_back(std::move(r));
  }
}

void SkillButtonManager::Open() {
  if (auto* canvas = object().GetComponent<ui::Canvas>()) canvas->SetEnabled(true);
  Refresh();
}

void SkillButtonManager::Back() {
  if (auto* canvas = object().GetComponent<ui::Canvas>()) canvas->SetEnabled(false);
  // Forgetting the slot makes a later Pick do nothing until Click chooses one again.
  buttonId = 0;
  if (engine::Object* overlay = skillSelect.Get()) overlay->SetActive(false);
}

void SkillButtonManager::Refresh() {
  for (const Row& r : rows_) RefreshRow(r);
}

std::string SkillButtonManager::TitleText(const Values& v, const std::string& name) {
  std::string t = "<color=#BC3600>Lv." + Int(v.level) + "</color> " + name + " [" +
                  Terms::skill_Req() + " " + Int(v.getLv) + "]";
  // Strictly above 0.7: a cooldown of exactly 0.7 is left out of the title.
  const bool cool = v.coolTime > kShownCoolTime;
  if (cool || v.mp > 0) t += " [";
  if (cool) t += Terms::skill_CoolTime() + " " + engine::FormatSingle(v.coolTime) + " / ";
  if (v.mp > 0) t += "MP " + Int(v.mp);
  if (cool || v.mp > 0) t += "]";
  t += "\n" + Int(v.mobCount) + " " + Terms::skill_MonsterCount() + "   " + Int(v.attackCount) +
       " " + Terms::skill_DamageCount();
  return t;
}

std::string SkillButtonManager::DetailText(const Values& v) {
  std::string t = Terms::skill_Level_Current() + " " + Int(v.level) + " : " +
                  Terms::skill_Damage() + " " + Int(v.damage) + "%";
  if (v.mp > 0) t += " MP " + Int(v.mp);
  // At level 25 there is no next level to describe, so the text ends with the current one.
  if (v.level >= kTopLevel) return t;
  // The next level is the current value plus its step: level 3 with damage 120 and a step of 5
  // shows 120% and then 125% for level 4. The sum is made in 64 bits so that large values don't
  // overflow an int.
  t += "\n" + Terms::skill_Level_Next() + " " + Int(v.level + 1) + " : " + Terms::skill_Damage() +
       " " + Int(static_cast<int64_t>(v.damage) + v.damageUp) + "%";
  if (v.mp > 0) t += " MP " + Int(static_cast<int64_t>(v.mp) + v.mpUp);
  return t;
}

std::string SkillButtonManager::LockText(const Values& v) {
  return "Lv. " + Int(v.getLv) + " " + Terms::skill_Get();
}

SkillButtonManager::Lock SkillButtonManager::LockOf(int lv, const Values& v) {
  const bool open = lv >= v.getLv;
  // A skill without a cooldown is passive: it can be enchanted but not put into a quick slot. At
  // character level 12, one that needs level 10 and has cooldown 0 gives select false, enchant
  // true, overlay false.
  const bool active = v.coolTime != 0;
  return {open && active, open, !open};
}

void SkillButtonManager::RefreshRow(const Row& r) {
  SkillManager* skills = SkillManager::Instance();
  const core::Database* db = core::Database::Instance();
  // A row whose number is no known skill keeps the texts and buttons it has.
  if (!skills || !skills->Has(r.index) || !db || !db->slot) return;
  // Must run before ValuesOf, which copies what Stat leaves in the manager.
  skills->Stat(r.index);
  const Values v = ValuesOf(*skills, r.index);
  const int id = SkillManager::RowId(db->slotNum, r.index);
  if (ui::Text* t = r.title.Get())
    t->SetText(TitleText(v, loc::Localization::Translate(core::TermKeys::Skill(id))));
  if (ui::Text* t = r.detail.Get()) t->SetText(DetailText(v));
  if (ui::Text* t = r.lockText.Get()) t->SetText(LockText(v));
  const Lock lock = LockOf(db->slot->lv, v);
  if (ui::Button* b = r.select.Get()) b->SetInteractable(lock.select);
  if (ui::Button* b = r.enchant.Get()) b->SetInteractable(lock.enchant);
  if (engine::Object* o = r.lock.Get()) o->SetActive(lock.overlay);
}

void SkillButtonManager::Click(int quickSlot) {
  if (quickSlot < 0 || quickSlot >= Controller::kQuickSlots) return;
  const Controller* controls = Controller::Instance();
  const bool autoPlay = controls && controls->auto_;
  // Auto play is tested first, so its message wins when both reasons hold. With no controller
  // present neither refuses.
  if (autoPlay || (controls && !controls->ChangeCheck())) {
    if (core::PanelManager* panels = core::PanelManager::Instance())
      panels->Panel(autoPlay ? "etc_Auto" : "etc_SkillCoolTime");
    return;
  }
  // Kept one higher than the slot, since 0 means that none is being edited.
  buttonId = quickSlot + 1;
  if (engine::Object* overlay = skillSelect.Get()) overlay->SetActive(true);
}

void SkillButtonManager::Pick(int row) {
  core::Database* db = core::Database::Instance();
  // A row pressed while no quick slot waits changes nothing.
  if (buttonId == 0 || !db || !db->slot) return;
  // Only an active skill the character has reached has its select button live.
  const auto found =
      std::find_if(rows_.begin(), rows_.end(), [row](const Row& r) { return r.index == row; });
  if (found != rows_.end())
    if (const ui::Button* b = found->select.Get(); b && !b->interactable) return;
  picked_ = row + 1;
  auto& slots = db->slot->skillButton;
  // A skill sits in one quick slot at most.
  for (int i = 0; i < Controller::kQuickSlots; ++i)
    if (slots[static_cast<size_t>(i)] == picked_) slots[static_cast<size_t>(i)] = 0;
  // Written after the clearing loop, which would otherwise erase it again. Click(2) and then
  // Pick(4) store 5 in entry 2, and an entry elsewhere that held 5 is now 0.
  slots[static_cast<size_t>(buttonId - 1)] = picked_;
  db->Save();
  buttonId = 0;
  if (engine::Object* overlay = skillSelect.Get()) overlay->SetActive(false);
}

void SkillButtonManager::Red() {
  core::Database* db = core::Database::Instance();
  const SkillManager* skills = SkillManager::Instance();
  if (!db || !db->slot || !skills) return;
  const int lv = db->slot->lv;
  int k = -1;
  // The required level must equal the character's level, and the lowest index wins when several
  // skills share it.
  for (int i = 0; i < skills->count() && k < 0; ++i)
    if (skills->getLv[static_cast<size_t>(i)] == lv) k = i;
  if (k < 0) return;
  if (engine::Object* marker = red.Get()) marker->SetActive(true);
  if (core::PanelManager* panels = core::PanelManager::Instance())
    panels->Panel("success_NewSkill");
  // Every saved entry, the ninth too, as the game has always searched them.
  for (int32_t& entry : db->slot->skillButton)
    if (entry == 0 || entry == 1) {
      // An entry of 1, the skill of index 0, gives way like an empty one. The first such entry is
      // taken and the search ends, so the skill is placed once. If none is found the slots stay as
      // they are, though marker and message have been shown.
      entry = k + 1;
      db->Save();
      return;
    }
}

// The icons are brought up to date each frame, so Pick and Red need not redraw them after changing
// a slot.
void SkillButtonManager::Update() {
  ControllerImage::QuickSlotIcons(skillButton);
}

}  // namespace field
