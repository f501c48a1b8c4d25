/*
 * Turns a map description into the JSON text of a map file and reads it back through the game's
 * own parser. The chained setters fill the description, Writer converts it to pixels with y
 * pointing down, ReadMap parses the text, and RegisterMap hands the parsed map to the scene
 * registration.
 */
#include "tests/support/MapBuilder.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "field/maps/MapRules.h"
#include "platform/engine/World.h"
#include "scenes/GameScenes.h"

namespace testing_support {
namespace {

using Json = nlohmann::json;

// One pixel a tile keeps every position exact: the reader scales by 100 pixels a unit.
constexpr double kPixelsPerUnit = 100;

// Rounding removes float noise: 0.8f times 100 is slightly above 80 and becomes exactly 80.
double Px(float units) {
  return std::round(units * kPixelsPerUnit);
}

class Writer {
 public:
  explicit Writer(const MapSpec& spec) : spec_(spec), heightPx_(Px(spec.height)) {}

  Json Run() {
    Json doc = {{"type", "map"},
                {"orientation", "orthogonal"},
                {"width", Px(spec_.width)},
                {"height", heightPx_},
                {"tilewidth", 1},
                {"tileheight", 1}};
    doc["properties"] = {Property("mapId", "int", spec_.id),
                         Property("music", "string", spec_.music),
                         Property("sky", "string", "Background/sky_1"),
                         Property("background", "string", "Background/bg_1")};
    // Braced elements are evaluated left to right, so object ids run on across the layers: with
    // two ground edges, the bounds get 1, the edges 2 and 3, the spawn 4.
    doc["layers"] = {Layer("Bounds", {Bounds()}), Layer("Ground", Edges()),
                     Layer("Portal", Portals()), Layer("Monsters", Monsters()),
                     Layer("NPCs", Json::array())};
    return doc;
  }

 private:
  static Json Property(const char* name, const char* type, Json value) {
    return {{"name", name}, {"type", type}, {"value", std::move(value)}};
  }
  static Json Layer(const char* name, Json objects) {
    return {{"name", name}, {"type", "objectgroup"}, {"objects", std::move(objects)}};
  }
  // File y runs down from the top edge, so it is flipped against the map height: at height 12, a y
  // of 2 becomes 1200 - 200 = 1000.
  Json Object(const std::string& name, engine::Vec2 at) {
    return {{"id", ++nextId_}, {"name", name}, {"x", Px(at.x)}, {"y", heightPx_ - Px(at.y)}};
  }

  // Anchored at the top left corner, which flips to y 0, because the rectangle extends downward.
  Json Bounds() {
    Json o = Object("mapsize", {0, spec_.height});
    o["width"] = Px(spec_.width);
    o["height"] = heightPx_;
    return o;
  }
  Json Edges() {
    Json out = Json::array();
    auto add = [&](const MapSpec::Edge& e, const char* name) {
      Json o = Object(name, {e.left, e.height});
      // Points are relative to the object. Subtracting rounded ends keeps the right end on its own
      // pixel: 0.004 to 1.008 gives 101 - 0 = 101, where rounding the difference would give 100.
      o["polyline"] = {{{"x", 0}, {"y", 0}}, {{"x", Px(e.right) - Px(e.left)}, {"y", 0}}};
      out.push_back(std::move(o));
    };
    for (const auto& e : spec_.ground) add(e, "Ground");
    for (const auto& e : spec_.platforms) add(e, "Platform");
    return out;
  }
  Json Portals() {
    Json out = Json::array({Object("Spawn", spec_.spawn)});
    for (const auto& p : spec_.portals) {
      Json o = Object("Portal_" + std::to_string(p.id), p.position);
      o["properties"] = {Property("id", "int", p.id), Property("targetMap", "int", p.targetMap),
                         Property("targetPortal", "int", p.targetPortal),
                         Property("level", "int", p.level), Property("flip", "bool", p.flip)};
      out.push_back(std::move(o));
    }
    return out;
  }
  Json Monsters() {
    Json out = Json::array();
    for (const auto& m : spec_.monsters) {
      Json o = Object("Monster_" + std::to_string(m.monster), m.position);
      o["properties"] = {Property("monster", "int", m.monster)};
      out.push_back(std::move(o));
    }
    return out;
  }

  // Held by reference, so the description must outlive the Writer; MapFileText uses it within one
  // expression.
  const MapSpec& spec_;
  double heightPx_;
  int nextId_ = 0;
};

}  // namespace

MapSpec& MapSpec::Id(int mapId) {
  id = mapId;
  return *this;
}
MapSpec& MapSpec::Bounds(float w, float h) {
  width = w;
  height = h;
  return *this;
}
MapSpec& MapSpec::Spawn(float x, float y) {
  spawn = {x, y};
  return *this;
}
// Adds an edge on each call, as Platform, Portal and Monster add entries, whereas Id, Bounds and
// Spawn replace the earlier value.
MapSpec& MapSpec::Ground(float left, float right, float atHeight) {
  ground.push_back({left, right, atHeight});
  return *this;
}
MapSpec& MapSpec::Platform(float left, float right, float atHeight) {
  platforms.push_back({left, right, atHeight});
  return *this;
}
MapSpec& MapSpec::Portal(const PortalPlace& portal) {
  portals.push_back(portal);
  return *this;
}
MapSpec& MapSpec::Monster(int monster, float x, float y) {
  monsters.push_back({monster, {x, y}});
  return *this;
}

std::string MapSpec::SceneName() const {
  return field::MapRules::SceneName(id);
}

std::string MapFileText(const MapSpec& spec) {
  return Writer(spec).Run().dump();
}

field::MapFile ReadMap(const MapSpec& spec) {
  return field::MapFile::Parse(MapFileText(spec), spec.SceneName() + ".tmj");
}

void RegisterMap(engine::World& world, const MapSpec& spec) {
  // The text is parsed once, here; the builder returns a copy of the captured file, so later
  // changes to the description do not reach the scene.
  scenes::RegisterMapScene(world, spec.id, [file = ReadMap(spec)] { return file; });
}

}  // namespace testing_support
