/*
 * Fills a growth window with a message, an item cell and four text columns: label, before, arrow
 * and after. Refresh finds the parts on first use, has Compare build the columns for the mode and
 * writes them out. The columns are finished text computed from the item as it stands at that
 * moment, so a caller shows the result before it changes the item and calls SlotRefresh afterwards
 * to redraw the cell alone.
 */
#include "items/growth/Reinforce.h"

#include <array>
#include <string>
#include <utility>

#include "core/terms/LocTerms.h"
#include "core/terms/TermKeys.h"
#include "items/inventory/Slot.h"
#include "items/store/EquipmentValues.h"
#include "platform/engine/Object.h"
#include "platform/loc/Localization.h"
#include "platform/ui/Text.h"
#include "tables/RowRecords.h"

namespace items {
namespace {

using core::LocTerms;
using Columns = Reinforce::Columns;

std::string N(int64_t n) {
  return std::to_string(n);
}

// Before a new row, every column ends its line, so that the rows stay level.
void LineBreak(Columns& c) {
  // An empty label means no row has been written yet, so the first row gets no blank line above
  // it.
  if (c.label.empty()) return;
  for (std::string* s : {&c.label, &c.before, &c.arrow, &c.after}) *s += "\n";
}

struct MainStat {
  int value;
  std::string (*label)();
};

std::array<MainStat, 3> MainStats(const tables::EquipmentTable* row) {
  // Without a row this gives three entries of value 0 with null label functions. Users must skip a
  // value of 0 before calling label, as both loops here do.
  if (!row) return {};
  return {MainStat{row->attack, &LocTerms::Reinforce::reinforce_Attack},
          MainStat{row->defense, &LocTerms::Reinforce::reinforce_Defense},
          MainStat{row->hitRate, &LocTerms::Reinforce::reinforce_HitRate}};
}

// The step is the level change to show: 1, 0 or -1. Each main stat the item has gets a row with
// its value now, its value after the step and the difference in colour.
void EnchantRows(Columns& c, const tables::EquipmentInfo& item, int step) {
  c.label += LocTerms::Reinforce::reinforce_Enchant();
  c.before += "+" + N(item.enchant);
  c.arrow += ">>";
  c.after += "+" + N(static_cast<int64_t>(item.enchant) + step);
  const int64_t up = item.itemDB ? item.itemDB->up : 0;
  const auto [now, next, one, before] = EnchantSteps(item);
  for (const MainStat& stat : MainStats(item.itemDB.get())) {
    if (stat.value == 0) continue;
    LineBreak(c);
    c.label += stat.label();
    // The quality is applied to the table value first, and the enchant bonus is added on top, so
    // the bonus itself does not scale with quality.
    const int64_t base = QualityValue(stat.value, item.random);
    c.before += N(base + up * now);
    c.arrow += ">>";
    // With base 100, up 4, now 3, next 4 and one 1, a step of 1 writes 112 >> 116 (+4). A drop
    // opens its bracket without a sign, because the negative difference brings its own minus.
    if (step < 0)
      c.after += N(base + up * before) + " <color=#FF6053>(";
    else if (step > 0)
      c.after += N(base + up * next) + " <color=#01FD00>(+";
    else
      c.after += N(base + up * now) + " <color=#ffffff>(+";
    c.after += N(up * one * step) + ")</color>";
  }
}

// Only the label and after columns carry text here, as an upgrade has no earlier value to set
// beside the new one.
void UpgradeRows(Columns& c, const tables::EquipmentInfo& item) {
  c.label += LocTerms::Reinforce::reinforce_Grade();
  c.after += loc::Localization::Translate(core::TermKeys::Grade(item.upgrade));
  LineBreak(c);
  for (size_t i = 0; i < item.option.size(); ++i) {
    // The first option needs no break of its own: LineBreak has already ended the grade line.
    if (i > 0) {
      c.label += "\n";
      c.after += "\n";
    }
    c.label += loc::Localization::Translate(core::TermKeys::UpgradeOption(item.option[i].optionId));
    const auto [value, suffix] = OptionValue(item, i);
    c.after += N(value) + suffix;
  }
}

// "+3 (+3%)": the quality's differences of the main stats written together, then the
// quality itself.
std::string QualityText(const tables::EquipmentInfo& item, int quality) {
  // The plus is written by hand because to_string adds only a minus, which a negative quality
  // brings along itself.
  std::string text = quality >= 0 ? "+" : "";
  for (const MainStat& stat : MainStats(item.itemDB.get()))
    if (stat.value != 0) text += N(QualityValue(stat.value, quality) - stat.value);
  return text + " (" + (quality >= 0 ? "+" : "") + N(quality) + "%)";
}

}  // namespace

// In refining mode step carries the old quality instead of a level change, and refiningNew the new
// one; the other modes ignore refiningNew. Upgrade ignores both.
Columns Reinforce::Compare(Mode mode, const tables::EquipmentInfo& item, int step,
                           int refiningNew) {
  Columns c;
  switch (mode) {
    case Mode::enchant:
      EnchantRows(c, item, step);
      break;
    case Mode::upgrade:
      UpgradeRows(c, item);
      break;
    case Mode::transcendence:
      c.label += LocTerms::Reinforce::reinforce_Transcendence();
      c.before += "Lv." + N(item.transcendence);
      c.arrow += ">>";
      c.after += "Lv." + N(static_cast<int64_t>(item.transcendence) + step);
      break;
    case Mode::refining:
      c.label += LocTerms::Reinforce::reinforce_Random();
      c.before += QualityText(item, step);
      c.arrow += ">>";
      c.after += QualityText(item, refiningNew);
      break;
  }
  return c;
}

void Reinforce::FindParts() {
  if (found_) return;
  // Set before the search, so it runs once even if parts are missing. The children must therefore
  // be in place by the first call; ones added later are not found.
  found_ = true;
  const auto& children = object().children();
  // The first child of child i, or null when either is absent. The message text sits under child 0
  // and the item cell under child 1.
  auto first = [&](size_t i) -> engine::Object* {
    if (i >= children.size() || children[i]->children().empty()) return nullptr;
    return children[i]->children()[0].get();
  };
  if (engine::Object* m = first(0)) messageText_ = m->GetComponent<ui::Text>()->ref<ui::Text>();
  if (engine::Object* s = first(1))
    if (auto* cell = s->GetComponent<Slot>()) itemCell_ = cell->ref<Slot>();
  if (children.size() < 3) return;
  const auto& columns = children[2]->children();
  // The columns are recognised by position alone, so their order under child 2 must stay label,
  // before, arrow, after.
  std::array<engine::Ref<ui::Text>*, 4> texts = {&labelText_, &oldText_, &arrowText_, &newText_};
  for (size_t i = 0; i < texts.size() && i < columns.size(); ++i)
    if (auto* t = columns[i]->GetComponent<ui::Text>()) *texts[i] = t->ref<ui::Text>();
}

void Reinforce::Refresh(Mode mode, std::string message,
                        const std::shared_ptr<tables::EquipmentInfo>& item, int step) {
  FindParts();
  if (ui::Text* m = messageText_.Get()) m->text = std::move(message);
  if (Slot* cell = itemCell_.Get()) {
    cell->ClearRecords();
    cell->equipmentInfo = item;
    cell->Refresh();
  }
  // Without an item the columns are empty, and writing them clears what an earlier result left
  // behind.
  const Columns c = item ? Compare(mode, *item, step, refiningNew_) : Columns{};
  const std::array<std::pair<engine::Ref<ui::Text>*, const std::string*>, 4> out = {
      {{&labelText_, &c.label},
       {&oldText_, &c.before},
       {&arrowText_, &c.arrow},
       {&newText_, &c.after}}};
  for (const auto& [text, value] : out)
    if (ui::Text* t = text->Get()) t->text = *value;
}

void Reinforce::Refresh_Refining(const std::shared_ptr<tables::EquipmentInfo>& item, int oldRandom,
                                 int newRandom) {
  // Has to be set before Refresh, which passes it on to Compare; the old quality travels in the
  // step argument.
  refiningNew_ = newRandom;
  Refresh(Mode::refining, loc::Localization::Translate(core::TermKeys::Message("success_Refining")),
          item, oldRandom);
}

void Reinforce::SlotRefresh() {
  FindParts();
  if (Slot* cell = itemCell_.Get()) cell->Refresh();
}

std::string Reinforce::message() const {
  // The parts are not searched for here, so the text is empty until a Refresh or SlotRefresh has
  // found them. The same holds for shown.
  const ui::Text* m = messageText_.Get();
  return m ? m->text : "";
}

Reinforce::Columns Reinforce::shown() const {
  auto read = [](const engine::Ref<ui::Text>& t) { return t.Get() ? t.Get()->text : ""; };
  return {read(labelText_), read(oldText_), read(arrowText_), read(newText_)};
}

}  // namespace items
