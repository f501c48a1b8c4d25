#include "field/maps/MapFile.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "core/terms/TermKeys.h"
#include "tables/GameContent.h"

namespace field {
namespace {

using Json = nlohmann::json;

constexpr float kPixelsPerUnit = 100;

// Reads the parts of one file, collecting faults instead of stopping at the first.
class Reader {
 public:
  Reader(MapFile& map, const Json& doc) : map_(map), doc_(doc) {}

  void Run() {
    heightPx_ = doc_.value("height", 0) * doc_.value("tileheight", 0);
    if (heightPx_ <= 0) Error("the map has no height (height x tileheight)");
    ReadMapProperties();
    if (!doc_.contains("layers") || !doc_["layers"].is_array()) {
      Error("the map has no layers");
      return;
    }
    for (const Json& layer : doc_["layers"]) ReadLayer(layer);
    if (!map_.hasBounds) Error("no \"mapsize\" object in the \"Bounds\" layer");
    if (!map_.hasSpawn) Error("no \"Spawn\" object in the \"Portal\" layer");
  }

 private:
  void Error(const std::string& message) { map_.errors.push_back(map_.origin + ": " + message); }
  void Error(const MapObjectRef& o, const std::string& message) {
    Error(o.Describe() + ": " + message);
  }

  engine::Vec2 World(float xPx, float yPx) const {
    return {xPx / kPixelsPerUnit, (static_cast<float>(heightPx_) - yPx) / kPixelsPerUnit};
  }

  static const Json* Property(const Json& owner, std::string_view name) {
    if (!owner.contains("properties") || !owner["properties"].is_array()) return nullptr;
    for (const Json& p : owner["properties"])
      if (p.is_object() && p.value("name", "") == name && p.contains("value")) return &p["value"];
    return nullptr;
  }

  template <class T>
  bool Take(const Json& owner, const MapObjectRef* o, std::string_view name, T& out) {
    const Json* v = Property(owner, name);
    try {
      if (v) {
        out = v->get<T>();
        return true;
      }
    } catch (const Json::exception&) {
    }
    std::string what = "property \"" + std::string(name) + "\" is missing or of the wrong type";
    o ? Error(*o, what) : Error(what);
    return false;
  }

  void ReadMapProperties() {
    Take(doc_, nullptr, "mapId", map_.mapId);
    Take(doc_, nullptr, "music", map_.music);
    Take(doc_, nullptr, "sky", map_.sky);
    Take(doc_, nullptr, "background", map_.background);
  }

  void ReadLayer(const Json& layer) {
    if (!layer.is_object() || !layer.contains("objects") || !layer["objects"].is_array()) return;
    const std::string name = layer.value("name", "");
    for (const Json& o : layer["objects"]) {
      if (!o.is_object()) continue;
      MapObjectRef ref{o.value("id", 0), o.value("name", "")};
      if (name == "Bounds")
        ReadBounds(o, ref);
      else if (name == "Ground")
        ReadSegment(o, ref);
      else if (name == "Portal")
        ReadPortalGroup(o, ref);
      else if (name == "Monsters")
        ReadMonster(o, ref);
      else if (name == "NPCs")
        ReadNpc(o, ref);
    }
  }

  engine::Vec2 Position(const Json& o) const {
    return World(o.value("x", 0.0f), o.value("y", 0.0f));
  }

  void ReadBounds(const Json& o, const MapObjectRef& ref) {
    if (ref.name != "mapsize") return;
    const float w = o.value("width", 0.0f), h = o.value("height", 0.0f);
    if (w <= 0 || h <= 0) {
      Error(ref, "the bounds need a width and a height above 0");
      return;
    }
    const engine::Vec2 topLeft = Position(o);
    map_.boundsSize = {w / kPixelsPerUnit, h / kPixelsPerUnit};
    map_.boundsCentre = {topLeft.x + map_.boundsSize.x / 2, topLeft.y - map_.boundsSize.y / 2};
    map_.hasBounds = true;
  }

  void ReadSegment(const Json& o, const MapObjectRef& ref) {
    MapSegment s{ref, ref.name == "Platform", {}};
    if (!o.contains("polyline") || !o["polyline"].is_array() || o["polyline"].size() < 2) {
      Error(ref, "a ground or platform segment needs a polyline of two points or more");
      return;
    }
    const float x0 = o.value("x", 0.0f), y0 = o.value("y", 0.0f);
    for (const Json& p : o["polyline"])
      s.points.push_back(World(x0 + p.value("x", 0.0f), y0 + p.value("y", 0.0f)));
    map_.segments.push_back(std::move(s));
  }

  void ReadPortalGroup(const Json& o, const MapObjectRef& ref) {
    if (ref.name == "Spawn") {
      if (map_.hasSpawn) Error(ref, "a second \"Spawn\"");
      map_.spawn = Position(o);
      map_.hasSpawn = true;
      return;
    }
    if (ref.name.find("Portal") == std::string::npos) {
      Error(ref, "the \"Portal\" layer holds only \"Spawn\" and portals");
      return;
    }
    MapPortalPlace p{ref, 0, 0, 0, 0, false, Position(o)};
    bool ok = Take(o, &ref, "id", p.id);
    ok = Take(o, &ref, "targetMap", p.targetMap) && ok;
    ok = Take(o, &ref, "targetPortal", p.targetPortal) && ok;
    ok = Take(o, &ref, "level", p.level) && ok;
    ok = Take(o, &ref, "flip", p.flip) && ok;
    if (ok) map_.portals.push_back(p);
  }

  void ReadMonster(const Json& o, const MapObjectRef& ref) {
    MapMonsterPlace m{ref, 0, Position(o)};
    if (Take(o, &ref, "monster", m.monster)) map_.monsters.push_back(m);
  }

  void ReadNpc(const Json& o, const MapObjectRef& ref) {
    MapNpcPlace n{ref, {}, Position(o)};
    if (const Json* talk = Property(o, "talk"); talk && talk->is_string()) n.talk = *talk;
    map_.npcs.push_back(std::move(n));
  }

  MapFile& map_;
  const Json& doc_;
  int heightPx_ = 0;
};

}  // namespace

std::string MapObjectRef::Describe() const {
  return "object " + std::to_string(objectId) + " \"" + name + "\"";
}

MapFile MapFile::Parse(std::string_view json, std::string origin) {
  MapFile map;
  map.origin = std::move(origin);
  Json doc = Json::parse(json, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    map.errors.push_back(map.origin + ": not a JSON map");
    return map;
  }
  Reader(map, doc).Run();
  return map;
}

MapFile MapFile::Read(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    MapFile map;
    map.origin = file.filename().string();
    map.errors.push_back(map.origin + ": the map file cannot be read");
    return map;
  }
  std::ostringstream text;
  text << in.rdbuf();
  return Parse(text.str(), file.filename().string());
}

std::filesystem::path MapFile::Folder() {
  return tables::MapsFolder();
}

std::filesystem::path MapFile::PathOf(int mapId, const std::filesystem::path& folder) {
  return folder / ("Map" + core::TermKeys::Padded(mapId, 5) + ".tmj");
}

}  // namespace field
