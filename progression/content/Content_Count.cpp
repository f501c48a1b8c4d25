/*
 * Turns the day's counters into what the dungeon menu shows. Start caches one text for each tab
 * after the first, and Update rewrites those texts from the database every frame while the window
 * is open, so a changed count needs no notification. The tab code below works apart from this: it
 * reads each lock's level out of its own label and switches panels.
 */
#include "progression/content/Content_Count.h"

#include <string>

#include "core/save/Database.h"
#include "platform/engine/Object.h"
#include "platform/loc/Localization.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "progression/content/ContentRules.h"

namespace progression {
namespace {

constexpr int kKinds = 8;

std::optional<int> CountOfCounter(const core::Database& db, int counter) {
  for (const auto& c : db.content)
    if (c.id == counter) return c.count;
  return std::nullopt;
}

// The nearest canvas upward decides alone, even if one further up is disabled; with no canvas at
// all the answer is false.
bool EnabledCanvasAbove(const engine::Object* o) {
  for (; o; o = o->parent())
    if (const auto* canvas = o->GetComponent<ui::Canvas>()) return canvas->enabled();
  return false;
}

}  // namespace

void Content_Count::Start() {
  remainingTexts_.clear();
  for (size_t i = 1; i < tab.size(); ++i) {
    engine::Object* t = tab[i].Get();
    ui::Text* text = t && t->children().size() > kRemainingChild
                         ? t->children()[kRemainingChild]->GetComponent<ui::Text>()
                         : nullptr;
    // An empty reference is stored for a tab without a text, so that positions stay aligned: entry
    // i belongs to tab i + 1 and counter (i + 1) * 100.
    remainingTexts_.push_back(text ? text->ref<ui::Text>() : engine::Ref<ui::Text>());
  }
}

bool Content_Count::RedDot() {
  const core::Database* db = core::Database::Instance();
  if (!db) return false;
  for (int kind = 1; kind < kKinds; ++kind) {
    const std::optional<int> count = CountOfCounter(*db, kind * 100);
    if (!count || *count == 0 || *count == 1) return true;
  }
  return false;
}

void Content_Count::Update() {
  const core::Database* db = core::Database::Instance();
  if (!db) return;
  if (EnabledCanvasAbove(&object())) {
    const std::string remaining = loc::Localization::Translate("Content/content_Remaining");
    for (size_t i = 0; i < remainingTexts_.size(); ++i) {
      ui::Text* text = remainingTexts_[i].Get();
      if (!text) continue;
      // A kind without a counter has not been entered today and shows the full 2 entries; a count
      // of 1 shows 1.
      const int count = CountOfCounter(*db, static_cast<int>(i + 1) * 100).value_or(0);
      text->text = remaining + " " + std::to_string(ContentRules::kEntriesPerDay - count);
    }
  }
  // Outside the canvas test, so the dot stays current while the window is closed.
  if (engine::Object* dot = red.Get()) dot->SetActive(RedDot());
}

void Content_Tab::PanelReset() {
  for (const auto& p : tabPanel)
    if (p) p->SetActive(false);
  const core::Database* db = core::Database::Instance();
  // Without a save slot the level is 0, which keeps every lock that asks for a level shown.
  const int level = db && db->slot ? db->slot->lv : 0;
  for (const auto& t : tab) {
    if (!t || t->children().size() <= kLockChild) continue;
    engine::Object* lock = t->children()[kLockChild].get();
    if (lock->children().size() < 2) continue;
    const ui::Text* text = lock->children()[1]->GetComponent<ui::Text>();
    int need = 0;
    // Collects the digits and skips everything else, so "Lv.20" gives 20. The bound stops the
    // number at six digits, well inside int.
    for (char c : text ? text->text : std::string())
      if (c >= '0' && c <= '9' && need < 100000) need = need * 10 + (c - '0');
    lock->SetActive(level < need);
  }
}

// An index outside the list hides every panel.
void Content_Tab::TabClick(size_t index) {
  for (size_t i = 0; i < tabPanel.size(); ++i)
    if (tabPanel[i]) tabPanel[i]->SetActive(i == index);
}

}  // namespace progression
