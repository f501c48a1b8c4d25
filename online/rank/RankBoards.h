#pragma once

#include "platform/engine/Component.h"

namespace online {

// The drawing of the two boards on the ranking window's object (progression's Rank,
// a room above this one): the online rankings call it to make the rows and to fill
// them from the entries kept in the save.
class RankBoards : public engine::Component {
 public:
  // Makes n rows of a board and fills them when the save holds entries.
  virtual void SlotMake_Lv(int n) = 0;
  virtual void SlotMake_Combat(int n) = 0;
  // Fills the rows from Database.rankInfo_Lv and Database.rankInfo_Combat.
  virtual void Setting_Lv() = 0;
  virtual void Setting_Combat() = 0;
};

}  // namespace online
