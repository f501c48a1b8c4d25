#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "platform/engine/Ref.h"
#include "platform/engine/Singleton.h"
#include "tables/RowList.h"
#include "tables/RowRecords.h"

namespace anim {
class Animator;
struct AnimatorController;
}  // namespace anim
namespace ui {
class Text;
}

namespace field {

// The pet panel, a canvas: the pet's level and damage bonus, what the next level
// costs in pet food, evolution items and coins, and the growth button. An overlay
// covers it while no pet is owned.
class Pet : public engine::Singleton<Pet> {
 public:
  static constexpr int kFood = 3060000, kEvolution = 3060100;
  static constexpr int kTopLevel = 25;
  static constexpr int kStages = 5;
  static constexpr int kGrowthEvent = 106;  // the achievement of pet growth

  using Looks = std::array<std::shared_ptr<const anim::AnimatorController>, kStages>;

  engine::Ref<engine::Object> panel;   // shown while no pet is owned
  engine::Ref<engine::Object> button;  // the growth button
  engine::Ref<ui::Text> lv, optionOld, optionNew, foodCount, evoCount, priceText, buttonText;
  Looks animators;
  engine::Ref<anim::Animator> animator;  // the panel's picture of the pet
  tables::RowList<tables::PetTable> petDB;
  // Set by the builder, from a room above: the achievement counter.
  std::function<void(int eventId)> achievePlus;

  void Awake() override;
  void Update() override;

  void Open();
  void Back();
  void PetExpEvo();
  void RefreshText();

  // Whether purchase 302 (the pet) is recorded.
  static bool Owned();
  // The saved level as it counts: a damaged save's level above the top is the top.
  static int Level();
  // The stage (0 to 4) of a level: level / 5, the last stage at the top level.
  static int Stage(int level);

 private:
  // The needs of the current level from its row; false when the level has none.
  bool ReadNeeds();
  bool Refused();

  int foodNeed_ = 0, evoNeed_ = 0, price_ = 0;
};

}  // namespace field
