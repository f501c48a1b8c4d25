/*
 * Keeps one interface text current. Start writes the version once, while OnEnable starts a loop
 * that waits, calls Refresh and repeats. Refresh picks its value by the object's name, and the
 * text keeps its last content when the source of that value is absent.
 */
#include "shop/Currency.h"

#include "core/save/Database.h"
#include "field/stats/Stat.h"
#include "platform/engine/Format.h"
#include "platform/engine/Object.h"
#include "platform/ui/Text.h"

namespace shop {

std::string Currency::Balance(int64_t value) {
  return "    " + (value == 0 ? std::string("0") : engine::FormatGrouped(value));
}

void Currency::Start() {
  if (object().name != "Version") return;
  if (auto* text = object().GetComponent<ui::Text>()) text->text = "V " + version;
}

void Currency::OnEnable() {
  StartRoutine(Loop());
}

// Has no end of its own. The wait comes first, so a text shows what it held before for the first
// 0.1 s.
engine::Routine Currency::Loop() {
  while (true) {
    co_await engine::WaitRealtime(kPeriod);
    Refresh();
  }
}

void Currency::Refresh() {
  auto* text = object().GetComponent<ui::Text>();
  const core::Database* db = core::Database::Instance();
  // Both are looked up anew on each pass, so a missing one only skips this pass and a later one
  // can succeed.
  if (!text || !db) return;
  const std::string& name = object().name;
  if (name == "Lv") {
    // Without a slot there is no level to show, and the old text stays.
    if (db->slot) text->text = engine::FormatInt(db->slot->lv);
  } else if (name == "Atk") {
    // Between maps (the loading screen) no scene holds the stats: the text stays.
    if (const field::Stat* stat = field::Stat::Instance())
      text->text = engine::FormatInt(stat->combat);
  } else if (name == "CoinText") {
    text->text = Balance(db->coin);
  } else if (name == "CashText") {
    text->text = Balance(db->cash);
  } else if (name == "MileageText") {
    text->text = Balance(db->mileage);
  } else if (name == "SoulText") {
    text->text = Balance(db->soul);
  }
}

}  // namespace shop
