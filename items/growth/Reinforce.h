#pragma once

#include <memory>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "tables/saved/EquipmentInfo.h"

namespace ui {
class Text;
}  // namespace ui

namespace items {

class Slot;

// The growth window: an item with a message line and a before/after comparison in four
// columns (labels, values before, arrows, values after). Every growth window has one
// as its preview and every result window one for the outcome of a try. Its parts are
// found by position: child 0's first child the message, child 1's first child the item
// cell, child 2's first four children the columns.
class Reinforce : public engine::Component {
 public:
  enum class Mode { enchant = 0, upgrade = 1, transcendence = 2, refining = 3 };

  // The four columns of a comparison.
  struct Columns {
    std::string label, before, arrow, after;
    bool operator==(const Columns&) const = default;
  };

  // For enchant and transcendence, step is the change shown (+1 a preview or a success,
  // 0 kept, -1 dropped); for refining it is the old quality and `refiningNew` the new
  // one; the upgrade mode ignores it.
  static Columns Compare(Mode mode, const tables::EquipmentInfo& item, int step,
                         int refiningNew = 0);

  void Refresh(Mode mode, std::string message, const std::shared_ptr<tables::EquipmentInfo>& item,
               int step);
  void Refresh_Refining(const std::shared_ptr<tables::EquipmentInfo>& item, int oldRandom,
                        int newRandom);
  void SlotRefresh();

  // What the window shows now, for the screens' checks.
  std::string message() const;
  Columns shown() const;

 private:
  void FindParts();

  bool found_ = false;
  engine::Ref<ui::Text> messageText_;
  engine::Ref<Slot> itemCell_;
  engine::Ref<ui::Text> labelText_, oldText_, arrowText_, newText_;
  int refiningNew_ = 0;
};

}  // namespace items
