/*
 * Runs one limited offer from a poll made every 0.1 seconds of game time. Poll asks Live whether
 * the offer may run; if so, UpdateOfferTime loads or starts the saved window and a delayed
 * ShowOffer opens the package window, and if not, HideOffer takes it all down. The state is live_
 * (the last poll's answer), shown_ (the offer has been announced) and expired_, which once set
 * keeps Live false. Between polls the countdown steps each frame and WriteTexts copies it to the
 * tab, the popup and the icon.
 */
#include "shop/Package_Timer.h"

#include "core/save/Database.h"
#include "core/save/Purchases.h"
#include "core/time/TimeServer.h"
#include "platform/engine/Object.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "shop/Package.h"
#include "shop/Package_Tab.h"

namespace shop {
namespace {

// A null object or an index past the end gives null, so calls can be nested without a test at each
// level.
engine::Object* Child(const engine::Object* o, size_t index) {
  if (!o || index >= o->children().size()) return nullptr;
  return o->children()[index].get();
}

bool CanvasShown(const engine::Object* o) {
  const auto* canvas = o ? o->GetComponent<ui::Canvas>() : nullptr;
  return canvas && canvas->enabled() && o->activeInHierarchy();
}

core::Tab* Strip() {
  Package* package = Package::Instance();
  return package ? package->tab.Get() : nullptr;
}

}  // namespace

void Package_Timer::Start() {
  if (core::Tab* strip = Strip()) {
    // A num below kFirst wraps to a huge index and fails the size test, which leaves tabButton_
    // empty.
    const size_t i = static_cast<size_t>(num - Package::kFirst);
    if (i < strip->tab.size()) tabButton_ = strip->tab[i];
  }
}

engine::DateTime Package_Timer::Now() const {
  if (serverTime) return serverTime();
  core::TimeServer* time = core::TimeServer::Instance();
  return time ? time->ServerTime() : engine::DateTime{};
}

bool Package_Timer::Live(const engine::DateTime& now) const {
  core::Database* db = core::Database::Instance();
  // A year up to 2000 counts as no known time, so no offer goes live before the server time is
  // there.
  if (!db || now.year <= 2000 || core::Purchases::Has(*db, num) || expired_) return false;
  const int level = db->slot ? db->slot->lv : 0;
  // kMaxLevel itself is excluded: with minLevel 10, levels 10 to 59 pass.
  if (level < minLevel || level >= kMaxLevel) return false;
  if (achieve == 0) return true;
  for (const auto& a : db->achieve)
    if (a.id == achieve) return a.count >= achieveCount;
  return false;
}

void Package_Timer::Update() {
  pollIn_ -= time().deltaTime;
  if (pollIn_ <= 0) {
    pollIn_ = kPollSeconds;
    Poll();
  }
  if (showIn_ >= 0) {
    showIn_ -= time().deltaTime;
    if (showIn_ < 0) ShowOffer();
  }
  countdown_.Step(remaining_, time().unscaledDeltaTime);
  WriteTexts();
}

void Package_Timer::Poll() {
  const engine::DateTime now = Now();
  live_ = Live(now);
  if (live_) {
    UpdateOfferTime(now);
    // shown_ is set when the delay starts, so later polls do not restart it; expired_ is tested
    // again because UpdateOfferTime may have set it just now.
    if (!shown_ && !expired_) {
      shown_ = true;
      showIn_ = kShowDelay;
    }
    return;
  }
  HideOffer();
}

void Package_Timer::ShowOffer() {
  if (!live_) return;
  if (engine::Object* t = tabButton_.Get()) t->SetActive(true);
  if (engine::Object* i = icon.Get()) i->SetActive(true);
  if (Package* package = Package::Instance()) package->Open();
  if (core::Tab* strip = Strip()) strip->First();
}

void Package_Timer::HideOffer() {
  showIn_ = -1;
  if (engine::Object* t = tabButton_.Get()) t->SetActive(false);
  if (auto* canvas = popup.Get() ? popup->GetComponent<ui::Canvas>() : nullptr)
    canvas->SetEnabled(false);
  if (engine::Object* i = icon.Get()) i->SetActive(false);
  // HideOffer runs on each poll while the offer is not live; this test limits the call on the
  // strip to the change from shown to hidden.
  if (shown_) {
    shown_ = false;
    if (core::Tab* strip = Strip()) strip->First();
  }
}

// A saved start that does not read as a time starts the offer now, and is saved so.
void Package_Timer::UpdateOfferTime(const engine::DateTime& now) {
  core::Database* db = core::Database::Instance();
  if (!db || now.year <= 2000) return;
  std::string& saved = db->limit_Time[static_cast<size_t>(num - Package::kFirst)];
  if (!saved.empty()) {
    std::optional<engine::DateTime> start = engine::ParseTime(saved);
    if (!start) {
      saved = engine::FormatTime(now);
      db->Save();
      start = now;
    }
    offerStart_ = *start;
    // A coolTime of 1440 makes a window of 86400 seconds. At exactly that age remaining_ is 0 and
    // the offer still runs; a second later it is expired, and the next poll hides it.
    if (engine::ToUnixSeconds(offerStart_) + int64_t{coolTime} * 60 < engine::ToUnixSeconds(now))
      expired_ = true;
  } else if (!clicked_) {
    saved = engine::FormatTime(now);
    db->Save();
    offerStart_ = now;
  }
  remaining_ =
      engine::ToUnixSeconds(offerStart_) + int64_t{coolTime} * 60 - engine::ToUnixSeconds(now);
}

ui::Text* Package_Timer::TabText() const {
  engine::Object* t = Child(tabButton_.Get(), 1);
  return t ? t->GetComponent<ui::Text>() : nullptr;
}

void Package_Timer::WriteTexts() {
  core::Database* db = core::Database::Instance();
  if (!db) return;
  const int64_t left = countdown_.Left();
  const bool notStarted = db->limit_Time[static_cast<size_t>(num - Package::kFirst)].empty();
  // Written every frame to whichever of the three is shown, but formatted only when
  // the second changes.
  const int64_t seconds = left > 0 ? left : notStarted ? int64_t{coolTime} * 60 : 0;
  // textSeconds_ starts at 0, so without the test for an empty text a first time of 0 would not be
  // formatted.
  if (seconds != textSeconds_ || text_.empty()) {
    text_ = Countdown::HoursText(seconds);
    textSeconds_ = seconds;
  }
  const std::string& text = text_;
  Package* package = Package::Instance();
  if (package && CanvasShown(&package->object()))
    if (ui::Text* t = TabText()) t->text = text;
  if (CanvasShown(popup.Get()))
    if (auto* t = Child(Child(popup.Get(), 1), 0)
                      ? Child(Child(popup.Get(), 1), 0)->GetComponent<ui::Text>()
                      : nullptr)
      t->text = text;
  if (engine::Object* i = icon.Get(); i && i->activeSelf())
    if (auto* t = i->GetComponentInChildren<ui::Text>()) t->text = text;
}

}  // namespace shop
