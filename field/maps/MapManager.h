#pragma once

#include <string>

#include "platform/engine/Ref.h"
#include "platform/engine/Singleton.h"

namespace field {

class Map;

// The single place that decides which map scene loads next and where the character
// arrives in it: every travel goes through Transport. It lives on the kept interface
// object, so the target survives the scene change and the new map reads it.
class MapManager : public engine::Singleton<MapManager> {
 public:
  static constexpr float kArrivalOffset = 0.8f;  // beside the arrival portal

  // Templates set on the scene object: the player character, the pet, the map
  // camera and the background layers.
  static constexpr const char* kPlayerTemplate = "Player/Player";
  static constexpr const char* kPetTemplate = "Pet/Pet";
  static constexpr const char* kCameraTemplate = "Camera/Main Camera";
  static constexpr const char* kBackgroundTemplate = "Background/Background";
  std::string player_f = kPlayerTemplate;
  std::string pet_f = kPetTemplate;
  std::string mapCamera_f = kCameraTemplate;
  std::string background_f = kBackgroundTemplate;

  int Target_Map() const { return targetMap_; }
  void SetTarget_Map(int map) { targetMap_ = map; }
  int Target_Portal() const { return targetPortal_; }
  void SetTarget_Portal(int portal) { targetPortal_ = portal; }
  float Wall_Left() const { return wallLeft_; }
  float Wall_Right() const { return wallRight_; }
  float Wall_Up() const { return wallUp_; }
  float Wall_Down() const { return wallDown_; }
  void SetWalls(float left, float right, float up, float down);

  // The message when a travel is refused because its map cannot be loaded.
  static constexpr const char* kMapFaultMessage = "etc_MapBroken";

  // Travel: map 0 is the current slot's saved map; portal 0 the spawn point. A map
  // that cannot be loaded is not travelled to: the player is told, the character
  // stays and the saved map keeps its value. False when refused.
  bool Transport(int map, int portal);
  // Whether the map can be entered; when not, the player is told (for the callers
  // that check before they spend anything).
  bool CanEnter(int map);
  // The scene the loading screen loads: "Map" + the target in five digits, the
  // target taken from the save when there is none yet.
  std::string MapLoad();
  bool EventMap() const;
  // Whether a travel the player asks for (a teleport of the world map, the story, a
  // dungeon or a mine) may start now: the character is not dead, no map change is
  // under way (from a Transport until the next map is set up) and no fade runs. Taps
  // that come while one map change runs start no second one, and pay nothing.
  bool MayTravel() const;
  // From a Transport until the next map is set up: Target_Map names the map to come,
  // not the one loaded.
  bool Travelling() const { return travelling_; }
  // Populates a freshly loaded map scene; called by its Map.
  void MapSetting(Map& map);

  // The character made by the last MapSetting; empty once its scene has gone.
  engine::Object* player() const { return player_.Get(); }

 private:
  static int SavedMap();
  void ShowStatus(Map& map, const std::string& name);
  void PlaceCharacter(Map& map);

  int targetMap_ = 0;
  int targetPortal_ = 0;
  bool travelling_ = false;
  float wallLeft_ = 0, wallRight_ = 0, wallUp_ = 0, wallDown_ = 0;
  engine::Ref<engine::Object> player_;
};

}  // namespace field
