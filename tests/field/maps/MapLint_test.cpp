// The content lint of the map files: every map of the content has its file, and
// every file agrees with the content tables, the term table and the other maps. A
// failure names the file and the object.
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/terms/TermRegistry.h"
#include "field/maps/MapFile.h"
#include "field/maps/MapRules.h"
#include "field/player/Player_Teleport.h"
#include "platform/audio/ClipLibrary.h"
#include "platform/loc/TermTable.h"
#include "tables/Content.h"
#include "tables/CopyTable.h"
#include "tables/GameContent.h"
#include "tests/support/MapBuilder.h"

namespace {

using field::MapFile;
using field::MapRules;

// Gathers the content tables, the terms and every map file once, and lets each lint test walk that
// shared copy and compare one side with the other. Faults are mostly reported without stopping, so
// one run can list them for many files. The files are keyed by the number in their name, and the
// mapId inside is checked against it later. The platform check is a function of its own, so that
// it can also be proved on small built maps. The MapFile tests at the end turn to the reader
// itself and feed it text that is spoiled on purpose.
struct Shipped {
  std::map<int, std::set<int>> mapRows;  // map id -> its non-zero monsters
  std::set<int> monsters;
  std::map<int, MapFile> files;  // by the id in the file name
  std::vector<std::string> strayFiles;
  loc::TermTable terms = loc::TermTable::FromFile(tables::TermsFile());
};

const Shipped& Content() {
  // Built on the first call and then shared by the tests of the run. It is const, so no test can
  // change what another one sees.
  static const Shipped shipped = [] {
    Shipped s;
    // Has to come before the table copies below, which read the opened content.
    tables::EnsureContentOpen();
    for (const auto& row : tables::CopyTable<tables::MapTable>()) {
      // The lookup creates the entry even when the row names no monster, so a peaceful map still
      // counts as known. A map with several monsters has several rows, which are gathered in one
      // set.
      auto& set = s.mapRows[row.id];
      if (row.monster != 0) set.insert(row.monster);
    }
    for (const auto& row : tables::CopyTable<tables::MonsterTable>()) s.monsters.insert(row.id);
    for (const auto& entry : std::filesystem::directory_iterator(MapFile::Folder())) {
      const std::string name = entry.path().filename().string();
      int id = 0;
      // The scan alone is too lenient: it reports success once the number is read, whatever
      // follows. "Map00101 copy.tmj" gives 101, and only the comparison with the name PathOf
      // builds for 101 turns it into a stray file.
      if (entry.path().extension() != ".tmj" || std::sscanf(name.c_str(), "Map%d.tmj", &id) != 1 ||
          MapFile::PathOf(id).filename() != name) {
        s.strayFiles.push_back(name);
        continue;
      }
      // Stored even when the reading found errors; the test for clean files reports them.
      s.files.emplace(id, MapFile::Read(entry.path()));
    }
    return s;
  }();
  return shipped;
}

std::string Where(const MapFile& f, const field::MapObjectRef& o) {
  return f.origin + ": " + o.Describe();
}

TEST(MapLint, EveryMapOfTheContentHasItsFileAndNoOther) {
  const auto& s = Content();
  // The two loops check opposite directions: first rows without a file, then files without a row.
  for (const auto& [id, monsters] : s.mapRows)
    EXPECT_TRUE(s.files.contains(id))
        << MapFile::PathOf(id).filename().string() << " is missing: the map table names map " << id;
  for (const auto& [id, file] : s.files)
    EXPECT_TRUE(s.mapRows.contains(id)) << file.origin << ": the map table has no row for " << id;
  EXPECT_TRUE(s.strayFiles.empty())
      << "files in content/maps that are no map: " << testing::PrintToString(s.strayFiles);
}

TEST(MapLint, EveryFileReadsCleanAndNamesItsOwnMap) {
  for (const auto& [id, file] : Content().files) {
    for (const auto& e : file.errors) ADD_FAILURE() << e;
    // Catches a file that was copied under a new name and kept the old id inside.
    EXPECT_EQ(file.mapId, id) << file.origin << ": property mapId";
    EXPECT_TRUE(file.boundsSize.x > 0 && file.boundsSize.y > 0) << file.origin << ": bounds";
    bool ground = false;
    // One segment that is no platform is enough. A map made of platforms alone fails.
    for (const auto& seg : file.segments) ground = ground || !seg.platform;
    EXPECT_TRUE(ground) << file.origin << ": no \"Ground\" segment";
  }
}

TEST(MapLint, PortalsLeadToPortalsThatExist) {
  const auto& files = Content().files;
  for (const auto& [id, file] : files) {
    // Starts empty for every file, because portal ids have to be unique only within their own map.
    std::set<int> ids;
    for (const auto& p : file.portals) {
      // The insertion reports false when the id is already there, which is how a duplicate shows.
      EXPECT_TRUE(ids.insert(p.id).second)
          << Where(file, p.object) << ": portal id " << p.id << " is used twice";
      EXPECT_GT(p.id, 0) << Where(file, p.object) << ": portal ids start at 1 (0 is the spawn)";
      EXPECT_GE(p.level, 0) << Where(file, p.object);
      auto target = files.find(p.targetMap);
      if (target == files.end()) {
        ADD_FAILURE() << Where(file, p.object) << ": targetMap " << p.targetMap << " has no map";
        // Without the target map there are no portals to search, and the iterator must not be used
        // below.
        continue;
      }
      // Portal 0 stands for the spawn, so it counts as found even on a map that has no portals.
      bool found = p.targetPortal == 0;
      for (const auto& q : target->second.portals) found = found || q.id == p.targetPortal;
      EXPECT_TRUE(found) << Where(file, p.object) << ": map " << p.targetMap << " has no portal "
                         << p.targetPortal;
    }
  }
}

TEST(MapLint, MonstersHaveTheirRowsAndBelongToTheirMap) {
  const auto& s = Content();
  for (const auto& [id, file] : s.files) {
    std::set<int> placed;
    for (const auto& m : file.monsters) {
      // Noted before the checks, so that a monster with a missing row is not reported a second
      // time as not placed.
      placed.insert(m.monster);
      EXPECT_TRUE(s.monsters.contains(m.monster))
          << Where(file, m.object) << ": monster " << m.monster << " has no monster row";
      auto rows = s.mapRows.find(id);
      // A map without rows is already reported by the first test; complaining about each of its
      // monsters would only repeat that.
      if (rows != s.mapRows.end()) {
        EXPECT_TRUE(rows->second.contains(m.monster))
            << Where(file, m.object) << ": monster " << m.monster << " is not in map " << id
            << "'s rows of the map table";
      }
    }
    // The other direction: a monster the table promises for this map must stand in it at least
    // once.
    if (auto rows = s.mapRows.find(id); rows != s.mapRows.end()) {
      for (int monster : rows->second) {
        EXPECT_TRUE(placed.contains(monster))
            << file.origin << ": the map table lists monster " << monster << " but none is placed";
      }
    }
  }
}

TEST(MapLint, NpcsAreKnownServicesWithTheirTerms) {
  const auto& s = Content();
  const auto& names = core::TermRegistry::NpcNames();
  for (const auto& [id, file] : s.files) {
    for (const auto& n : file.npcs) {
      EXPECT_NE(std::find(names.begin(), names.end(), n.object.name), names.end())
          << Where(file, n.object) << ": not an NPC service (Potion, Craft or Teleport)";
      // An NPC may have no talk at all; only a term that is named has to exist.
      if (!n.talk.empty()) {
        EXPECT_TRUE(s.terms.Has(n.talk))
            << Where(file, n.object) << ": the term \"" << n.talk << "\" is not in terms.csv";
      }
    }
  }
}

TEST(MapLint, MusicSkyAndBackgroundAreNamed) {
  // The callback drops the text it is handed; a missing clip is noticed by the result of Resolve
  // below.
  auto clips = audio::ClipLibrary::Searching(tables::SoundFolders(), [](const std::string&) {});
  for (const auto& [id, file] : Content().files) {
    EXPECT_TRUE(clips.Resolve(file.music))
        << file.origin << ": the music \"" << file.music << "\" is no sound clip";
    EXPECT_FALSE(file.sky.empty()) << file.origin << ": sky";
    EXPECT_FALSE(file.background.empty()) << file.origin << ": background";
  }
}

TEST(MapLint, EveryFieldMapCanBeWalkedToFromTheStartMap) {
  const auto& files = Content().files;
  // A breadth-first walk along the portals. A map is marked as reached when it is queued, so
  // portals leading back and forth cannot make the loop endless. The level a portal asks for is
  // not looked at: a path counts even when it needs a high level.
  std::set<int> reached = {MapRules::kStartMap};
  std::deque<int> next = {MapRules::kStartMap};
  while (!next.empty()) {
    auto it = files.find(next.front());
    next.pop_front();
    // A portal to a map without a file ends the path here; the portal test names it.
    if (it == files.end()) continue;
    for (const auto& p : it->second.portals)
      if (reached.insert(p.targetMap).second) next.push_back(p.targetMap);
  }
  for (const auto& [id, file] : files) {
    // Event maps are exempt, since a portal path to them is not required.
    if (!MapRules::IsEventMap(id)) {
      EXPECT_TRUE(reached.contains(id)) << file.origin << ": no portal path from map 113";
    }
  }
}

// The height of a segment's line at x; none when the segment does not span x.
std::optional<float> HeightAt(const field::MapSegment& seg, float x) {
  // Begins at the second point, so a segment of one point or none has no height anywhere.
  for (size_t i = 1; i < seg.points.size(); ++i) {
    engine::Vec2 a = seg.points[i - 1], b = seg.points[i];
    // A line may be drawn from right to left, and the span test below needs the smaller x first.
    if (a.x > b.x) std::swap(a, b);
    if (x < a.x || x > b.x) continue;
    // An upright piece would divide by zero, so its upper end is taken. Otherwise the height is
    // interpolated: from (0, 1) to (4, 3), x = 1 gives 1 + 2 * 1 / 4 = 1.5.
    return b.x == a.x ? std::max(a.y, b.y) : a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x);
  }
  return std::nullopt;
}

