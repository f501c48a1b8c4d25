#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "field/maps/DungeonView.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Singleton.h"
#include "progression/content/ContentAds.h"
#include "progression/content/ContentRules.h"
#include "progression/content/Counters.h"

namespace tables {
struct ContentList;
}

namespace progression {

class Content_Timer;

// The daily dungeons: the window of dungeon panels, the entry rules and the day's
// counters (Database.content), the clear and time-out results, the exit and the
// paid reset. Each run ends in one outcome: its clear, its time-out or the player
// leaving its map; after that neither the clear test nor the timer acts.
class Content : public engine::Singleton<Content> {
 public:
  static constexpr int kAdPlacement = 2;
  static constexpr int kPreviewCells = 11;
  static constexpr size_t kPreviewChild = 4;
  static constexpr const char* kEnterButton = "Enter";
  static constexpr const char* kMonsterGroup = "Monster";

  // Set in the scene: the dungeon panels (the dungeon id is the only digits of each
  // name), the reset dialog, the exit button and the timer.
  std::vector<engine::Ref<engine::Object>> content;
  engine::Ref<engine::Object> resetPanel;
  engine::Ref<engine::Object> exitButton;
  engine::Ref<Content_Timer> timer;
  // The advertisement of the second entry; none: that entry is not ready.
  std::shared_ptr<ContentAds> ads;
  // The quest and achievement events of the results.
  Counters counters;

  void Start() override;
  void Update() override;

  void Open();
  void Back();
  // The entry button of the panel of `dungeonId`, with its entry text.
  void Enter(int dungeonId, std::string_view entry);
  void ContentEnter();
  void Process();
  void ContentReset();
  void Exit();
  void Desc(int dungeonId) const;
  void Clear();
  void TimeOutClear();
  void Refresh();

  // The counter of a dungeon today; none when it has no entry.
  std::optional<int> CountOf(int dungeonId) const;
  const std::vector<int>& dungeonIds() const { return dungeonIds_; }
  int selectedId() const { return selectedId_; }
  // The dungeon of the run going on; none outside a run.
  std::optional<int> runId() const;
  bool adPending() const { return adRequest_.has_value(); }

  void ShowExitButton(bool shown);
  void EnableTimer(bool enabled);

 private:
  struct Chosen {
    int id = 0;
    int map = 0;
    int seconds = 0;
  };
  struct AdRequest {
    Chosen chosen;
    uint64_t token = 0;
  };

  void FindPlayer();
  bool PlayerDead() const;
  static bool InEventMap();
  void CountEntry(int dungeonId);
  tables::ContentList* Counter(int dungeonId) const;
  void RequestAd();
  void AdReward(uint64_t token);
  // Takes the run's one outcome: its dungeon while the travel target is still its map,
  // none when it has one already or the player has left.
  std::optional<int> TakeOutcome();
  void ExpBonus(int id);
  void StopMonsters();
  void HandleDrop(int id, size_t panel);

  std::vector<int> dungeonIds_;
  Chosen chosen_;
  int selectedId_ = 0;
  std::optional<Chosen> run_;
  std::optional<AdRequest> adRequest_;
  uint64_t nextToken_ = 1;
  engine::Ref<engine::Object> player_;
};

// What a freshly loaded map asks of the dungeons: the exit button and the timer,
// passed on to the Content beside it.
class Content_View : public field::DungeonView {
 public:
  engine::Ref<Content> content;
  void ShowExitButton(bool shown) override;
  void EnableTimer(bool enabled) override;
};

}  // namespace progression
