/*
 * Uses potions automatically by two slider thresholds. Start loads the thresholds, sets the
 * sliders and launches Loop, which on each round stores slider changes and then compares the
 * slot's HP and MP with their limits.
 */
#include "field/pet/Pet_Potion.h"

#include "core/save/Database.h"
#include "field/controls/Controller.h"
#include "field/stats/Stat.h"
#include "platform/engine/Convert.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/Slider.h"

namespace field {
namespace {

storage::Preferences* Prefs() {
  core::Database* db = core::Database::Instance();
  return db ? db->storage.preferences.get() : nullptr;
}

}  // namespace

int Pet_Potion::Limit(int maximum, float threshold) {
  const int percent = engine::TruncToInt(threshold * 100);
  // Dividing as a double keeps maxima under 100 from becoming 0: a maximum of 50 at 0.5 gives 25.
  return engine::TruncToInt(static_cast<double>(maximum) / 100 * percent);
}

void Pet_Potion::Start() {
  storage::Preferences* prefs = Prefs();
  for (size_t i = 0; i < 2; ++i) {
    thresholds[i] = prefs ? prefs->GetFloat(kKeys[i], kDefault) : kDefault;
    if (ui::Slider* s = slider[i].Get()) s->SetValueWithoutNotify(thresholds[i]);
  }
  StartRoutine(Loop());
}

// Absent counts as 0 here, so that a first move to any value is stored.
void Pet_Potion::Keep(size_t i) {
  if (ui::Slider* s = slider[i].Get()) thresholds[i] = s->value();
  storage::Preferences* prefs = Prefs();
  if (!prefs) return;
  const float stored = prefs->HasKey(kKeys[i]) ? prefs->GetFloat(kKeys[i], 0) : 0;
  // This runs every round, so an unchanged value skips the write and the flush.
  if (stored == thresholds[i]) return;
  prefs->SetFloat(kKeys[i], thresholds[i]);
  prefs->Flush();
}

engine::Routine Pet_Potion::Loop() {
  while (true) {
    co_await engine::Wait(kPeriod);
    // Keeping the sliders first lets a change count in the same round's checks.
    Keep(0);
    Keep(1);
    const core::Database* db = core::Database::Instance();
    const Stat* stat = Stat::Instance();
    Controller* controls = Controller::Instance();
    if (!db || !db->slot || !stat || !controls) continue;
    // The test is strict: with a limit of 125, a potion is requested at 124 but not at 125.
    if (db->slot->hp < Limit(stat->hp, thresholds[0])) controls->HpPotionUse();
    if (db->slot->mp < Limit(stat->mp, thresholds[1])) controls->MpPotionUse();
  }
}

}  // namespace field
