#pragma once

#include "platform/engine/Ref.h"
#include "platform/engine/Singleton.h"

namespace ui {
class Canvas;
class Slider;
}  // namespace ui

namespace field {

class Monster;

// The big HP bar of the map's boss, on its own interface canvas: its slider (child 2)
// follows the bound boss while the canvas is shown. Every monster's death closes it,
// and so does the loading screen.
class BossHp : public engine::Singleton<BossHp> {
 public:
  static constexpr size_t kSliderChild = 2;

  engine::Ref<Monster> monster;
  engine::Ref<ui::Slider> slider;

  void Awake() override;
  void Update() override;

  // Binds the boss and shows the bar.
  void Open(Monster& boss);
  void Close();
  bool IsOpen() const;

 private:
  ui::Canvas* canvas() const;
};

}  // namespace field