// Every place on a platform from which the platform teleport finds no surface below,
// or to which it could not rise from that surface: the highest surface under each
// point must lie within the teleport's reach up (which is also inside its reach down).
std::vector<std::string> OutOfReach(const MapFile& file) {
  constexpr float kSample = 0.25f, kInset = 0.05f;
  const float reach = field::Player_Teleport::kUpReach;
  std::vector<std::string> faults;
  for (const auto& platform : file.segments) {
    if (!platform.platform || platform.points.empty()) continue;
    // The extent is searched over all the points, because the first point need not be the
    // leftmost.
    float left = platform.points.front().x, right = left;
    for (const auto& p : platform.points) left = std::min(left, p.x), right = std::max(right, p.x);
    // A platform from 4 to 8 is sampled at 4.05, 4.30 and so on up to 7.80. The inset keeps the
    // samples off the very ends, and the small addition keeps a last sample that rounding has
    // pushed just past the limit.
    for (float x = left + kInset; x <= right - kInset + 1e-4f; x += kSample) {
      // Held back to the inset end, so that the height is asked for inside the platform's own
      // span; dereferencing an empty result would be undefined.
      const float at = *HeightAt(platform, std::min(x, right - kInset));
      std::optional<float> below;
      for (const auto& other : file.segments) {
        if (&other == &platform) continue;
        // Keeps the highest of the surfaces below, ground or platform. The margin of 0.01 leaves
        // out a surface at the same height. A platform at 6.2 above one at 3.6 and a floor at 1 is
        // measured against 3.6, which is 2.6 down and not 5.2.
        if (auto h = HeightAt(other, x); h && *h < at - 0.01f && (!below || *h > *below)) below = h;
      }
      if (below && at - *below <= reach) continue;
      char text[160];
      if (below)
        std::snprintf(text, sizeof text, ": at x %.2f the surface below is %.2f down (reach %.2f)",
                      x, at - *below, reach);
      else
        std::snprintf(text, sizeof text, ": at x %.2f there is no surface below", x);
      faults.push_back(Where(file, platform.object) + text);
      break;  // one place is enough to name the platform
    }
  }
  return faults;
}

