#pragma once

#include <array>
#include <functional>
#include <string_view>

#include "items/growth/GrowthRules.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/video/Sprite.h"
#include "tables/RowList.h"
#include "tables/RowRecords.h"

namespace ui {
class Image;
class Text;
}  // namespace ui

namespace items {

// The skill enchant of the skill panel: a skill row's enchant button opens the
// confirmation box with the books and coins the next level costs, and its confirm
// raises the current character's skill by one stored level (up to 24, shown as 25),
// for coins and the skill books of the new level's band. What it needs of the skill
// panel and the skill manager, which live above the items, is passed in.
class SkillEnchant : public engine::Component {
 public:
  static constexpr int kLastStored = 24;  // shown level 25
  static constexpr int kBooks[3] = {3040000, 3040100, 3040200};

  // Set by the scene builder; one left empty does nothing.
  struct Panel {
    std::function<void(int index)> refreshSkill;  // SkillManager::Stat
    std::function<int(int index)> shownLevel;     // SkillManager's level of the skill
    std::function<void()> reopen;                 // SkillButtonManager::Open
  };

  tables::RowList<tables::SkillEnchantTable> skillenchantDB;
  engine::Ref<engine::Object> confirmPanel;
  int skillId = 0;
  std::array<video::Sprite, 3> skillBookSprite;
  engine::Ref<ui::Image> skillBookImage;
  engine::Ref<ui::Text> skillEnchant, skillPrice;
  Panel panel;
  growth::Counters counters;

  void Awake() override;

  // A skill row's enchant button: the row is the parent of the control pressed last.
  void EnchantSkillSelect();
  // The same for the row of this name, whose digits are the skill index.
  void Select(std::string_view rowName);
  // The confirm button.
  void Enchant();

  // The book of a new stored level: 1 to 10, 11 to 20, 21 on.
  static int BookOf(int newLevel);
  static int BandOf(int level);  // 0, 1 or 2 by the same bands
  int index() const { return skillId % 1000 % 100; }

 private:
  // The stored level of the skill of this index for the current character, 0 without
  // an entry.
  static int Stored(int skillIndex);
};

}  // namespace items
