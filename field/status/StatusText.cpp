/*
 * Builds the character sheet as two texts with matching line breaks and writes them to the
 * window's labels. Start launches a polling loop that lasts as long as its routine and refreshes
 * only while the window's canvas is enabled. Open and Back switch that canvas and leave the loop
 * alone. Sheet takes all its numbers as arguments, while RefreshText gathers them from the save,
 * Stat and PlayerExp.
 */
#include "field/status/StatusText.h"

#include <vector>

#include "core/save/Database.h"
#include "core/terms/LocTerms.h"
#include "field/player/PlayerExp.h"
#include "field/stats/Stat.h"
#include "online/Online_Auth.h"
#include "platform/engine/Format.h"
#include "platform/engine/Object.h"
#include "platform/engine/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Text.h"

namespace field {
namespace {

using Terms = core::LocTerms::Status;

// One row of the sheet; label and value are kept together so that the two columns cannot get out
// of step.
struct Line {
  std::string label, value;
  bool gap = false;  // an empty line before it
};

std::string Percent(int v) {
  return engine::FormatInt(v) + "%";
}

// A capped rate: its value and "%", then " (Max)" at the cap.
std::string Capped(int v, int cap) {
  // The mark needs an exact match, so it relies on Stat having stopped the value at the same cap.
  // The caps passed in Sheet are written there as numbers: a change to a cap in tables::Max must
  // be repeated there.
  return Percent(v) + (v == cap ? " (Max)" : "");
}

std::string Capped(float v, float cap) {
  // Exact comparison of floats works here because Stat makes these values from whole numbers.
  return engine::FormatSingle(v) + "%" + (v == cap ? " (Max)" : "");
}

std::string ExpRow(int exp, int need) {
  if (need == 0) return "0.00%";
  return engine::FormatN2(static_cast<double>(exp) / need * 100) + "%";
}

}  // namespace

// Without an Online_Auth object the name is empty.
std::string SignedInName(const engine::World& world) {
  const auto* auth = world.FindObjectOfType<online::Online_Auth>(true);
  return auth ? ui::EscapeRichText(auth->playerName) : std::string();
}

std::pair<std::string, std::string> StatusText::Sheet(const Stat& s, int level, int exp, int need) {
  const std::vector<Line> lines = {
      {"Lv", engine::FormatInt(level)},
      {"EXP", ExpRow(exp, need)},
      {Terms::status_FinalDamage(), engine::FormatInt(s.combat)},
      {Terms::status_Attack(), engine::FormatInt(s.attack)},
      {Terms::status_Defense(), engine::FormatInt(s.defense)},
      {Terms::status_HitRate(), engine::FormatInt(s.hitRate)},
      {"HP", engine::FormatInt(s.hp)},
      {"MP", engine::FormatInt(s.mp)},
      {Terms::status_CritRate(), Percent(s.crit_Rate)},
      {Terms::status_CritDamage(), Capped(s.crit_Damage, 100)},
      {Terms::status_Speed(), Capped(s.speed, 140.0f)},
      {Terms::status_Jump(), Capped(s.jump, 120.0f)},
      {Terms::status_Evasion(), Capped(s.evasion, 50.0f)},
      {Terms::status_Damage(), Capped(s.damage, 100)},
      {Terms::status_NormalDamage(), Percent(s.normalMonsterDamage), true},
      {Terms::status_BossDamage(), Percent(s.bossMonsterDamage)},
      {Terms::status_Exp(), Capped(s.exp, 300.0f)},
      {Terms::status_Drop(), Capped(s.drop, 300.0f)},
  };
  std::string names, values;
  for (size_t i = 0; i < lines.size(); ++i) {
    // The same breaks go into both strings, so row n of the labels stays beside row n of the
    // values. The first row has none, and a row with gap set gets two, which leaves a blank line
    // above it.
    const std::string breaks = i == 0 ? "" : lines[i].gap ? "\n\n" : "\n";
    names += breaks + lines[i].label;
    values += breaks + lines[i].value;
  }
  return {names, values};
}

void StatusText::Start() {
  StartRoutine(PollLoop());
}

void StatusText::Open() {
  engine::Object* o = window.Get();
  if (auto* canvas = o ? o->GetComponent<ui::Canvas>() : nullptr) canvas->SetEnabled(true);
  // Refreshed at once, or old values could stand until the next poll.
  RefreshText();
}

void StatusText::Back() {
  engine::Object* o = window.Get();
  if (auto* canvas = o ? o->GetComponent<ui::Canvas>() : nullptr) canvas->SetEnabled(false);
}

bool StatusText::Shown() const {
  const engine::Object* o = window.Get();
  const ui::Canvas* canvas = o ? o->GetComponent<ui::Canvas>() : nullptr;
  return canvas && canvas->enabled();
}

engine::Routine StatusText::PollLoop() {
  while (true) {
    if (Shown()) RefreshText();
    // The wait hands control back on each round, shown or not; without it the loop would never
    // yield.
    co_await engine::Wait(kPollSeconds);
  }
}

void StatusText::RefreshText() {
  const core::Database* db = core::Database::Instance();
  const Stat* stat = Stat::Instance();
  // With no slot or no Stat the texts stay as they were.
  if (!db || !db->slot || !stat) return;
  const PlayerExp* table = PlayerExp::Instance();
  const int need = table ? table->Need(db->slot->lv) : 0;
  auto [names, values] = Sheet(*stat, db->slot->lv, db->slot->exp, need);
  if (ui::Text* t = statName.Get()) t->SetText(names);
  if (ui::Text* t = statVal.Get()) t->SetText(values);
  if (ui::Text* t = nickname.Get()) t->SetText(SignedInName(world()));
}

}  // namespace field
