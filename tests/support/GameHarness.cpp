/*
 * Installs the game root over the test's audio, preferences and device, then drives it frame by
 * frame through the runner. Install registers the scenes before loading the slot screen; EnterMap
 * goes on from there, so it gives nullptr when no slot screen is present. playerObject and player
 * read the current map manager and give nullptr when there is none.
 */
#include "tests/support/GameHarness.h"

#include "core/save/SaveCipher.h"
#include "core/screens/FadeInOut.h"
#include "core/screens/PanelManager.h"
#include "core/screens/Slots.h"
#include "field/maps/MapManager.h"
#include "field/player/Player.h"
#include "items/store/ItemDatabase.h"
#include "platform/engine/Object.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Text.h"
#include "scenes/GameScenes.h"

namespace testing_support {

GameHarness::GameHarness(bool enterSlots, std::string language)
    : system(ui::InstallEventSystem(runner.world())) {
  Install(enterSlots, std::move(language), false);
}

// Sharing the preferences object of an earlier harness is what carries the save over; loadSave is
// true only on this path.
GameHarness::GameHarness(std::shared_ptr<storage::MemoryPreferences> kept)
    : prefs(std::move(kept)), system(ui::InstallEventSystem(runner.world())) {
  Install(true, "English", true);
}

void GameHarness::Install(bool enterSlots, std::string language, bool loadSave) {
  scenes::GameSessionOptions options;
  options.language = std::move(language);
  options.audio = audio;
  options.preferences = prefs;
  // The cipher inputs are the same for each harness, so a save made by one can be read by the
  // next.
  options.cipher = std::make_shared<const core::SaveCipher>(
      "a71bac61cb85a44b0b2ff4f7f57110fe",
      crypto::Bytes{0x53, 0xb0, 0x5e, 0x84, 0x1c, 0x50, 0x48, 0xf0});
  options.loadSave = loadSave;
  options.device = device;
  options.storeAddress = "https://store.example.org/quomb";
  options.loungeAddress = "https://lounge.example.org/quomb";
  options.chatInviteAddress = "https://chat.example.org/invite/quomb";
  root = scenes::InstallGameRoot(world(), options);
  scenes::RegisterGameScenes(world());
  if (enterSlots) runner.Load(scenes::kSlotsScene);
}

items::ItemDatabase& GameHarness::items() {
  return *root->GetComponent<items::ItemDatabase>();
}

engine::Object* GameHarness::EnterMap(const CharacterSpec& character) {
  auto* slots = world().FindObjectOfType<core::Slots>();
  if (!slots) return nullptr;
  runner.Step(1);  // the slot screen starts
  slots->Play(character.slot);
  // No frame is stepped between Play and Save, so the map scene reached by the steps below starts
  // from these values.
  db().slot->lv = character.level;
  db().slot->map = character.map;
  if (!character.story.empty()) db().slot->story_Main = character.story;
  db().Save();
  if (!StepUntilScene(field::MapRules::SceneName(character.map))) return nullptr;
  // Waits at most 120 frames and ignores the outcome; a missing fade counts as finished.
  runner.StepUntil(
      [] {
        const core::FadeInOut* fade = core::FadeInOut::Instance();
        return !fade || fade->Clear();
      },
      120);
  return playerObject();
}

engine::Object* GameHarness::playerObject() {
  const field::MapManager* maps = field::MapManager::Instance();
  return maps ? maps->player() : nullptr;
}

field::Player* GameHarness::player() {
  engine::Object* o = playerObject();
  return o ? o->GetComponent<field::Player>() : nullptr;
}

std::vector<std::string> GameHarness::Said(double seconds) {
  engine::Object* panel = core::PanelManager::Instance()->Panel_Message.Get();
  std::vector<std::string> seen;
  std::string last;
  for (int f = 0; f < static_cast<int>(seconds * 60); ++f) {
    runner.Step(1);
    const std::string now =
        panel->activeSelf() ? panel->children()[0]->children()[0]->GetComponent<ui::Text>()->text
                            : "";
    // Compares with the previous frame only: frames reading A, A, empty, A record A twice, since a
    // hidden panel reads as empty and resets last.
    if (now != last && !now.empty()) seen.push_back(now);
    last = now;
  }
  return seen;
}

}  // namespace testing_support
