/*
 * Turns a Tiled JSON map into a MapFile in world units. Read loads the bytes and hands them to
 * Parse, which makes the JSON document and lets a Reader walk it once. The Reader takes the size
 * first, because each position is flipped against the map's height, then the map's properties,
 * then the object layers by name. Faults are gathered in the map's errors, each starting with its
 * origin, and reading goes on where it can, so a returned map may be partly filled and errors must
 * be looked at before it is used.
 */
#include "field/maps/MapFile.h"

#include <cmath>
#include <cstdint>
#include <fstream>
#include <limits>
#include <optional>
#include <sstream>
#include <type_traits>
#include <utility>

#include <nlohmann/json.hpp>

#include "core/terms/TermKeys.h"
#include "tables/GameContent.h"

namespace field {
namespace {

using Json = nlohmann::json;

constexpr float kPixelsPerUnit = 100;

// Reads the parts of one file, collecting faults instead of stopping at the first.
// Every value is checked for its kind before it is taken, so that a text where a
// number belongs, a size past the caps or a line of too many points is a fault that
// names the file and the field, never an exception, an overflow or a huge physics body.
class Reader {
 public:
  // Both arguments are kept as references, so the map and the document have to outlive the Reader.
  Reader(MapFile& map, const Json& doc) : map_(map), doc_(doc) {}

  void Run() {
    // This has to stay first: World() needs heightPx_, and with a height of 0 the positions would
    // come out below the map.
    ReadSize();
    ReadMapProperties();
    // The const operator[] of the JSON library must not be used with a missing key, so contains is
    // asked first here and in the other lookups.
    if (!doc_.contains("layers") || !doc_["layers"].is_array()) {
      Error("the map has no layers");
      return;
    }
    for (const Json& layer : doc_["layers"]) ReadLayer(layer);
    // Asked only after the last layer, since the layers may stand in any order.
    if (!map_.hasBounds) Error("no \"mapsize\" object in the \"Bounds\" layer");
    if (!map_.hasSpawn) Error("no \"Spawn\" object in the \"Portal\" layer");
  }

 private:
  void Error(const std::string& message) { map_.errors.push_back(map_.origin + ": " + message); }
  void Error(const MapObjectRef* o, const std::string& message) {
    Error(o ? o->Describe() + ": " + message : message);
  }

  static std::string Quoted(std::string_view field) { return "\"" + std::string(field) + "\""; }
  // A value as the file has it, cut short: a fault quotes it, however long it is.
  static std::string Shown(const Json& v) {
    constexpr size_t kLongest = 40;
    std::string text = v.dump();
    return text.size() <= kLongest ? text : text.substr(0, kLongest) + "...";
  }

  // A number field of the map or of one of its objects, in pixels: `fallback` when it
  // is absent, a fault when it is anything but a number within the caps.
  float Number(const Json& owner, const MapObjectRef* o, std::string_view field,
               float fallback = 0) {
    auto it = owner.find(field);
    if (it == owner.end()) return fallback;
    if (it->is_number()) {
      const double v = it->get<double>();
      // The cap holds for negative values too, because a position may lie left of or above the
      // map's corner.
      if (std::isfinite(v) && std::fabs(v) <= MapFile::kMaxSidePixels) return static_cast<float>(v);
      Error(o, Quoted(field) + " is " + Shown(*it) + ", beyond the " +
                   std::to_string(MapFile::kMaxSidePixels) + " pixels a map may measure");
      // The fallback lets the reading go on and find further faults; the recorded fault still
      // marks the file.
      return fallback;
    }
    Error(o, Quoted(field) + " is " + Shown(*it) + ", not a number");
    return fallback;
  }

  // A whole number within 2^53 either way (1000.0 is one), or nothing.
  static std::optional<int64_t> Integer(const Json& v) {
    constexpr double kExact = 9007199254740992.0;  // 2^53: every whole double below is exact
    if (!v.is_number()) return std::nullopt;
    const double d = v.get<double>();
    // Written as a negated comparison so that a NaN is refused as well. 1000.0 passes as 1000,
    // while 2.5 gives nothing.
    if (!(std::fabs(d) <= kExact) || std::trunc(d) != d) return std::nullopt;
    return static_cast<int64_t>(d);
  }

  // A whole-number field from 0 to `most`; absent gives 0.
  int64_t Whole(const Json& owner, const MapObjectRef* o, std::string_view field, int64_t most) {
    // An absent field is no fault here; where 0 is not acceptable, as for the map's height, the
    // caller has to test for it.
    auto it = owner.find(field);
    if (it == owner.end()) return 0;
    std::optional<int64_t> v = Integer(*it);
    if (v && *v >= 0 && *v <= most) return *v;
    Error(o, Quoted(field) + " is " + Shown(*it) + ", not a whole number from 0 to " +
                 std::to_string(most));
    return 0;
  }

