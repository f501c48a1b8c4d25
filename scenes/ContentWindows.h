#pragma once

#include <array>
#include <string_view>

namespace engine {
class Object;
class World;
}  // namespace engine
namespace progression {
class Content;
class Content_Count;
class Craft;
class Mining;
}  // namespace progression

namespace scenes {

// One daily dungeon of the dungeon window: its id and its entry text, "minLv,map,seconds"
// (up to level 60) or "minLv,maxLv,map,seconds".
struct DungeonListing {
  int id = 0;
  std::string_view entry;
};

// The 28 dungeons in window order, by kind, and the level each kind's tab opens at.
inline constexpr std::array<DungeonListing, 28> kDungeonListings = {{
    {0, "10,10000,180"},      {1, "20,10001,180"},      {2, "30,10002,180"},
    {3, "40,10003,180"},      {4, "50,10004,180"},      {5, "60,10005,180"},
    {100, "10,24,10100,120"}, {101, "25,39,10101,120"}, {102, "40,54,10102,120"},
    {103, "55,10103,120"},    {200, "10,29,10200,120"}, {201, "30,49,10201,120"},
    {202, "50,10202,120"},    {300, "10,19,10300,120"}, {301, "20,29,10301,120"},
    {302, "30,39,10302,120"}, {303, "40,49,10303,120"}, {304, "50,10304,120"},
    {400, "20,10400,120"},    {500, "15,34,10500,120"}, {501, "35,54,10501,120"},
    {502, "55,10502,120"},    {600, "30,10600,120"},    {700, "10,21,10700,120"},
    {701, "22,33,10701,120"}, {702, "34,45,10702,120"}, {703, "46,57,10703,120"},
    {704, "58,10704,120"},
}};
inline constexpr std::array<int, 8> kDungeonTabLevels = {10, 10, 10, 10, 20, 15, 30, 10};
// The mines in window order: their maps.
inline constexpr std::array<int, 3> kMineMaps = {11001, 11002, 11003};

struct ContentWindows {
  progression::Content* content = nullptr;
  progression::Content_Count* count = nullptr;
  progression::Mining* mining = nullptr;
  progression::Craft* craft = nullptr;
};

// The dungeon window with its tabs, reset dialog, timer and exit button, the mine
// window and the crafting window, all closed; the menu opens them.
ContentWindows AddContentWindows(engine::World& world, engine::Object* root);

}  // namespace scenes
