#pragma once

#include <memory>
#include <string>
#include <vector>

#include "online/rank/RankBoards.h"
#include "platform/engine/Ref.h"
#include "platform/video/Sprite.h"
#include "tables/saved/RankInfo.h"

namespace anim {
struct AnimatorController;
}
namespace items {
class Slot;
}

namespace progression {

// The two boards of the ranking window, by level and by combat power, drawn from the
// entries the online rankings keep in the save. A row shows the rank, the player's
// name (as plain text: another player's name is never read as markup), the level, the
// combat power, the character in its costume, the pet at its growth stage and the
// worn equipment. A row (made from the template) holds, in order: 0 the rank text,
// 1 the name, 2 the level, 3 the combat power, 4 the character's animated image, 5 the
// pet's, 6 the parent of the twelve equipment cells (cell k shows part k + 1).
class Rank : public online::RankBoards {
 public:
  static constexpr size_t kEquipmentCells = 12;
  static constexpr int kPetStages = 5;

  // Scene data.
  std::string rankSlot;  // the row template
  engine::Ref<engine::Object> content_Lv, content_Combat;
  std::vector<video::Sprite> equipNull;  // the empty cell k's picture
  std::vector<std::shared_ptr<const anim::AnimatorController>> animators_Costume;  // by costume
  std::vector<std::shared_ptr<const anim::AnimatorController>> animators_Pet;  // by growth stage

  void SlotMake_Lv(int n) override;
  void SlotMake_Combat(int n) override;
  void Setting_Lv() override;
  void Setting_Combat() override;

  // The pet's growth stage of a pet level: level / 5 below 25, the last stage from 25.
  static int PetStage(int pet);

 private:
  void MakeSlots(int n, engine::Object* parent, std::vector<engine::Ref<engine::Object>>& rows,
                 const std::vector<tables::RankInfo>& entries);
  // Fills every row under the parent in order; a row that cannot be filled is hidden
  // and stays hidden.
  void Refresh(const std::vector<tables::RankInfo>& entries, engine::Object* parent);
  // False when the row lacks a part or the entry names a look that is not there.
  bool Fill(engine::Object& row, size_t index, const tables::RankInfo* entry);
  bool FillEquipment(engine::Object& cells, const tables::EquipmentList* worn);
  bool EmptyCell(items::Slot& cell, size_t k);

  std::vector<engine::Ref<engine::Object>> rows_Lv, rows_Combat;
};

}  // namespace progression