TEST(MapLint, PlatformsLieWithinTheTeleportsReachOfTheSurfaceBelow) {
  for (const auto& [id, file] : Content().files)
    for (const auto& fault : OutOfReach(file)) ADD_FAILURE() << fault;
}

TEST(MapLint, TheReachCheckNamesAPlatformTooHighOrOverNothing) {
  using testing_support::MapSpec;
  struct Case {
    const char* what;
    MapSpec map;
    size_t faults;
  } cases[] = {
      {"in reach", MapSpec().Ground(0, 20, 1).Platform(4, 8, 3.6f).Platform(5, 7, 6.2f), 0},
      {"3 above the floor", MapSpec().Ground(0, 20, 1).Platform(4, 8, 4), 1},
      {"partly over a lower floor", MapSpec().Ground(0, 6, 3).Ground(6, 20, 1).Platform(4, 8, 5),
       1},
      {"past the floor's end", MapSpec().Ground(0, 6, 1).Platform(4, 8, 3), 1},
  };
  // The third platform is 2 above the floor up to x = 6 and 4 above it from there on, so the
  // sample at 6.05 is the first to fail. The fourth has no floor after 6. Each faulty platform
  // counts once, however many of its samples fail.
  for (const auto& c : cases) {
    const MapFile file = testing_support::ReadMap(c.map);
    // The built map must read without errors, so that a wrong count below can only come from the
    // reach check.
    ASSERT_TRUE(file.ok()) << c.what;
    const auto faults = OutOfReach(file);
    EXPECT_EQ(faults.size(), c.faults) << c.what << ": " << testing::PrintToString(faults);
  }
}

