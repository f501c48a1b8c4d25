#include "platform/services/SignInScreen.h"

#include "platform/engine/Object.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Text.h"
#include "platform/ui/WidgetFactory.h"

namespace services {

void SignInScreen::Ask(const std::string& displayName, std::function<void(bool)> answer) {
  engine::Object* p = prompt_.Open("SignInScreen", kSortingOrder, {640, 260}, std::move(answer));
  if (!p) return;
  PromptScreen::Localized(ui::CreateText(p, "Question", "", {0, 85}, {600, 40}, 26),
                          texts_.question);
  // The name comes from outside the game: shown exactly as it is, never as markup.
  ui::CreateText(p, "Name", ui::EscapeRichText(displayName), {0, 30}, {600, 50}, 34);
  prompt_.AnswerButtons(p, {"SignIn", texts_.signIn}, {"Cancel", texts_.cancel}, -70);
}

}  // namespace services
