/*
 * Shows a modal cover in place of a rewarded advertisement and reports its course through the
 * handlers given at load. Load marks a placement ready; Show uses that up and builds the canvas; a
 * clock component on the canvas counts down and reports the reward; Close destroys the canvas and
 * reports the close. One cover can be up at a time, and showing_ remembers whose handlers Close
 * must call.
 */
#include "platform/services/DesktopAdCover.h"

#include <cmath>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/World.h"
#include "platform/loc/Localization.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/WidgetFactory.h"

namespace services {
namespace {

std::string WithSeconds(const std::string& term, int seconds) {
  std::string text = loc::Localization::Translate(term);
  const size_t at = text.find("{0}");
  // Replaces the first "{0}" only, 3 being its length; a term without one is shown as it is.
  if (at != std::string::npos) text.replace(at, 3, std::to_string(seconds));
  return text;
}

// Counts the cover's real seconds down and reports the reward once, at 0.
class CoverClock : public engine::Component {
 public:
  double left = 0;
  std::function<void()> earned;
  engine::Ref<ui::Text> text;
  std::string countdownTerm;
  std::string doneTerm;

  void Update() override {
    // An empty earned means the reward has been reported, so the clock stands still.
    if (!earned) return;
    left -= time().unscaledDeltaTime;
    ui::Text* t = text.Get();
    if (left > 0) {
      // Rounded up, so 4.2 shows 5 and 0.1 shows 1; 0 is not shown while time is left.
      if (t) t->text = WithSeconds(countdownTerm, static_cast<int>(std::ceil(left)));
      return;
    }
    if (t) t->text = loc::Localization::Translate(doneTerm);
    // The member is emptied before the handler runs, so a later Update cannot report the reward
    // again.
    std::exchange(earned, {})();
  }
};

}  // namespace

void DesktopAdCover::Initialize(std::function<void()> done) {
  if (done) done();
}

DesktopAdCover::Slot* DesktopAdCover::Find(int placement) {
  auto found = slots_.find(placement);
  return found == slots_.end() ? nullptr : &found->second;
}

void DesktopAdCover::Load(int placement, const std::string&, Handlers handlers) {
  // Loading a placement again replaces its handlers, and a new placement gets its slot here.
  Slot& slot = slots_[placement];
  slot.loaded = true;
  slot.handlers = std::move(handlers);
  if (slot.handlers.loaded) slot.handlers.loaded();
}

bool DesktopAdCover::Loaded(int placement) const {
  auto found = slots_.find(placement);
  return found != slots_.end() && found->second.loaded;
}

void DesktopAdCover::Show(int placement) {
  Slot* slot = Find(placement);
  engine::World* world = engine::World::Current();
  // A cover already up refuses the new one too. A placement that was never loaded has no handlers,
  // so its refusal is silent.
  if (!slot || !slot->loaded || cover_ || !world) {
    if (slot && slot->handlers.failedToShow) slot->handlers.failedToShow("not ready");
    return;
  }
  slot->loaded = false;  // each advertisement is shown once
  showing_ = placement;
  engine::Object* canvas =
      ui::CreateCanvas(*world, "AdCover", ui::RenderMode::ScreenOverlay, kSortingOrder);
  canvas->GetComponent<ui::Canvas>()->modal = true;
  cover_ = canvas->ref();
  ui::Image* panel =
      ui::CreateImage(canvas, "Panel", {}, {1280, 720}, engine::Color{0.05f, 0.05f, 0.07f, 0.97f});
  engine::Object* p = &panel->object();
  ui::Text* title = ui::CreateText(p, "Title", loc::Localization::Translate(texts_.title), {0, 120},
                                   {1000, 60}, 34);
  (void)title;
  ui::Text* count = ui::CreateText(
      p, "Countdown", WithSeconds(texts_.countdown, static_cast<int>(std::ceil(seconds_))), {0, 20},
      {1000, 60}, 30);
  ui::Button* close =
      ui::CreateButton(p, "Close", "", {0, -120}, {250, 60}, engine::Color{0.45f, 0.47f, 0.52f, 1});
  close->object().GetComponentInChildren<ui::Text>()->text =
      loc::Localization::Translate(texts_.close);
  close->onClick.AddListener([weak = weak_from_this()] {
    if (auto self = weak.lock()) self->Close();
  });
  auto* clock = canvas->AddComponent<CoverClock>();
  clock->left = seconds_;
  clock->text = count->ref<ui::Text>();
  clock->countdownTerm = texts_.countdown;
  clock->doneTerm = texts_.done;
  // An empty function would stop the clock at its first Update, so a missing handler becomes one
  // that does nothing and the countdown still runs.
  clock->earned = slot->handlers.earned ? slot->handlers.earned : [] {};
  if (slot->handlers.opening) slot->handlers.opening();
}

void DesktopAdCover::Close() {
  engine::Object* cover = cover_.Get();
  if (!cover) return;
  cover->world().Destroy(cover);
  // Cover and placement are cleared before closed is called, so a Show made from the handler does
  // not find this cover in its way.
  cover_ = {};
  Slot* slot = Find(showing_);
  showing_ = -1;
  if (slot && slot->handlers.closed) slot->handlers.closed();
}

}  // namespace services
