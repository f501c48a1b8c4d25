#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Math.h"

namespace field {

// One object of a map file, named for reports: "object 7 \"Portal_2\"".
struct MapObjectRef {
  int objectId = 0;
  std::string name;
  std::string Describe() const;
};

struct MapSegment {
  MapObjectRef object;
  bool platform = false;             // "Platform"; otherwise "Ground"
  std::vector<engine::Vec2> points;  // world units
};

struct MapPortalPlace {
  MapObjectRef object;
  int id = 0;
  int targetMap = 0;
  int targetPortal = 0;
  int level = 0;
  bool flip = false;  // the sprite is mirrored: arrivals stand to its right
  engine::Vec2 position;
};

struct MapMonsterPlace {
  MapObjectRef object;
  int monster = 0;
  engine::Vec2 position;
  bool respawn = true;  // "respawn": revives 7 s after its fade-out; absent is true
};

struct MapNpcPlace {
  MapObjectRef object;  // the name selects the service: "Potion", "Craft", "Teleport"
  std::string talk;     // the bubble's term; empty for none
  engine::Vec2 position;
};

// A map as its Tiled JSON file gives it, in world units (100 pixels a unit, y up
// from the map's bottom edge). Reading never throws: a fault is written to
// `errors` with the file and the object named, and the rest is still read.
struct MapFile {
  // Caps far above every shipped map (at most 3000 pixels wide and lines of two
  // points): each side of a map and every coordinate in pixels, and the points of
  // one ground or platform line.
  static constexpr int64_t kMaxSidePixels = 100000;
  static constexpr size_t kMaxPointsPerLine = 1000;

  std::string origin;  // the file name, for reports
  int mapId = 0;
  std::string music, sky, background;
  // "dungeon": a daily dungeon's map, with the clear test and the timer; absent is false.
  bool dungeon = false;
  engine::Vec2 boundsCentre, boundsSize;  // the "mapsize" box
  bool hasBounds = false;
  bool hasSpawn = false;
  engine::Vec2 spawn;
  std::vector<MapSegment> segments;
  std::vector<MapPortalPlace> portals;
  std::vector<MapMonsterPlace> monsters;
  std::vector<MapNpcPlace> npcs;
  std::vector<std::string> errors;

  bool ok() const { return errors.empty(); }

  static MapFile Parse(std::string_view json, std::string origin);
  static MapFile Read(const std::filesystem::path& file);

  // The maps folder of the game's content, and the file of a map id there ("Map00101.tmj").
  static std::filesystem::path Folder();
  static std::filesystem::path PathOf(int mapId, const std::filesystem::path& folder = Folder());
};

}  // namespace field
