/*
 * Extends the claim rig into a world where rewards, collections and daily resets can be tested
 * together. The base constructor has already built the save, the item store and the panels and run
 * a frame, so the windows added here find them in place. References are wired first and a closing
 * Step then lets the new components run. Tests move the calendar on through NextDay and read the
 * results from the shared database and item store.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/time/TimeCheck.h"
#include "field/stats/Stat.h"
#include "field/stats/StatInputs.h"
#include "items/inventory/Slot.h"
#include "platform/engine/Format.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "progression/collections/Card.h"
#include "progression/collections/Costume.h"
#include "progression/rewards/Daily.h"
#include "progression/rewards/Playtime.h"
#include "tests/progression/ClaimRig.h"

namespace testing_support {

// A claim rig with the calendar, the play-time rewards, the costumes and the cards on
// closed windows, the kept stat inputs and a map's derived stats. The play-time rows
// are laid out as the window reads them: "Tier0" to "Tier5", each with "Text", "Slot",
// "Button" and "Clear".
struct RewardRig : ClaimRig {
  field::StatInputs* inputs = nullptr;
  field::Stat* stat = nullptr;
  progression::Daily* daily = nullptr;
  progression::Playtime* playtime = nullptr;
  progression::Costume* costume = nullptr;
  progression::Card* card = nullptr;
  core::TimeCheck* check = nullptr;

  explicit RewardRig(std::vector<tables::AchievementList> achieve = {})
      : ClaimRig(std::move(achieve)) {
    inputs = world().CreateObject("Inputs")->AddComponent<field::StatInputs>();
    stat = world().CreateObject("Field")->AddComponent<field::Stat>();
    daily = Window("Daily")->AddComponent<progression::Daily>();
    daily->rewardRed = world().CreateObject("DailyRed")->ref();
    daily->rewardButton = world().CreateObject("DailyButton")->ref();
    engine::Object* window = Window("Playtime");
    playtime = window->AddComponent<progression::Playtime>();
    for (int tier = 0; tier < progression::Playtime::kTiers; ++tier)
      playtime->list.push_back(TierRow(window, tier)->ref());
    playtime->red = world().CreateObject("PlaytimeRed")->ref();
    costume = Window("Costume")->AddComponent<progression::Costume>();
    card = Window("Card")->AddComponent<progression::Card>();
    check = world().CreateObject("Reset")->AddComponent<core::TimeCheck>();
    // Disabled, so that the reset comes from NextDay and not from the component's own updates.
    check->SetEnabled(false);
    // The last login is noon on 9 March 2025, the day that day_ starts from, so the first NextDay
    // is 10 March at 00:00:01.
    db->loginTime_Day = engine::FormatTime({2025, 3, 9, 12, 0, 0});
    Step();
  }

  engine::Object* TierRow(engine::Object* window, int tier) {
    engine::Object* row = world().CreateObject("Tier" + std::to_string(tier), window);
    world().CreateObject("Text", row)->AddComponent<ui::Text>();
    world().CreateObject("Slot", row)->AddComponent<items::Slot>();
    engine::Object* button = world().CreateObject("Button", row);
    button->AddComponent<ui::Image>();
    button->AddComponent<ui::Button>();
    world().CreateObject("Clear", row)->SetActive(false);
    return row;
  }
  // The tier must be from 0 to kTiers - 1; the index is not checked.
  engine::Object* TierButton(int tier) { return playtime->list[tier]->FindChild("Button"); }

  // The daily reset of the next server day.
  void NextDay() { check->DailyReset({2025, 3, ++day_, 0, 0, 1}); }
  // Adds up the stacks of one id in etcInfo alone, skipping empty entries; stacks of 40 and 9 give
  // 49.
  int64_t Count(int itemId) const {
    int64_t n = 0;
    for (const auto& s : items->etcInfo)
      if (s && s->id == itemId) n += s->quantity;
    return n;
  }
  // Gives 0 both for a missing row and for a row that has counted nothing.
  int AchieveCount(int id) const {
    for (const auto& a : db->achieve)
      if (a.id == id) return a.count;
    return 0;
  }

 private:
  // Only the day goes up, never the month, so 22 calls of NextDay reach 31 March.
  int day_ = 9;
};

}  // namespace testing_support
