#pragma once

#include <string>

#include "platform/ui/Graphic.h"
#include "platform/video/Sprite.h"

namespace ui {

enum class ImageType { Simple, Filled };
enum class FillMethod { Horizontal, Vertical };

// A sprite, or a plain colour when it has none, stretched over its rectangle.
// A filled image shows fillAmount (0 to 1) of itself from its fill origin.
class Image : public Graphic {
 public:
  video::Sprite sprite;
  ImageType type = ImageType::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  int fillOrigin = 0;  // horizontal: 0 left, 1 right; vertical: 0 bottom, 1 top

  float fillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount);
  void SetSprite(std::string path) { sprite.path = std::move(path); }

  void AppendDraw(WidgetDraw& draw) const override;

 private:
  float fillAmount_ = 1;
};

}  // namespace ui
