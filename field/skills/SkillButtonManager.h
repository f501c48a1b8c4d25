#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Ref.h"
#include "platform/engine/Singleton.h"

namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui

namespace field {

// The skill panel, a canvas: one row per skill of the current character with its
// level, requirements, costs and damage, the eight quick-slot buttons the player fills
// from the rows, and the new-skill marker `red` that a level-up lights. Every frame the
// panel's quick-slot icons follow the saved quick slots.
class SkillButtonManager : public engine::Singleton<SkillButtonManager> {
 public:
  // The children of a row, by index.
  static constexpr size_t kSelectChild = 0, kIconChild = 1, kTitleChild = 2, kDetailChild = 4,
                          kEnchantChild = 5, kLockChild = 6;
  static constexpr int kTopLevel = 25;
  static constexpr float kShownCoolTime = 0.7f;  // shorter cooldowns are not worth a word

  // A skill's values as the skill manager has them after SkillManager::Stat.
  struct Values {
    int level = 1, mp = 0, mpUp = 0, damage = 0, damageUp = 0, attackCount = 0, mobCount = 0;
    int getLv = 0;
    float coolTime = 0;
  };
  // Which of a row's parts are live.
  struct Lock {
    bool select = false, enchant = false, overlay = false;
    bool operator==(const Lock&) const = default;
  };

  engine::Ref<engine::Object> content;                   // the rows' parent
  std::vector<engine::Ref<engine::Object>> skillButton;  // the panel's eight quick slots
  engine::Ref<engine::Object> skillSelect;  // shown while a quick slot waits for a skill
  engine::Ref<engine::Object> red;          // the new-skill marker
  int buttonId = 0;                         // the quick slot being edited + 1; 0 none

  void Awake() override;
  void Update() override;

  void Open();
  void Back();
  void Click(int quickSlot);
  // A row's select button: puts the row's skill into the quick slot being edited.
  void Pick(int row);
  // A row's enchant button: the skill enchant, which the scene builder sets, opens on
  // the row's skill.
  std::function<void(int row)> enchant;
  void EnchantSelect(int row) {
    if (enchant) enchant(row);
  }
  // After a level-up: marks and places the first skill that the new level unlocks.
  void Red();
  void Refresh();

  static std::string TitleText(const Values& v, const std::string& name);
  static std::string DetailText(const Values& v);
  static std::string LockText(const Values& v);
  static Lock LockOf(int characterLevel, const Values& v);

 private:
  struct Row {
    engine::Ref<engine::Object> row;
    engine::Ref<ui::Button> select, enchant;
    engine::Ref<ui::Text> title, detail, lockText;
    engine::Ref<engine::Object> lock;
    int index = 0;
  };

  void CacheRows();
  void RefreshRow(const Row& row);

  std::vector<Row> rows_;
  int picked_ = 0;
};

}  // namespace field
