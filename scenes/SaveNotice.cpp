#include "scenes/SaveNotice.h"

#include "core/save/Database.h"
#include "core/screens/PanelManager.h"
#include "core/screens/SortOrder.h"
#include "core/terms/ScreenTerms.h"
#include "core/terms/TermKeys.h"
#include "platform/engine/Object.h"
#include "platform/loc/Localization.h"
#include "platform/ui/Text.h"
#include "scenes/OnlinePanels.h"

namespace scenes {
namespace {

constexpr const char* kMessageKey = "etc_SaveFailed";

void ShowPanel(const engine::Ref<engine::Object>& panel) {
  engine::Object* p = panel.Get();
  if (!p) return;
  // The text is asked for when shown, so that it follows the language of the moment.
  if (engine::Object* message = p->FindChild("Message"))
    if (auto* text = message->GetComponent<ui::Text>())
      text->SetText(loc::Localization::Translate(core::TermKeys::Message(kMessageKey)));
  p->SetActive(true);
}

}  // namespace

void InstallSaveNotice(engine::Object& root, core::Database& db) {
  OnlinePanels panels(root, "SavePanels", core::SortOrder::kSaveNotice);
  auto panel = std::make_shared<engine::Ref<engine::Object>>();
  auto retry = [panel, self = db.ref<core::Database>()] {
    core::Database* database = self.Get();
    if (engine::Object* p = panel->Get()) p->SetActive(false);
    if (!database) return;
    database->Save();
    // Still failing: the run of failures was told already, so the panel comes back here.
    if (!database->saveError.empty()) ShowPanel(*panel);
  };
  *panel = panels.Make("saveFailedPanel", nullptr,
                       {{"Retry", core::ScreenTerms::Button::button_Retry, retry}});
  db.onSaveFailed = [panel] {
    if (core::PanelManager* messages = core::PanelManager::Instance()) {
      messages->Panel(kMessageKey);
      return;
    }
    ShowPanel(*panel);
  };
}

}  // namespace scenes