TEST(MapFile, FaultsNameTheFileAndTheObject) {
  // Carries several faults at once: a text where targetMap needs a number, and no bounds, spawn or
  // music. The reader has to collect them all and not stop at the first.
  const char* text = R"({"height": 24, "tileheight": 50,
    "properties": [{"name": "mapId", "type": "int", "value": 7}],
    "layers": [{"name": "Portal", "type": "objectgroup", "objects": [
      {"id": 4, "name": "Portal_1", "x": 100, "y": 1100,
       "properties": [{"name": "id", "type": "int", "value": 1},
                      {"name": "targetMap", "type": "string", "value": "x"}]}]}]})";
  MapFile map = MapFile::Parse(text, "Map00007.tmj");
  std::string all;
  for (const auto& e : map.errors) all += e + "\n";
  EXPECT_NE(all.find("Map00007.tmj: object 4 \"Portal_1\": property \"targetMap\""),
            std::string::npos)
      << all;
  EXPECT_NE(all.find("no \"mapsize\""), std::string::npos) << all;
  EXPECT_NE(all.find("no \"Spawn\""), std::string::npos) << all;
  EXPECT_NE(all.find("property \"music\""), std::string::npos) << all;
  // A portal with a faulty property is left out and not kept half filled.
  EXPECT_TRUE(map.portals.empty());
  // Text that is no JSON and a path that does not exist both come back as a map with errors, not
  // as an exception.
  EXPECT_FALSE(MapFile::Parse("{not json", "x.tmj").ok());
  EXPECT_FALSE(MapFile::Read("/nonexistent/Map00001.tmj").ok());
}

