#pragma once

#include <vector>

#include "platform/engine/Ref.h"
#include "platform/engine/Singleton.h"

namespace core {
class Database;
}
namespace ui {
class Text;
}

namespace progression {

// The card collection, account-wide: card n takes the items 3910000 + n handed in, up
// to 500; each card at 500 adds one percent to the experience rate. The window shows
// one cell per card, grouped by region, and hands a card's items in when its cell is
// pressed. The derived stats read the completed cards from the save through the
// function this gives the kept stat inputs.
class Card : public engine::Singleton<Card> {
 public:
  static constexpr int kFirstItem = 3910000;  // the item of card 0
  static constexpr int kLastItem = 3919999;

  // The parent of the card groups; each group's children are card cells, named so
  // that their digits give the card number, each with 0 the image and 1 the count.
  engine::Ref<engine::Object> content;
  engine::Ref<ui::Text> effectText;
  int completedCount = 0;
  std::vector<int> cards;  // Numbers(), read on creation

  // The card numbers are read and the stat inputs wired on creation, so that the bonus
  // counts from the first recompute.
  void Awake() override;
  void Start() override;

  // A card cell's button: hands in every stack of the card's item. Nothing without a
  // cell, for a name without digits, for a card at 500 or with no items held.
  void Collect(const engine::Object* cell);
  void RefreshCardImages() const;
  void RefreshBonus();
  void Open();
  void Back();

  // The card numbers of the item table: n of every row 3910000 + n, in table order.
  static std::vector<int> Numbers();
  // The saved count of card `n`; 0 without its record.
  static int Count(const core::Database& db, int n);
  // The cards of `cards` at 500 in the save.
  static int Completed(const core::Database& db, const std::vector<int>& cards);
};

}  // namespace progression
