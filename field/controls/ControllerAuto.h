#pragma once

#include <string>
#include <vector>

#include "field/skills/SkillManager.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

namespace ui {
class Canvas;
class Image;
}  // namespace ui

namespace field {

class Controller;
class Player;

// Auto play, a companion of Controller on the control canvas: every 0.1 s it picks the
// nearest living monster and steers the stick, teleports between platforms, and presses
// each quick slot whose skill reaches the target. The presses go through the normal
// cast, so cooldowns, MP and the attack pose rule it as they rule a player.
class ControllerAuto : public engine::Component {
 public:
  static constexpr double kStepSeconds = 0.1;
  static constexpr double kPressGap = 0.01;
  static constexpr int kLowestLevel = 10;
  static constexpr float kFront = 1;        // the fighting distance ahead and behind
  static constexpr float kLevel = 0.7f;     // the height window, and "level with it"
  static constexpr float kBoxScale = 0.7f;  // the skill box's offset as the cast places it

  // What one hunting step does with the stick and the teleports.
  enum class Move { Stand, Left, Right, TeleportUp, TeleportDown, Keep };

  using Reach = SkillManager::Reach;

  bool autoOn = false;
  std::vector<engine::Ref<engine::Object>> monsters;
  engine::Ref<engine::Object> target;
  engine::Ref<Player> player;
  engine::Ref<ui::Image> buttons;         // the auto button's image
  engine::Ref<engine::Object> autoText;   // the banner; its child 0 is its text
  engine::Ref<ui::Canvas> controlCanvas;  // whose pointer input auto play switches off

  void Start() override;

  void AutoButton();
  void AutoOn();
  void AutoOff();
  void AutoMove();
  void FindTarget();

  // The step's move for a player at p facing `facing` (the sign of its horizontal
  // scale) and a target at t.
  static Move Decide(engine::Vec3 p, float facing, engine::Vec3 t);
  // Whether a target at t lies in the reach of a skill cast at p facing `facing`.
  static bool InReach(engine::Vec3 p, float facing, engine::Vec3 t, const Reach& reach);

 private:
  engine::Routine MoveLoop();
  engine::Routine AutoSkill();
  bool InventoryFull() const;
  void ShowBanner(bool shown, const std::string& text = {});
  void Tint(float r, float g, float b);
  Player* Hunter();
};

}  // namespace field