TEST(MapFile, HostileValuesAreFaultsThatNameTheFileAndTheField) {
  using Json = nlohmann::json;
  // A sound map from the builder is the base of all the cases, so every case differs from it in
  // one spoiled place only.
  const Json valid = Json::parse(testing_support::MapFileText(
      testing_support::MapSpec().Bounds(16, 10).Ground(0, 16, 1).Portal(
          {.id = 1, .position = {8, 2}})));
  // Returns a reference into the document, so that an assignment by a case changes the document
  // itself. A name that is not found throws, which keeps a misspelt case from quietly spoiling
  // nothing.
  auto object = [](Json& doc, const char* layer, const char* name) -> Json& {
    for (Json& l : doc["layers"])
      if (l["name"] == layer)
        for (Json& o : l["objects"])
          if (o["name"] == name) return o;
    throw std::logic_error("no such object in the test map");
  };
  const struct Case {
    const char* what;
    std::function<void(Json&)> spoil;
    std::vector<std::string> named;  // in one fault, beside the file name
  } cases[] = {
      {"a text where a coordinate belongs",
       [&](Json& d) { object(d, "Portal", "Spawn")["x"] = "12"; },
       {"\"Spawn\"", "\"x\""}},
      {"a text for the map's height", [](Json& d) { d["height"] = "24"; }, {"\"height\""}},
      {"a tile product past an int",
       [](Json& d) {
         // Each of the two values fits an int by itself, but their product, 4294967294, does not.
         d["height"] = 2147483647;
         d["tileheight"] = 2;
       },
       {"\"height\""}},
      {"a size past the cap",
       [](Json& d) {
         // The product is 1000 * 1000 = 1000000, the number the fault must quote.
         d["width"] = 1000;
         d["tilewidth"] = 1000;
       },
       {"width x tilewidth", "1000000"}},
      {"bounds past the cap",
       [&](Json& d) { object(d, "Bounds", "mapsize")["width"] = 1e9; },
       {"\"mapsize\"", "\"width\""}},
      {"a ground line of 200,000 points",
       [&](Json& d) {
         Json& line = object(d, "Ground", "Ground")["polyline"];
         // Added to the two points the ground line already has, which makes the 200002 in the
         // expected fault. The x stays below 1600, so the count is what is wrong with the line.
         for (int i = 0; i < 200000; ++i) line.push_back({{"x", i % 1600}, {"y", 0}});
       },
       {"\"Ground\"", "\"polyline\"", "200002"}},
      {"a line point that is a text",
       [&](Json& d) { object(d, "Ground", "Ground")["polyline"][1]["y"] = "low"; },
       {"\"Ground\"", "\"y\""}},
      {"a line point that is no object",
       [&](Json& d) { object(d, "Ground", "Ground")["polyline"][1] = 7; },
       {"\"Ground\"", "\"polyline\""}},
      {"an object id that is a text",
       [&](Json& d) { object(d, "Portal", "Portal_1")["id"] = "seven"; },
       {"\"Portal_1\"", "\"id\""}},
      {"a portal level past an int",
       [&](Json& d) { object(d, "Portal", "Portal_1")["properties"][3]["value"] = 1e20; },
       {"\"Portal_1\"", "\"level\""}},
  };
  for (const auto& c : cases) {
    Json doc = valid;
    // The case of the portal's level finds it as properties[3], so it depends on the order in
    // which the builder writes them.
    c.spoil(doc);
    MapFile map = MapFile::Parse(doc.dump(), "Map00901.tmj");
    EXPECT_FALSE(map.ok()) << c.what;
    bool found = false;
    for (const auto& e : map.errors) {
      // The file name has to open the fault, and the named parts must all stand in that same
      // fault; parts spread over two faults do not count.
      bool all = e.rfind("Map00901.tmj: ", 0) == 0;
      for (const auto& part : c.named) all = all && e.find(part) != std::string::npos;
      found = found || all;
    }
    EXPECT_TRUE(found) << c.what << ": " << testing::PrintToString(map.errors);
  }
  // The control for the cases above: the same document, written out the same way but unspoiled,
  // reads without a fault.
  EXPECT_TRUE(MapFile::Parse(valid.dump(), "Map00901.tmj").ok());
}

