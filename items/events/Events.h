#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "platform/engine/Singleton.h"
#include "tables/RowList.h"
#include "tables/RowRecords.h"

namespace items {

// The server event of the run (GameManager.eventNum, set by the event check): the
// banner shown while one runs, the event drop table that monster drops consult, and
// the event boxes, consumables whose use rolls one reward from the event item table.
// It sits on the banner's canvas, which it enables exactly while an event runs.
class Events : public engine::Singleton<Events> {
 public:
  static constexpr int kSoul = 3120002;  // an event item that is the soul currency
  static constexpr float kDrawMax = 10000000;
  static constexpr double kDrawPerPercent = 100000;
  // How far from 100 a box's rates may total and still cover every draw: floats round.
  static constexpr double kRateTolerance = 0.001;

  // The rows of "eventDrop" in table order, read by the monster drop roll.
  tables::RowList<tables::EventDropTable> eventDropDB;

  // Opens one box of the item panel: rolls its row and amount, settles that the reward
  // can be given, calls takeBox (where set) to take the box, then adds the reward,
  // saves and reports a soul gain. There is no room test: the panel has made sure the
  // inventory is not full. True when it granted; false when it changed nothing and the
  // caller keeps the box: the soul would pass its cap ("max_Soul" is shown), the box has
  // no rows, the draw picked no row or a broken one, or takeBox found no box to take.
  bool ItemOpen(int boxId, const std::function<bool()>& takeBox = {});

  // The index of the row that a draw r (1 to kDrawMax) picks among rates in table
  // order: the first whose stretch of the running sum holds r. Beyond the total none,
  // unless the rates total 100 and only rounding left r beyond it: then the last.
  static std::optional<size_t> Pick(const std::vector<float>& rates, double r);

  void Awake() override;
  void Update() override;

 private:
  struct Reward {
    int itemId = 0;
    int amount = 0;
  };
  std::optional<Reward> Roll(int boxId);
  bool Grantable(const Reward& reward);
  void Grant(const Reward& reward);

  tables::RowList<tables::EventItemTable> eventItemDB;
};

}  // namespace items
