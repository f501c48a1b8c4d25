/*
 * Shows the map's name as a banner by running two equal chains of three tweens, one on the text
 * and one on the image. Each step starts the next when it completes, and the stored handles let a
 * new banner cut a running chain.
 */
#include "field/maps/MapName.h"

#include "platform/engine/Object.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace field {

void MapName::Start() {
  Find();
  if (ui::Canvas* c = canvas_.Get()) c->SetEnabled(false);
}

void MapName::Find() {
  if (!canvas_)
    if (auto* c = object().GetComponent<ui::Canvas>()) canvas_ = c->ref<ui::Canvas>();
  if (!image_)
    if (auto* i = object().GetComponentInChildren<ui::Image>(true)) image_ = i->ref<ui::Image>();
  if (!text_)
    if (auto* t = object().GetComponentInChildren<ui::Text>(true)) text_ = t->ref<ui::Text>();
}

template <class G>
void MapName::Run(G& graphic, std::array<tween::TweenHandle, 3>& handles, int step) {
  // The hold is a fade from alpha 1 to 1, used as a timer; the whole chain takes 1.8 + 1 + 1.8 =
  // 4.6 s.
  static constexpr float kTargets[3] = {1, 1, 0};
  static constexpr float kLengths[3] = {kFadeSeconds, kHoldSeconds, kFadeSeconds};
  engine::Ref<G> ref = graphic.template ref<G>();
  handles[static_cast<size_t>(step)] =
      tween::Fade(
          graphic.object(), [ref] { return ref ? ref->color.a : 0.0f; },
          [ref](float a) {
            if (ref) ref->SetAlpha(a);
          },
          kTargets[step], kLengths[step])
          .OnComplete([this, ref, &handles, step] {
            if (step < 2 && ref) Run(*ref, handles, step + 1);
          });
}

void MapName::MapNameShow(const std::string& name) {
  Find();
  if (ui::Canvas* c = canvas_.Get()) c->SetEnabled(true);
  for (auto& h : imageTweens) h.Kill();
  for (auto& h : textTweens) h.Kill();
  if (ui::Text* t = text_.Get()) {
    t->SetText(name);
    // Alpha goes back to 0 first, because the fade reads its starting value from the graphic and
    // an interrupted banner may have left it partly visible.
    t->SetColor({1, 1, 1, 0});
    Run(*t, textTweens, 0);
  }
  if (ui::Image* i = image_.Get()) {
    i->SetColor({1, 1, 1, 0});
    Run(*i, imageTweens, 0);
  }
}

}  // namespace field
