/*
 * Recomputes each frame whether an advertisement button is covered and what its text says. Update
 * passes the server time to Cover, which reads the start that Ads saved in ad_Time and sets
 * remaining_; the countdown then steps on that value and the text follows it.
 */
#include "shop/ads/Ads_Timer.h"

#include "core/save/Database.h"
#include "core/terms/LocTerms.h"
#include "core/time/TimeServer.h"
#include "platform/engine/Object.h"
#include "platform/ui/Text.h"

namespace shop {

engine::DateTime Ads_Timer::Now() const {
  if (serverTime) return serverTime();
  core::TimeServer* time = core::TimeServer::Instance();
  return time ? time->ServerTime() : engine::DateTime{};
}

void Ads_Timer::Show(bool shown) {
  if (engine::Object* p = panel.Get()) p->SetActive(shown);
}

// A saved cooldown start that does not read as a time starts it now, and is saved so.
void Ads_Timer::Cover(const engine::DateTime& now) {
  core::Database* db = core::Database::Instance();
  if (!db || adNum < 0 || adNum > 1) return;
  const size_t i = static_cast<size_t>(adNum);
  // A year of 2000 or earlier counts as no server time yet, so the saved start is left untouched.
  if (now.year <= 2000) {
    Show(true);
    return;
  }
  std::string& saved = db->ad_Time[i];
  if (saved.empty()) {
    Show(db->ad_Count[i] >= count);
    return;
  }
  std::optional<engine::DateTime> start = engine::ParseTime(saved);
  if (!start) {
    saved = engine::FormatTime(now);
    db->Save();
    start = now;
  }
  // With coolTime 10, a start at 12:00:00 ends at 12:10:00; that second is still covered, and
  // 12:10:01 clears the start, leaving the next frame to decide by the day's count.
  const int64_t end = engine::ToUnixSeconds(*start) + int64_t{coolTime} * 60;
  if (end < engine::ToUnixSeconds(now)) {
    saved.clear();
    db->Save();
  } else {
    Show(true);
  }
  remaining_ = end - engine::ToUnixSeconds(now);
}

void Ads_Timer::Update() {
  core::Database* db = core::Database::Instance();
  if (!db) return;
  Cover(Now());
  countdown_.Step(remaining_, time().deltaTime);
  ui::Text* t = text.Get();
  if (!t) return;
  const int64_t left = countdown_.Left();
  if (left > 0)
    t->text = Countdown::MinutesText(left);
  else
    t->text = db->ad_Count[static_cast<size_t>(adNum)] < count
                  ? core::LocTerms::Shop::shop_AdLoading()
                  : core::LocTerms::Shop::shop_SoldOut();
}

}  // namespace shop