  // The map's extent in pixels: tiles times tile size, each way within the cap.
  void ReadSize() {
    const int64_t most = MapFile::kMaxSidePixels;
    for (auto [tiles, size] :
         {std::pair{"width", "tilewidth"}, std::pair{"height", "tileheight"}}) {
      // Each factor is capped before the product is made in 64 bits, and the product is compared
      // with the cap before it is narrowed to int. For example, 100 tiles of 32 make 3200 pixels.
      const int64_t pixels = Whole(doc_, nullptr, tiles, most) * Whole(doc_, nullptr, size, most);
      if (pixels > most)
        Error(std::string(tiles) + " x " + size + " is " + std::to_string(pixels) +
              " pixels; a map measures at most " + std::to_string(most));
      else if (std::string_view(tiles) == "height")
        heightPx_ = static_cast<int>(pixels);
    }
    // A height past the cap was not stored above, so it leads to this fault as well.
    if (heightPx_ <= 0) Error("the map has no height (height x tileheight)");
  }

  engine::Vec2 World(float xPx, float yPx) const {
    // The file counts y downwards from the top and the world upwards from the bottom: in a map
    // 1000 pixels high, the point (250, 800) becomes (2.5, 2).
    return {xPx / kPixelsPerUnit, (static_cast<float>(heightPx_) - yPx) / kPixelsPerUnit};
  }

  static const Json* Property(const Json& owner, std::string_view name) {
    if (!owner.contains("properties") || !owner["properties"].is_array()) return nullptr;
    // Properties are a list of name and value pairs, so this is a linear search and the first
    // match counts. The pointer leads into the document and is valid only as long as that is.
    for (const Json& p : owner["properties"])
      if (p.is_object() && p.contains("name") && p["name"] == name && p.contains("value"))
        return &p["value"];
    return nullptr;
  }

  template <class T>
  static bool Holds(const Json& v) {
    if constexpr (std::is_same_v<T, bool>) {
      return v.is_boolean();
    } else if constexpr (std::is_same_v<T, std::string>) {
      return v.is_string();
    } else {
      // The range of T is tested before get is called, so a number too large for an int is refused
      // instead of cut down. A boolean is not a number here, so true does not pass as 1.
      std::optional<int64_t> n = Integer(v);
      return n && *n >= std::numeric_limits<T>::min() && *n <= std::numeric_limits<T>::max();
    }
  }

  template <class T>
  bool Take(const Json& owner, const MapObjectRef* o, std::string_view name, T& out) {
    const Json* v = Property(owner, name);
    if (v && Holds<T>(*v)) {
      out = v->get<T>();
      return true;
    }
    // On a fault `out` keeps its former value, and the false result tells the caller not to rely
    // on it.
    Error(o, "property " + Quoted(name) + " is missing or of the wrong type");
    return false;
  }

  // An optional property: absent leaves `out` as it is; present, it must be of its type.
  template <class T>
  void TakeOptional(const Json& owner, const MapObjectRef* o, std::string_view name, T& out) {
    // Only a property that is there goes through Take, so a wrong type is still a fault although
    // absence is not.
    if (Property(owner, name)) Take(owner, o, name, out);
  }

  void ReadMapProperties() {
    // The results are not looked at, so one missing property does not hide the faults of the next.
    Take(doc_, nullptr, "mapId", map_.mapId);
    TakeOptional(doc_, nullptr, "dungeon", map_.dungeon);
    Take(doc_, nullptr, "music", map_.music);
    Take(doc_, nullptr, "sky", map_.sky);
    Take(doc_, nullptr, "background", map_.background);
  }

