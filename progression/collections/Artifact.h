#pragma once

#include <array>
#include <functional>
#include <vector>

#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Singleton.h"
#include "tables/RowRecords.h"
#include "tables/saved/EquipmentInfo.h"

namespace items {
class ItemDatabase;
class Slot;
}  // namespace items
namespace ui {
class Text;
}

namespace progression {

// The artifact maker: 50 ancient fragments become one artifact (equipment ids 1120000
// to 1129999), its tier drawn first by fixed shares, then one artifact of that tier.
// The window lists every artifact, the price cell and the fragments held, red while
// they are too few.
class Artifact : public engine::Singleton<Artifact> {
 public:
  static constexpr int kMaterial = 3050000;
  static constexpr int kPrice = 50;
  static constexpr int kTiers = 5;
  static constexpr int kAchieveEvent = 117;
  static constexpr int kGuideEvent = 15;
  static constexpr double kPollSeconds = 0.1;  // game time
  // The upper bound (inclusive) of each tier's share of a draw from 1 to 10000000:
  // 60, 25, 9, 5 and 1 percent.
  static constexpr std::array<double, kTiers> kUpperBounds = {6000000, 8500000, 9400000, 9900000,
                                                              10000000};

  // Makes one display cell under `content`; set by the interface's builder.
  std::function<items::Slot*(engine::Object& content)> slotPref;
  engine::Ref<engine::Object> content;
  engine::Ref<items::Slot> makeSlot;  // shows the price: the fragment x 50
  engine::Ref<ui::Text> countText;    // the fragments held
  std::vector<tables::EquipmentTable> artifactDB;
  std::vector<engine::Ref<items::Slot>> cells;
  // Shows the made artifact: the reward result panel, which lives in the shop above.
  std::function<void(const tables::EquipmentList&)> showResult;

  // The rows are read at creation, so that a make before the window's first frame
  // has them.
  void Awake() override;
  void Start() override;

  void Open();
  void Back();
  // The make button. Too few fragments: "notEnough_Item". The tier and the artifact
  // are chosen before anything is taken, so a tier without artifacts refuses the make
  // with nothing changed.
  void Make();

  static int TierOf(double draw);
  // The fragments held, over all their stacks.
  static int64_t Held(const items::ItemDatabase& store);

 private:
  void ListArtifacts();
  void ReadRows();
  engine::Routine PollLoop();
  void RefreshCount() const;
  static void PlayEffect();
};

}  // namespace progression
