#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/ui/PointerHandler.h"

namespace ui {

class RectTransform;

// A vertical list in a viewport: the rows are the active children of content,
// stacked from the top, or a grid of them with `columns` to a row, left to right;
// dragging or the wheel scrolls it, never past either end. What lies outside the
// viewport is clipped.
class ScrollList : public engine::Component, public PointerHandler {
 public:
  engine::Ref<RectTransform> content;
  float spacing = 4;
  float padding = 4;
  float wheelStep = 40;   // canvas units per wheel notch
  bool stackRows = true;  // lay the rows out; off, they stay where they are put
  int columns = 1;        // more than 1: a grid, each row as high as its first child

  // How far the content is scrolled down from the top, 0 to scrollRange().
  float scrollOffset() const { return offset_; }
  float scrollRange() const;
  void SetScrollOffset(float offset);
  // 1 at the top, 0 at the bottom.
  float verticalNormalizedPosition() const;
  void SetVerticalNormalizedPosition(float t);

  RectTransform* rectTransform() const;
  // Stacks the rows, sizes the content and places it; the layout pass calls it.
  void Arrange();

  bool TakesDrag() const override { return true; }
  bool TakesScroll() const override { return true; }
  void OnDrag(PointerEventData& e) override;
  void OnScroll(PointerEventData& e) override;

 private:
  float ContentHeight() const;
  float StackColumn(RectTransform& content);
  float StackGrid(RectTransform& content);
  float ViewportHeight() const;

  float offset_ = 0;
};

}  // namespace ui
