/*
 * Lays out the purchase question on a PromptScreen and hands it the answer callback, which from
 * then on is called from there and not from here.
 */
#include "platform/services/PurchaseConfirmScreen.h"

#include "platform/engine/Object.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Text.h"
#include "platform/ui/WidgetFactory.h"

namespace services {

void PurchaseConfirmScreen::Ask(const std::string& productId, const std::string& price,
                                std::function<void(bool)> answer) {
  engine::Object* p = prompt_.Open("TestStoreScreen", kSortingOrder, {680, 360}, std::move(answer));
  // Without a world, Open has already answered false, so there is nothing to draw or report.
  if (!p) return;
  PromptScreen::Localized(ui::CreateText(p, "Title", "", {0, 130}, {640, 44}, 30), texts_.title);
  // A prefix "item." and the id "gems" look up the term "item.gems".
  PromptScreen::Localized(ui::CreateText(p, "Product", "", {0, 70}, {640, 44}, 30),
                          texts_.productPrefix + productId);
  // The price comes from the store: shown as it is, never as markup.
  ui::CreateText(p, "Price", ui::EscapeRichText(price), {0, 20}, {640, 44}, 30);
  PromptScreen::Localized(ui::CreateText(p, "Note", "", {0, -35}, {640, 40}, 22), texts_.note);
  prompt_.AnswerButtons(p, {"Approve", texts_.approve}, {"Cancel", texts_.cancel}, -120);
}

}  // namespace services
