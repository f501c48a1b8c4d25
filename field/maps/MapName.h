#pragma once

#include <array>
#include <string>

#include "platform/engine/Ref.h"
#include "platform/engine/Singleton.h"
#include "platform/tween/TweenHandle.h"

namespace ui {
class Canvas;
class Image;
class Text;
}  // namespace ui

namespace field {

// The map-name banner: the name fades in over 1.8 s, holds for 1 s and fades out
// over 1.8 s; a new banner cuts the old one at any step. The canvas stays on after
// the fade-out, the banner simply transparent.
class MapName : public engine::Singleton<MapName> {
 public:
  static constexpr float kFadeSeconds = 1.8f;
  static constexpr float kHoldSeconds = 1.0f;

  std::array<tween::TweenHandle, 3> imageTweens;  // fade in, hold, fade out
  std::array<tween::TweenHandle, 3> textTweens;

  void Start() override;
  void MapNameShow(const std::string& name);

  ui::Text* text() const { return text_.Get(); }
  ui::Image* image() const { return image_.Get(); }

 private:
  void Find();
  template <class G>
  void Run(G& graphic, std::array<tween::TweenHandle, 3>& handles, int step);

  engine::Ref<ui::Canvas> canvas_;
  engine::Ref<ui::Image> image_;
  engine::Ref<ui::Text> text_;
};

}  // namespace field
