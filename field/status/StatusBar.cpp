/*
 * Refreshes one HUD bar at each update by reading the saved slot for the current value and Stat or
 * PlayerExp for the maximum. The object's name picks the refresh method, and all three end in
 * Show, which writes the slider and the label. When the slot is missing, or Stat for HP and MP,
 * the bar keeps what it showed last.
 */
#include "field/status/StatusBar.h"

#include <algorithm>

#include "core/save/Database.h"
#include "field/player/PlayerExp.h"
#include "field/stats/Stat.h"
#include "platform/engine/Format.h"
#include "platform/engine/Object.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace field {
namespace {

// The pointer is borrowed from the database's slot, so callers fetch it anew at each refresh.
const tables::SlotList* Character() {
  const core::Database* db = core::Database::Instance();
  return db && db->slot ? db->slot.get() : nullptr;
}

}  // namespace

void StatusBar::Update() {
  const std::string& name = object().name;
  if (name == "Hp")
    RefreshHpBar();
  else if (name == "Mp")
    RefreshMpBar();
  else
    RefreshExpBar();
}

std::string StatusBar::PoolText(int value, int maximum) {
  // The slider holds the value inside its range, and the text reads the slider.
  const int shown = std::clamp(value, 0, std::max(maximum, 0));
  return engine::FormatInt(shown) + "/" + engine::FormatInt(maximum);
}

std::string StatusBar::ExpText(int exp, int need) {
  if (need == 0) return "EXP 0.00 %";
  // The cast comes before the division, or 50 of 200 would divide as integers and give 0 instead
  // of 25.
  return "EXP " + engine::FormatN2(static_cast<double>(exp) / need * 100) + "%";
}

void StatusBar::Show(float maximum, float value, const std::string& text) {
  const auto& children = object().children();
  if (!children.empty())
    if (auto* slider = children[0]->GetComponent<ui::Slider>()) {
      // The maximum goes in before the value, so that the value is held to the new range and not
      // the old one.
      slider->SetMaxValue(maximum);
      slider->SetValueWithoutNotify(value);
    }
  if (children.size() > 1)
    if (auto* label = children[1]->GetComponent<ui::Text>()) label->SetText(text);
}

void StatusBar::RefreshHpBar() {
  const tables::SlotList* slot = Character();
  const Stat* stat = Stat::Instance();
  if (!slot || !stat) return;
  Show(static_cast<float>(stat->hp), static_cast<float>(slot->hp), PoolText(slot->hp, stat->hp));
}

void StatusBar::RefreshMpBar() {
  const tables::SlotList* slot = Character();
  const Stat* stat = Stat::Instance();
  if (!slot || !stat) return;
  Show(static_cast<float>(stat->mp), static_cast<float>(slot->mp), PoolText(slot->mp, stat->mp));
}

void StatusBar::RefreshExpBar() {
  const tables::SlotList* slot = Character();
  const PlayerExp* table = PlayerExp::Instance();
  if (!slot) return;
  // Without the table the need is 0, which ExpText handles apart to avoid dividing by zero.
  const int need = table ? table->Need(slot->lv) : 0;
  Show(static_cast<float>(need), static_cast<float>(slot->exp), ExpText(slot->exp, need));
}

}  // namespace field