  void ReadLayer(const Json& layer) {
    // Layers without an object list, such as tile layers, are passed over without a fault.
    if (!layer.is_object() || !layer.contains("objects") || !layer["objects"].is_array()) return;
    const std::string name = Text(layer, "name");
    for (const Json& o : layer["objects"]) {
      if (!o.is_object()) continue;
      MapObjectRef ref{0, Text(o, "name")};
      // The id is filled in second because a fault in it is reported through ref; such a fault
      // names the object with id 0.
      ref.objectId = static_cast<int>(Whole(o, &ref, "id", std::numeric_limits<int>::max()));
      // Objects in layers of other names are ignored, apart from the check of their id above.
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

  // A name: a text, or empty when it is anything else.
  static std::string Text(const Json& owner, std::string_view field) {
    auto it = owner.find(field);
    return it != owner.end() && it->is_string() ? it->get<std::string>() : std::string();
  }

  engine::Vec2 Position(const Json& o, const MapObjectRef& ref) {
    return World(Number(o, &ref, "x"), Number(o, &ref, "y"));
  }

  void ReadBounds(const Json& o, const MapObjectRef& ref) {
    // Other objects in the layer are skipped; if there are several named "mapsize", the last good
    // one counts.
    if (ref.name != "mapsize") return;
    const float w = Number(o, &ref, "width"), h = Number(o, &ref, "height");
    if (w <= 0 || h <= 0) {
      Error(&ref, "the bounds need a width and a height above 0");
      return;
    }
    const engine::Vec2 topLeft = Position(o, ref);
    map_.boundsSize = {w / kPixelsPerUnit, h / kPixelsPerUnit};
    // The file gives the top left corner, so the centre lies half a width to the right and half a
    // height down. A box of 2000 by 1000 pixels at (0, 0) in a map 1000 high has its corner at (0,
    // 10) and its centre at (10, 5).
    map_.boundsCentre = {topLeft.x + map_.boundsSize.x / 2, topLeft.y - map_.boundsSize.y / 2};
    map_.hasBounds = true;
  }

  void ReadSegment(const Json& o, const MapObjectRef& ref) {
    // Only the exact name "Platform" sets the flag; an object of any other name in this layer is
    // read the same way with the flag false.
    MapSegment s{ref, ref.name == "Platform", {}};
    if (!o.contains("polyline") || !o["polyline"].is_array() || o["polyline"].size() < 2) {
      Error(&ref, "a ground or platform segment needs a polyline of two points or more");
      return;
    }
    const Json& line = o["polyline"];
    // Tested before the loop, so an overlong line is turned away without gathering its points.
    if (line.size() > MapFile::kMaxPointsPerLine) {
      Error(&ref, "\"polyline\" has " + std::to_string(line.size()) +
                      " points; a line has at most " + std::to_string(MapFile::kMaxPointsPerLine));
      return;
    }
    const float x0 = Number(o, &ref, "x"), y0 = Number(o, &ref, "y");
    for (const Json& p : line) {
      if (!p.is_object()) {
        Error(&ref, "a \"polyline\" point is " + Shown(p) + ", not an x and a y");
        // A point that is no object drops the whole segment, whereas a bad x or y inside a point
        // is recorded, counts as 0 and leaves the segment in.
        return;
      }
      // Points are offsets from the object's own position: an object at x 100 with a point at x 50
      // lies at pixel 150, or 1.5 units.
      s.points.push_back(World(x0 + Number(p, &ref, "x"), y0 + Number(p, &ref, "y")));
    }
    map_.segments.push_back(std::move(s));
  }

  void ReadPortalGroup(const Json& o, const MapObjectRef& ref) {
    if (ref.name == "Spawn") {
      // The second one is a fault but still replaces the first, so the last position read is the
      // one kept.
      if (map_.hasSpawn) Error(&ref, "a second \"Spawn\"");
      map_.spawn = Position(o, ref);
      map_.hasSpawn = true;
      return;
    }
    // The name only has to contain "Portal", so numbered names pass too.
    if (ref.name.find("Portal") == std::string::npos) {
      Error(&ref, "the \"Portal\" layer holds only \"Spawn\" and portals");
      return;
    }
    MapPortalPlace p{ref, 0, 0, 0, 0, false, Position(o, ref)};
    bool ok = Take(o, &ref, "id", p.id);
    // Take stands before && so that it runs even after a failure; the other way round, the first
    // missing property would hide the rest.
    ok = Take(o, &ref, "targetMap", p.targetMap) && ok;
    ok = Take(o, &ref, "targetPortal", p.targetPortal) && ok;
    ok = Take(o, &ref, "level", p.level) && ok;
    ok = Take(o, &ref, "flip", p.flip) && ok;
    // A portal with any property missing is left out, so no half-filled one is stored.
    if (ok) map_.portals.push_back(p);
  }

  void ReadMonster(const Json& o, const MapObjectRef& ref) {
    MapMonsterPlace m{ref, 0, Position(o, ref)};
    TakeOptional(o, &ref, "respawn", m.respawn);
    // The monster id is required for a place to be stored; a bad respawn is recorded as a fault,
    // but the place is kept with the default.
    if (Take(o, &ref, "monster", m.monster)) map_.monsters.push_back(m);
  }

  void ReadNpc(const Json& o, const MapObjectRef& ref) {
    MapNpcPlace n{ref, {}, Position(o, ref)};
    // Read without Take, so a talk that is absent or not a text leaves the field empty and records
    // no fault.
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
  // With false as the last argument the library returns a discarded value for broken JSON instead
  // of throwing.
  Json doc = Json::parse(json, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    map.errors.push_back(map.origin + ": not a JSON map");
    return map;
  }
  // The Reader lives only for this call, while map and doc are both still in scope.
  Reader(map, doc).Run();
  return map;
}

MapFile MapFile::Read(const std::filesystem::path& file) {
  // Opened as binary so that the bytes reach the parser without newline translation.
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    MapFile map;
    map.origin = file.filename().string();
    map.errors.push_back(map.origin + ": the map file cannot be read");
    return map;
  }
  std::ostringstream text;
  text << in.rdbuf();
  // Faults carry the bare file name, without its folder. An empty file gets this far and is then
  // refused by Parse as not a JSON map.
  return Parse(text.str(), file.filename().string());
}

std::filesystem::path MapFile::Folder() {
  return tables::MapsFolder();
}

std::filesystem::path MapFile::PathOf(int mapId, const std::filesystem::path& folder) {
  // An empty folder gives just the file name, which is how the catalog names a map it does not
  // know.
  return folder / ("Map" + core::TermKeys::Padded(mapId, 5) + ".tmj");
}

}  // namespace field
