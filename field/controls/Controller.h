#pragma once

#include <array>
#include <vector>

#include "platform/engine/Ref.h"
#include "platform/engine/Singleton.h"

namespace ui {
class Image;
}

namespace field {

class ControllerAuto;
class ControllerImage;
class ControllerPotion;
class ControllerSkill;
class ControllerTeleport;
class Player;

// The root of the field's touch controls: the jump button's request, the skill,
// potion and teleport buttons, and auto play's flag. It looks for the player
// whenever it holds none, so the controls find the new one after every map change,
// and hands it to its companions on the same object.
class Controller : public engine::Singleton<Controller> {
 public:
  // The quick slots with a button: the first eight of the nine saved entries.
  static constexpr int kQuickSlots = 8;

  std::vector<engine::Ref<engine::Object>> skillButton;  // one per quick slot with a button
  bool jump = false;                                     // jump requested
  bool auto_ = false;  // `auto` in the game's words: auto play is on
  std::array<engine::Ref<engine::Object>, 2> potionButton;  // HP, MP
  engine::Ref<ui::Image> buttonAuto;
  engine::Ref<Player> player;

  void Start() override;
  void Update() override;

  void JumpButton() { jump = true; }
  void TeleportUp();
  void TeleportDown();
  void HpPotionUse();
  void MpPotionUse();
  // Casts the skill of quick slot i (0 to 7); the ninth entry has no button.
  void ButtonClick(int slot);
  // The skill index quick slot i casts; -1 for an empty slot or one without a button.
  int QuickSlotSkill(int slot) const;
  // The auto button: auto play on, or off when it is on.
  void Auto();
  // Turns auto play off (death, item use, leaving a dungeon).
  void AutoOFF();
  // Whether the quick slots may be rearranged: no skill button is cooling down.
  bool ChangeCheck() const;

 private:
  void FindPlayer();
  void EmptyLockedSlots();

  engine::Ref<ControllerImage> image_;
  engine::Ref<ControllerPotion> potion_;
  engine::Ref<ControllerTeleport> teleport_;
  engine::Ref<ControllerSkill> skill_;
  engine::Ref<ControllerAuto> autoPlay_;
};

}  // namespace field
