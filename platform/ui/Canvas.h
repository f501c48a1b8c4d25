#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace ui {

enum class RenderMode {
  ScreenOverlay,  // over the world, in canvas pixels of the 1280 x 720 reference
  WorldSpace,     // in the world, in the world's sorting order (health bars, labels)
};

// The root of a tree of widgets. A window opens and closes by enabling its
// canvas: a disabled canvas is neither drawn nor hit by pointers.
class Canvas : public engine::Component {
 public:
  static constexpr float kReferenceWidth = 1280;
  static constexpr float kReferenceHeight = 720;

  RenderMode renderMode = RenderMode::ScreenOverlay;
  int sortingOrder = 0;                  // interface canvases: higher draws on top
  std::string sortingLayer = "Default";  // world-space canvases, with sortingOrder
  // Whether pointers reach this canvas's widgets; off, it is still drawn.
  bool pointerInput = true;
  // A modal interface canvas takes all input while it is shown: no pointer reaches
  // a canvas beneath it, wherever it lands, and keys reach only a text field being
  // edited (their releases still go through, so nothing stays held).
  bool modal = false;

  // How many window pixels one reference pixel is (the canvas is scaled to the window).
  float scaleFactor() const;
  // Places an interface canvas over the whole screen and lays out its widgets.
  void Layout();
  // The nearest enclosing canvas, or this one when it is a root.
  Canvas* rootCanvas();
  bool shown() const { return isActiveAndEnabled(); }
  // The frame this canvas was last shown in: of two interface canvases with the
  // same sort order, the one shown later lies above.
  int64_t shownFrame() const { return shownFrame_; }

 protected:
  void OnEnable() override;

 private:
  int64_t shownFrame_ = 0;
};

}  // namespace ui
