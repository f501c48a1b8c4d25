#pragma once

#include <string>
#include <vector>

#include "field/maps/MapFile.h"
#include "platform/engine/Math.h"

namespace engine {
class World;
}

namespace testing_support {

// A map described in a test, built by the same reading and the same scene builder as
// the shipped map files: the description becomes the text of a map file, MapFile reads
// it and the map scene's builder makes its objects (ground and platforms on physics
// layer 8, the bounds the walls come from, the spawn, portals and monsters).
// Units are world units, y up from the map's bottom edge.
struct MapSpec {
  // A flat edge from `left` to `right` at `height`.
  struct Edge {
    float left = 0, right = 0, height = 0;
  };
  struct PortalPlace {
    int id = 0;
    engine::Vec2 position;
    int targetMap = 0, targetPortal = 0, level = 0;
    bool flip = false;
  };
  struct MonsterPlace {
    int monster = 0;
    engine::Vec2 position;
  };

  // A field map of region 9, which no shipped map uses: a test map never hides one.
  static constexpr int kTestMapId = 901;

  int id = kTestMapId;
  float width = 20, height = 12;  // the bounds, from (0, 0)
  engine::Vec2 spawn{2, 2};
  std::vector<Edge> ground, platforms;
  std::vector<PortalPlace> portals;
  std::vector<MonsterPlace> monsters;
  std::string music = "BGM/region_1";

  MapSpec& Id(int mapId);
  MapSpec& Bounds(float w, float h);
  MapSpec& Spawn(float x, float y);
  MapSpec& Ground(float left, float right, float atHeight);
  MapSpec& Platform(float left, float right, float atHeight);
  MapSpec& Portal(const PortalPlace& portal);
  MapSpec& Monster(int monster, float x, float y);

  // "Map" + the id in five digits, as MapRules names the scene.
  std::string SceneName() const;
};

// The text of the map file the description stands for.
std::string MapFileText(const MapSpec& spec);
// That text read as the game reads a map file.
field::MapFile ReadMap(const MapSpec& spec);
// Registers the map's scene in the world; loading the scene builds the map.
void RegisterMap(engine::World& world, const MapSpec& spec);

}  // namespace testing_support
