#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "platform/engine/Ref.h"
#include "platform/engine/Singleton.h"
#include "progression/content/Counters.h"
#include "tables/RowList.h"
#include "tables/RowRecords.h"

namespace ui {
class TextInput;
}
namespace items {
class Slot;
}

namespace progression {

// The crafting window: thirteen recipe tabs of the table `craft`, the selected recipe
// with its ingredients, and the craft itself, which always succeeds. The town's
// crafting NPC opens it on a tab.
class Craft : public engine::Singleton<Craft> {
 public:
  static constexpr int kTabs = 13;
  static constexpr int kIngredients = 6;

  // Set in the scene: the thirteen tab contents (eleven equipment parts, consumables,
  // materials), the row maker, the detail panel, the six ingredient cells and the count.
  std::vector<engine::Ref<engine::Object>> tabContent;
  // What each tab shows and hides (its scrolling list); the tab content when absent.
  std::vector<engine::Ref<engine::Object>> tabPanel;
  std::function<engine::Object*(engine::Object& tab)> craftSlot;
  engine::Ref<engine::Object> craftItem;
  std::vector<engine::Ref<engine::Object>> costItem;
  engine::Ref<ui::TextInput> inputText;
  Counters counters;
  // Every recipe of the table `craft`, copied at start in stored order.
  tables::RowList<tables::CraftTable> craftDB;

  void Start() override;
  void Update() override;

  void Open();
  // Opens on one tab (0 to 12), as the crafting NPC does with its first.
  void Open(int tab);
  void ShowTab(int tab);
  void Back();
  void Click(int id);
  void CraftClick();
  void Setting(engine::Object& tab, int divisor, int value);

  tables::RowRef<tables::CraftTable> selected() const { return selected_; }
  // The count text of ingredient cell k (0 to 5): "owned / needed".
  static std::string CountText(int64_t owned, int64_t needed);

 private:
  void ShowProduct(items::Slot& cell, const tables::CraftTable& r) const;
  void ShowIngredient(engine::Object& cell, int id, int64_t need);
  void HideIngredients();
  bool HasRoom(int n) const;
  void Pay(int id, int64_t need);
  void Grant(int n);
  void PlayEffect() const;

  tables::RowRef<tables::CraftTable> selected_;
};

// The button of one recipe row: selects the recipe of the item its cell shows.
class CraftSlot : public engine::Component {
 public:
  engine::Ref<items::Slot> slot;
  void Click();
};

}  // namespace progression
