/*
 * Counts a run down while its canvas is enabled and hands the time-out to Content. The canvas
 * doubles as the running switch: enabling it lets the countdown proceed, and the timer disables it
 * itself at the end.
 */
#include "progression/content/Content_Timer.h"

#include "core/screens/FadeInOut.h"
#include "field/player/Player.h"
#include "platform/engine/Object.h"
#include "platform/engine/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "progression/content/Content.h"
#include "progression/content/ContentRules.h"

namespace progression {

bool Content_Timer::PlayerDead() {
  // Looked up again after each map change: the character of the last map has gone.
  if (!player_ && world().ActiveSceneName() != core::FadeInOut::kLoadingScene)
    if (engine::Object* p = world().Find(field::Player::kObjectName)) player_ = p->ref();
  // With no character found the answer is false, so the countdown goes on.
  const engine::Object* p = player_.Get();
  const field::Player* player = p ? p->GetComponent<field::Player>() : nullptr;
  return player && player->die;
}

void Content_Timer::Show() {
  if (ui::Text* t = timer.Get()) t->text = ContentRules::TimerText(time);
}

void Content_Timer::Update() {
  auto* canvas = object().GetComponent<ui::Canvas>();
  if (!canvas || !canvas->enabled() || PlayerDead()) return;
  if (time > 0) {
    time -= world().time().deltaTime;
    Show();
  }
  // Reached in the same frame that uses up the time, and at once if the canvas is enabled with no
  // time set.
  if (time > 0) return;
  // Disabled before the report, so the next Update returns early and the time-out is not repeated.
  canvas->SetEnabled(false);
  if (Content* content = Content::Instance()) content->TimeOutClear();
  time = 0;
  Show();
}

}  // namespace progression
