/*
 * Stacks rows below the top of a viewport and keeps the scroll offset within what overflows it.
 * Arrange sizes the content from its rows before it sets the offset again, because the range
 * depends on that size. Dragging, the wheel and the normalized position all go through
 * SetScrollOffset, which does the clamping.
 */
#include "platform/ui/ScrollList.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Object.h"
#include "platform/ui/RectTransform.h"

namespace ui {

RectTransform* ScrollList::rectTransform() const {
  return object().GetComponent<RectTransform>();
}

float ScrollList::ViewportHeight() const {
  RectTransform* rt = rectTransform();
  return rt ? rt->size().y : 0;
}

float ScrollList::ContentHeight() const {
  RectTransform* c = content.Get();
  return c ? c->size().y : 0;
}

float ScrollList::scrollRange() const {
  // Never below 0, which the clamp in SetScrollOffset needs for its upper bound; short content
  // does not scroll.
  return std::max(0.0f, ContentHeight() - ViewportHeight());
}

void ScrollList::SetScrollOffset(float offset) {
  if (std::isnan(offset)) return;
  offset_ = std::clamp(offset, 0.0f, scrollRange());
  if (RectTransform* c = content.Get()) c->SetAnchoredPosition({c->anchoredPosition().x, offset_});
}

float ScrollList::verticalNormalizedPosition() const {
  float range = scrollRange();
  // With a range of 200, an offset of 50 gives 0.75.
  return range > 0 ? 1 - offset_ / range : 1;
}

void ScrollList::SetVerticalNormalizedPosition(float t) {
  if (std::isnan(t)) return;
  SetScrollOffset((1 - std::clamp(t, 0.0f, 1.0f)) * scrollRange());
}

void ScrollList::Arrange() {
  RectTransform* c = content.Get();
  if (!c) return;
  // The content hangs from the top of the viewport, as wide as it.
  c->anchorMin = {0, 1};
  c->anchorMax = {1, 1};
  c->pivot = {0.5f, 1};
  // The stacked height already has the top padding: three rows of 20 with padding and spacing 4
  // give 72, and 76 with the bottom one.
  if (stackRows) c->sizeDelta = {0, (columns > 1 ? StackGrid(*c) : StackColumn(*c)) + padding};
  SetScrollOffset(offset_);
}

float ScrollList::StackColumn(RectTransform& c) {
  float y = padding;
  bool first = true;
  for (auto& child : c.object().children()) {
    if (!child->activeSelf()) continue;
    auto* row = child->GetComponent<RectTransform>();
    if (!row) continue;
    if (!first) y += spacing;
    first = false;
    // Only the vertical anchors are forced to the top, so a row may still stretch across the
    // content.
    row->anchorMin = {row->anchorMin.x, 1};
    row->anchorMax = {row->anchorMax.x, 1};
    row->pivot = {row->pivot.x, 1};
    row->SetAnchoredPosition({row->anchoredPosition().x, -y});
    y += row->size().y;
  }
  return y;
}

float ScrollList::StackGrid(RectTransform& c) {
  float y = padding, rowHeight = 0;
  int column = 0;
  for (auto& child : c.object().children()) {
    if (!child->activeSelf()) continue;
    auto* cell = child->GetComponent<RectTransform>();
    if (!cell) continue;
    // Wrapping waits for the next cell, so a full last row is not followed by an empty one.
    if (column == columns) {
      y += rowHeight + spacing;
      column = 0;
    }
    if (column == 0) rowHeight = cell->size().y;
    cell->anchorMin = cell->anchorMax = {0, 1};
    cell->pivot = {0, 1};
    const float x = padding + static_cast<float>(column) * (cell->size().x + spacing);
    cell->SetAnchoredPosition({x, -y});
    ++column;
  }
  return column == 0 ? y : y + rowHeight;
}

void ScrollList::OnDrag(PointerEventData& e) {
  SetScrollOffset(offset_ + e.delta.y);
}

void ScrollList::OnScroll(PointerEventData& e) {
  // A notch up lowers the offset, towards the top.
  SetScrollOffset(offset_ - e.scrollDelta.y * wheelStep);
}

}  // namespace ui
