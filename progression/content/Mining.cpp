/*
 * Runs a window whose panels preview drops and whose buttons send the player to a map. Enter turns
 * the request away on an event map, for a dead player or for bad text, and otherwise stores the
 * map id in targetMap_. ContentEnter then closes the window and asks for the transport; it takes
 * no argument, so targetMap_ must be set before it runs.
 */
#include "progression/content/Mining.h"

#include <charconv>
#include <string>

#include "core/ProblemLog.h"
#include "core/screens/FadeInOut.h"
#include "core/screens/PanelManager.h"
#include "field/maps/MapManager.h"
#include "field/player/Player.h"
#include "platform/engine/DebugLog.h"
#include "platform/engine/Object.h"
#include "platform/engine/World.h"
#include "platform/ui/Canvas.h"
#include "progression/content/DropPreview.h"

namespace progression {

void Mining::Start() {
  Preview();
}

void Mining::Preview() {
  for (size_t i = 0; i < content.size(); ++i)
    if (engine::Object* panel = content[i].Get()) ShowDropPreview(*panel, PreviewMonster(i));
}

void Mining::Update() {
  // The search by name runs only while no player is held, and not in the loading scene.
  if (player_ || world().ActiveSceneName() == core::FadeInOut::kLoadingScene) return;
  if (engine::Object* p = world().Find(field::Player::kObjectName)) player_ = p->ref();
}

void Mining::Open() {
  if (auto* canvas = object().GetComponent<ui::Canvas>()) canvas->SetEnabled(true);
  // The drop table is the fights' copy, read once it is there.
  Preview();
}

void Mining::Close() {
  if (auto* canvas = object().GetComponent<ui::Canvas>()) canvas->SetEnabled(false);
}

bool Mining::PlayerDead() const {
  // Enter may come before Update has found the player, hence the second search. A player that
  // cannot be found counts as alive.
  const engine::Object* p = player_ ? player_.Get() : world().Find(field::Player::kObjectName);
  const field::Player* player = p ? p->GetComponent<field::Player>() : nullptr;
  return player && player->die;
}

void Mining::Enter(std::string_view map) {
  const field::MapManager* maps = field::MapManager::Instance();
  const bool eventMap = maps && maps->EventMap();
  if (eventMap) {
    if (auto* panels = core::PanelManager::Instance()) panels->Panel("content_CantGo");
    return;
  }
  if (PlayerDead()) return;
  int id = 0;
  const char* end = map.data() + map.size();
  auto [at, ec] = std::from_chars(map.data(), end, id);
  // from_chars stops at the first character it cannot use and still reports success, so "12a"
  // would pass as 12 without the test against end. A number too large for an int is caught by ec.
  if (map.empty() || ec != std::errc() || at != end) {
    core::LogProblem("mine", "the mine's map \"" + std::string(map) + "\" is not a decimal number");
    return;
  }
  targetMap_ = id;
  ContentEnter();
}

void Mining::ContentEnter() {
  Close();
  if (field::MapManager* maps = field::MapManager::Instance()) maps->Transport(targetMap_, 0);
}

}  // namespace progression
