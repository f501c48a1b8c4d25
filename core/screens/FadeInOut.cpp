/*
 * Runs the screen fade as a single opacity tween on the image found in Awake, with the follow-up
 * work hung on its completion. A fade-in ends by opening the lounge's home banner, a fade-out by
 * loading the loading scene. Both first call StartFade, which has to store the new tween in fade_
 * before the callback is attached to it.
 */
#include "core/screens/FadeInOut.h"

#include "core/LoungeBanner.h"
#include "platform/engine/Object.h"
#include "platform/engine/World.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"

namespace core {

void FadeInOut::Awake() {
  if (auto* image = object().GetComponent<ui::Image>()) image_ = image->ref<ui::Image>();
}

void FadeInOut::StartFade(float from, float to, bool blocking) {
  ui::Image* image = image_.Get();
  if (!image) return;
  image->raycastTarget = blocking;
  image->SetColor({color_.r, color_.g, color_.b, from});
  // An earlier fade still running would go on writing its own alpha against the new one.
  fade_.Kill();
  engine::Ref<ui::Image> ref = image_;
  fade_ = tween::Fade(
      object(), [ref] { return ref ? ref->color.a : 0.0f; },
      [ref](float a) {
        if (ref) ref->SetAlpha(a);
      },
      to, kSeconds);
}

void FadeInOut::FadeInPlay() {
  StartFade(1, 0, false);
  auto self = ref<FadeInOut>();
  fade_.OnComplete([self] {
    if (self) self->OnFadedIn();
  });
}

void FadeInOut::OnFadedIn() {
  // The flag is set before the search, so later fade-ins skip the banner even if no lounge was
  // found.
  if (loungeShown_) return;
  loungeShown_ = true;
  // The lounge component sits under SystemManager, inactive until it is used.
  if (auto* lounge = world().FindObjectOfType<LoungeBanner>(true)) lounge->OpenHomeBanner();
}

void FadeInOut::FadeOutPlay() {
  StartFade(0, 1, true);
  auto self = ref<FadeInOut>();
  fade_.OnComplete([self] {
    if (self) self->world().LoadScene(kLoadingScene);
  });
}

float FadeInOut::alpha() const {
  const ui::Image* image = image_.Get();
  return image ? image->color.a : 0;
}

bool FadeInOut::Clear() const {
  const ui::Image* image = image_.Get();
  // A finished fade-out has no active tween either, but its alpha is 1, so both tests are needed.
  return !fade_.IsActive() && (!image || image->color.a <= 0);
}

}  // namespace core
