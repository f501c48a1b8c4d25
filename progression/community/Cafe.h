#pragma once

#include "platform/engine/Component.h"
#include "platform/video/Sprite.h"

namespace progression {

// The menu's community button: players whose language is Korean get the community
// lounge, every other player the invitation to the game's chat server. The icon and
// caption follow the language when the button starts, a tap the language at the tap.
// The button's first child holds the icon image; a text among its children is the
// caption.
class Cafe : public engine::Component {
 public:
  static constexpr const char* kKorean = "Korean";

  // Scene data.
  video::Sprite cafe;        // the lounge's icon
  video::Sprite chatServer;  // the chat server's icon

  void Start() override;
  // Bound to the button.
  void Open();
};

}  // namespace progression
