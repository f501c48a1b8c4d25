#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace anim {
struct AnimatorController;
}

namespace core {

// The character slot screen: one cell per slot number with the saved character's
// level and look; a tap chooses that character (made when the slot is empty) and
// starts the game through "Loading", with the interface "UI" beside it.
class Slots : public engine::Component {
 public:
  static constexpr const char* kLoadingScene = "Loading";
  static constexpr const char* kUiScene = "UI";
  static constexpr const char* kUiRoot = "UI";  // the interface's kept root object

  // Child 1 of each cell holds the level text, child 2 the animated figure.
  std::vector<engine::Ref<engine::Object>> slots;
  // The figure's look by costume number; element 0 is the look without a costume.
  std::vector<std::shared_ptr<const anim::AnimatorController>> animators;
  // Whether a map can be entered (set by the scene from the map catalogue; empty: any),
  // and the panel that says the chosen character's saved map cannot be loaded.
  std::function<bool(int mapId)> canEnter;
  engine::Ref<engine::Object> mapFaultPanel;

  void Start() override;
  // Bound to the cells' buttons, each with its own index.
  void Play(int slot);

  bool chosen() const { return chosen_; }

 private:
  void ShowCell(size_t cell, int level, size_t look);
  bool UiLoaded() const;

  bool chosen_ = false;
};

}  // namespace core