TEST(MapFile, TheDungeonAndRespawnFlagsAreOptionalButTyped) {
  using Json = nlohmann::json;
  const Json plain = Json::parse(testing_support::MapFileText(
      testing_support::MapSpec().Bounds(16, 10).Ground(0, 16, 1).Monster(100, 4, 2)));
  // The type tag follows the value, so a text is also marked as a string, the way an editor would
  // save a property of the wrong type.
  auto flag = [](const char* name, Json value) {
    return Json{{"name", name}, {"type", value.is_boolean() ? "bool" : "string"}, {"value", value}};
  };
  MapFile read = MapFile::Parse(plain.dump(), "Map00901.tmj");
  ASSERT_TRUE(read.ok()) << testing::PrintToString(read.errors);
  EXPECT_FALSE(read.dungeon) << "absent: not a dungeon";
  ASSERT_EQ(read.monsters.size(), 1u);
  EXPECT_TRUE(read.monsters[0].respawn) << "absent: the monster revives";

  Json marked = plain;
  // The dungeon flag belongs to the map's own properties, while respawn goes on the single
  // monster's object.
  marked["properties"].push_back(flag("dungeon", true));
  for (Json& l : marked["layers"])
    if (l["name"] == "Monsters") l["objects"][0]["properties"].push_back(flag("respawn", false));
  read = MapFile::Parse(marked.dump(), "Map00901.tmj");
  ASSERT_TRUE(read.ok()) << testing::PrintToString(read.errors);
  EXPECT_TRUE(read.dungeon);
  EXPECT_FALSE(read.monsters[0].respawn);

  Json wrong = plain;
  // Both flags now hold a text. Each must be named as a fault, and "yes" must not be taken for
  // true, so the flag keeps its default.
  wrong["properties"].push_back(flag("dungeon", "yes"));
  for (Json& l : wrong["layers"])
    if (l["name"] == "Monsters") l["objects"][0]["properties"].push_back(flag("respawn", "no"));
  read = MapFile::Parse(wrong.dump(), "Map00901.tmj");
  std::string all;
  for (const auto& e : read.errors) all += e + "\n";
  EXPECT_NE(all.find("property \"dungeon\""), std::string::npos) << all;
  EXPECT_NE(all.find("property \"respawn\""), std::string::npos) << all;
  EXPECT_FALSE(read.dungeon);
}

TEST(MapFile, CoordinatesBecomeWorldUnitsWithYUp) {
  // Reads map 101 from the real content, so resizing that map or moving its first ground point
  // means changing the numbers here.
  MapFile map = MapFile::Read(MapFile::PathOf(101));
  ASSERT_TRUE(map.ok());
  EXPECT_FLOAT_EQ(map.boundsSize.x, 30);
  EXPECT_FLOAT_EQ(map.boundsSize.y, 12);
  // The centre is half the size, 30 / 2 and 12 / 2, which puts the lower left corner of the map at
  // the origin.
  EXPECT_FLOAT_EQ(map.boundsCentre.x, 15);
  EXPECT_FLOAT_EQ(map.boundsCentre.y, 6);
  ASSERT_FALSE(map.segments.empty());
  EXPECT_FLOAT_EQ(map.segments[0].points[0].y, 1);
  // The spawn lies above the ground line at 1. In the file y grows downwards, so without the flip
  // the two would change places.
  EXPECT_GT(map.spawn.y, 1);
}

}  // namespace
