/*
 * Lays out a bar's active children as a grid centred on the bar.
 */
#include "scenes/ButtonBar.h"

#include <algorithm>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/ui/RectTransform.h"

namespace scenes {

void ButtonBar::Arrange() {
  std::vector<ui::RectTransform*> shown;
  for (const auto& child : object().children())
    if (child->activeSelf())
      if (auto* rect = child->GetComponent<ui::RectTransform>()) shown.push_back(rect);
  // A `columns` of 0 or less counts as 1, since perRow is a divisor below.
  const size_t perRow = static_cast<size_t>(std::max(1, columns));
  // Rounds up: 7 shown at 5 per row make (7 + 4) / 5 = 2 rows.
  const size_t rows = (shown.size() + perRow - 1) / perRow;
  const float height = static_cast<float>(rows) * (cell.y + spacing) - spacing;
  for (size_t i = 0; i < shown.size(); ++i) {
    const size_t row = i / perRow, column = i % perRow;
    // The last row may be short: of those 7, row 1 holds 2 and is centred on its own width.
    const size_t inRow = std::min(perRow, shown.size() - row * perRow);
    const float width = static_cast<float>(inRow) * (cell.x + spacing) - spacing;
    const float x = -width / 2 + cell.x / 2 + static_cast<float>(column) * (cell.x + spacing);
    const float y = height / 2 - cell.y / 2 - static_cast<float>(row) * (cell.y + spacing);
    shown[i]->SetAnchoredPosition({x, y});
  }
}

}  // namespace scenes
