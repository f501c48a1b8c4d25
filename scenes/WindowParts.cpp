/*
 * Builds two pieces that windows share, a reward row's claim button with its mark and a scrolling
 * list, and returns only the part the caller has to work with.
 */
#include "scenes/WindowParts.h"

#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollList.h"

namespace scenes {

ui::Button* ClaimButton(engine::Object* row, engine::Vec2 at, engine::Color rowColor) {
  constexpr engine::Vec2 kSize{140, 60};
  constexpr engine::Color kClearMark{0.95f, 0.75f, 0.2f, 1};
  ui::Button* button = ui::CreateButton(row, "Button", "", at, kSize, {1, 1, 1, 1});
  button->disabledColor = {1, 1, 1, 1};  // the row greys its own button
  ui::Text* caption = button->object().children()[0]->GetComponent<ui::Text>();
  caption->color = {0.1f, 0.12f, 0.18f, 1};
  caption->object().AddComponent<loc::LocalizedText>()->term = "Quest/quest_Reward";
  // Created after the button with the same place and size, so it covers the button exactly when
  // shown. The row finds it by name.
  ui::Image* clear = ui::CreateImage(row, "Clear", at, kSize, rowColor);
  Label(&clear->object(), "Text", "Quest/quest_Clear", {}, kSize, 30)->color = kClearMark;
  clear->object().SetActive(false);
  return button;
}

engine::Object* RowList(engine::Object* window, engine::Vec2 at, engine::Vec2 size) {
  ui::ScrollList* list = ui::CreateScrollList(window, "List", at, size, {0, 0, 0, 0.2f});
  list->spacing = 8;
  // Rows belong under the content object, which scrolls, not under the list's frame.
  return &list->content->object();
}

}  // namespace scenes
