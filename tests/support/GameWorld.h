#pragma once

#include <memory>
#include <string>

#include "platform/audio/NullAudio.h"
#include "platform/engine/HeadlessRunner.h"
#include "platform/engine/Object.h"
#include "platform/loc/Localization.h"
#include "platform/storage/MemoryPreferences.h"
#include "platform/ui/Text.h"

namespace testing_support {

// A headless world with the localisation manager on a small term table, a null
// sound output and preferences in memory, for the core and field components.
struct GameWorld {
  static constexpr const char* kTerms =
      "key,English,Korean\n"
      "Message/message_success_Buy,Bought,구매\n"
      "Message/message_etc_EntranceLv,Level,레벨\n"
      "Message/message_content_Boss,Boss,보스\n"
      "Info/info_welcome,Welcome,환영\n"
      "Info/info_coin,Coins,코인\n"
      "Info/info_item,Got,획득\n"
      "Item/item_1011000_Name,Wooden Sword,나무 검\n"
      "Tip/tip_0,Tip zero,팁 0\nTip/tip_1,Tip one,팁 1\nTip/tip_2,Tip two,팁 2\n"
      "Tip/tip_3,Tip three,팁 3\n"
      "Map/map_00113,Beginner's Meadow,초보자의 초원\n";

  engine::HeadlessRunner runner;
  std::shared_ptr<audio::NullAudio> audio = std::make_shared<audio::NullAudio>();
  std::shared_ptr<storage::MemoryPreferences> prefs =
      std::make_shared<storage::MemoryPreferences>();
  loc::Localization* loc = nullptr;

  GameWorld() {
    engine::Object* root = world().CreateObject("Loc");
    world().KeepAcrossLoads(root);
    loc = root->AddComponent<loc::Localization>();
    loc->SetTable(std::make_shared<const loc::TermTable>(loc::TermTable::FromText(kTerms)));
  }

  engine::World& world() { return runner.world(); }
  void Step(int frames = 1) { runner.Step(frames); }
  // Steps whole frames of 1/60 s for about this many seconds of real time.
  void Seconds(double s) { runner.Step(static_cast<int>(s * 60 + 0.5)); }

  // An object whose first child's first child is a text widget, like a message panel.
  engine::Object* Panel(const std::string& name, engine::Object* parent = nullptr) {
    engine::Object* panel = world().CreateObject(name, parent);
    engine::Object* frame = world().CreateObject("Frame", panel);
    world().CreateObject("Text", frame)->AddComponent<ui::Text>();
    return panel;
  }
  static ui::Text* PanelText(engine::Object* panel) {
    return panel->children()[0]->children()[0]->GetComponent<ui::Text>();
  }
};

}  // namespace testing_support
