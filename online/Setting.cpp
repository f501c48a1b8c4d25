/*
 * Drives the account part of the settings window: Open looks up what the scene left unset and
 * shows the id, Update keeps the guest offer in step with the account, and the button handlers do
 * the rest. CloudSave passes a row of checks before it hands over to Online_Cloud, and each check
 * either shows a message or ends the attempt quietly. A missing component turns its action into
 * nothing.
 */
#include "online/Setting.h"

#include "core/OutsideLinks.h"
#include "core/SystemManager.h"
#include "core/save/Database.h"
#include "core/screens/PanelManager.h"
#include "core/time/TimeCheck.h"
#include "core/time/TimeRules.h"
#include "core/time/TimeServer.h"
#include "online/Online_Auth.h"
#include "online/Online_Auth_iOS.h"
#include "online/Online_Cloud.h"
#include "online/Panels.h"
#include "online/StartupRead.h"
#include "online/lounge/ILoungeLink.h"
#include "online/lounge/LoungeLink.h"
#include "platform/engine/Object.h"
#include "platform/loc/Localization.h"
#include "platform/services/Device.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Text.h"

namespace online {
namespace {

template <class T>
void FindUnderSystem(engine::Ref<T>& ref) {
  if (ref) return;
  if (core::SystemManager* system = core::SystemManager::Instance())
    if (T* found = system->object().GetComponentInChildren<T>(true)) ref = found->template ref<T>();
}

void Message(const char* key) {
  if (auto* panels = core::PanelManager::Instance()) panels->Panel(key);
}

}  // namespace

void Setting::Find() {
  FindUnderSystem(timeCheck);
  FindAuthUnderSystem(auth);
  FindUnderSystem(cloud);
}

void Setting::Start() {
  Find();
  ShowUid();
  const loc::Localization* localization = loc::Localization::Instance();
  // This goes by the game's language, read once at the start; a missing localization hides the
  // button as well.
  if (engine::Object* button = lounge.Get())
    button->SetActive(localization && localization->currentLanguage() == "Korean");
}

void Setting::ShowUid() {
  // The id comes from outside: it shows as it is, never read as markup.
  if (ui::Text* text = uid.Get()) text->SetText(ui::EscapeRichText(auth ? auth->uid : ""));
}

void Setting::Update() {
  const Online_Auth* a = auth.Get();
  if (engine::Object* panel = accountConnectPanel.Get()) {
    const bool guest = a && a->guest;
    // The panel is touched only when its state differs, since this runs every frame. Without an
    // account it is hidden.
    if (panel->activeSelf() != guest) panel->SetActive(guest);
  }
}

void Setting::Open() {
  Find();
  ShowUid();
  if (auto* canvas = object().GetComponent<ui::Canvas>()) canvas->SetEnabled(true);
}

void Setting::Close() {
  // A confirmation left open would greet the player the next time.
  Hide(cloudSave);
  if (auto* canvas = object().GetComponent<ui::Canvas>()) canvas->SetEnabled(false);
}

void Setting::UidCopy() {
  const ui::Text* text = uid.Get();
  services::Device* device = core::OutsideLinks::RunDevice();
  // Undoes the escaping of ShowUid, so that the clipboard gets the id and not its markup.
  if (text && device) device->SetClipboard(ui::StripRichText(text->text));
}

void Setting::AccountConnect() {
  Online_Auth* a = auth.Get();
  if (!a || !a->guest || connectRequested) return;
  connectRequested = true;
  // The account's own reference comes first; the component beside it on the same object is the
  // fallback.
  Online_Auth_iOS* ios = a->online_Auth_iOS.Get();
  if (!ios) ios = a->object().GetComponent<Online_Auth_iOS>();
  if (ios) ios->ActiveGameCenter(true);
}

void Setting::CloudSaveOpen() {
  Show(cloudSave);
}

void Setting::CloudSaveClose() {
  Hide(cloudSave);
}

engine::DateTime Setting::Now() const {
  if (serverTime) return serverTime();
  const core::TimeServer* time = core::TimeServer::Instance();
  return time ? time->ServerTime() : engine::DateTime{};
}

void Setting::CloudSave() {
  Find();
  const Online_Auth* a = auth.Get();
  // An account without an id (a test build's) has nowhere to keep the copy either.
  if (!a || a->guest || a->uid.empty()) {
    Message("etc_NeedAccount");
    return;
  }
  const engine::DateTime now = Now();
  core::TimeCheck* check = timeCheck.Get();
  core::Database* db = core::Database::Instance();
  if (!core::TimeRules::IsValid(now) || !check || !db) return;
  // The bound is inclusive: level 29 is turned away, level 30 passes.
  if (db->slot->lv < kCloudLevel) {
    Message("notEnough_Level");
    return;
  }
  // CloudCheck has to run before cloudSave is read, because the flag is taken as its answer for
  // this moment.
  check->CloudCheck(now);
  if (!check->cloudSave) {
    Message("etc_Cloud_CoolTime");
    return;
  }
  if (Online_Cloud* c = cloud.Get()) c->DataSave();
}

void Setting::Lounge() {
  // The same link the menu's community button opens.
  if (ILoungeLink* link = LoungeLink::GetLink()) link->executeHomeBanner();
}

}  // namespace online
