/*
 * Builds resource path strings from ids, enum values and constant run tables, without touching any
 * file. Longer paths grow from shorter ones: a figure or run function gives the stem, and Frame
 * adds the number. Enum values index the tables directly, so the order of a table's entries is
 * part of its meaning. FixedPaths calls the same builders, so a changed spelling reaches its list
 * too.
 */
#include "tables/ArtPaths.h"

#include <algorithm>

namespace tables::art {
namespace {

// Indexed by Pose, so the entries must stand in the order of that enum; swapping two would give a
// pose another's name, length and speed. The names also become part of the paths.
constexpr std::array<FrameRun, 8> kCharacterRuns = {{
    {"idle", 4, 6, true},
    {"walk", 6, 12, true},
    {"jump", 2, 8, false},
    {"fall", 2, 8, true},
    {"dash", 3, 15, false},
    {"attack", 4, 10, false},
    {"hit", 2, 8, false},
    {"die", 4, 6, false},
}};

// Same rule as above, in the order of MonsterPose: Idle, Walk, Hit, Die.
constexpr std::array<FrameRun, 4> kMonsterRuns = {{
    {"idle", 2, 4, true},
    {"walk", 4, 8, true},
    {"hit", 2, 10, false},
    {"die", 4, 10, false},
}};

constexpr std::array<FrameRun, 2> kPetRuns = {{
    {"idle", 4, 6, true},
    {"move", 4, 10, true},
}};

// Both name lists are indexed by their enums, DamageStyle here and Currency below, and must follow
// the enum order.
constexpr std::array<std::string_view, 4> kDamageStyleNames = {"normal", "critical", "heal",
                                                               "taken"};
constexpr std::array<std::string_view, 4> kCurrencyNames = {"cash", "coin", "mileage", "soul"};

// Returns a string of its own, so the arguments may be temporaries, as in the nested calls below.
// The slash is added even when a part is empty.
std::string Join(std::string_view a, std::string_view b) {
  std::string s(a);
  s += '/';
  s += b;
  return s;
}

// Numbers start at 0 and stop before run.frames: kCoin, with 6 frames, adds "Loot/Coin_0" to
// "Loot/Coin_5". A run of 0 frames adds nothing.
void AddRun(std::vector<std::string>& paths, std::string_view stem, const FrameRun& run) {
  for (int i = 0; i < run.frames; ++i) paths.push_back(Frame(stem, i));
}

}  // namespace

// The number is not padded, so frame 3 ends in "_3" and frame 10 in "_10". It is not checked
// against a run's length either; that is up to the caller.
std::string Frame(std::string_view stem, int frame) {
  return std::string(stem) + "_" + std::to_string(frame);
}

// The pose must be one of the enum's values, as the index is not checked. The reference is to a
// constant table and stays valid for the whole program.
const FrameRun& RunOf(Pose pose) {
  return kCharacterRuns[static_cast<size_t>(pose)];
}

// Costume 2 dashing to the right gives "Character/2/dash_r", and CharacterFrame makes its second
// frame "Character/2/dash_r_1".
std::string CharacterRun(int costume, Pose pose, Facing facing) {
  return "Character/" + std::to_string(costume) + "/" + std::string(RunOf(pose).name) +
         (facing == Facing::Right ? "_r" : "_l");
}

std::string CharacterFrame(int costume, Pose pose, Facing facing, int frame) {
  return Frame(CharacterRun(costume, pose, facing), frame);
}

std::string CostumeFigure(int costume) {
  return "Character/Costume_" + std::to_string(costume);
}

std::string CostumeIcon(int costume) {
  return "Costume/" + std::to_string(costume);
}

const FrameRun& RunOf(MonsterPose pose) {
  return kMonsterRuns[static_cast<size_t>(pose)];
}

std::string MonsterRun(int monster, MonsterPose pose) {
  return Join(MonsterFigure(monster), RunOf(pose).name);
}

std::string MonsterFrame(int monster, MonsterPose pose, int frame) {
  return Frame(MonsterRun(monster, pose), frame);
}

std::string MonsterFigure(int monster) {
  return "Monster/" + std::to_string(monster);
}

// Integer division makes each stage five levels wide: 4 gives 0, 5 gives 1 and 19 gives 3. From
// level 20 on the result is 4, the clamp holding higher levels there; negative levels give 0.
int PetStage(int level) {
  return std::clamp(level / 5, 0, kPetStages - 1);
}

const FrameRun& RunOf(PetPose pose) {
  return kPetRuns[static_cast<size_t>(pose)];
}

std::string PetRun(int stage, PetPose pose) {
  return Join(PetFigure(stage), RunOf(pose).name);
}

std::string PetFrame(int stage, PetPose pose, int frame) {
  return Frame(PetRun(stage, pose), frame);
}

std::string PetFigure(int stage) {
  return "Pet/" + std::to_string(stage);
}

std::string NpcFrame(std::string_view name, int frame) {
  return Frame(Join(NpcFigure(name), kNpcIdle.name), frame);
}

std::string NpcFigure(std::string_view name) {
  return Join("NPC", name);
}

std::string StoryPortrait(int index) {
  return "Story/Portrait_" + std::to_string(index);
}

// Three-digit ids give their hundreds digit: 100 gives "1" and 645 gives "6". Ids below 100 or
// from 1000 up give "dungeon".
std::string Theme(int mapId) {
  if (mapId >= 100 && mapId < 1000) return std::to_string(mapId / 100);
  return "dungeon";
}

std::string GroundTop(std::string_view theme) {
  return Join(Join("Map", theme), "ground");
}

std::string GroundFill(std::string_view theme) {
  return Join(Join("Map", theme), "soil");
}

std::string PlatformTile(std::string_view theme) {
  return Join(Join("Map", theme), "platform");
}

std::string Sky(std::string_view theme) {
  return "Background/sky_" + std::string(theme);
}

std::string Backdrop(std::string_view theme) {
  return "Background/bg_" + std::string(theme);
}

std::string Foreground(std::string_view theme) {
  return "Background/near_" + std::string(theme);
}

engine::Color SkyColour(std::string_view theme) {
  // Meadow, shore, volcano, snowfield, desert, sky ruins; the caves of the event maps.
  static constexpr std::array<engine::Color, 7> kSkies = {{
      {0.55f, 0.78f, 0.96f, 1},
      {0.5f, 0.8f, 0.95f, 1},
      {0.48f, 0.22f, 0.2f, 1},
      {0.7f, 0.82f, 0.94f, 1},
      {0.95f, 0.76f, 0.5f, 1},
      {0.55f, 0.65f, 0.96f, 1},
      {0.1f, 0.09f, 0.16f, 1},
  }};
  // The length is tested first, so an empty theme never has its first character read. "1" maps to
  // entry 0 and "6" to entry 5.
  if (theme.size() == 1 && theme[0] >= '1' && theme[0] <= '6')
    return kSkies[static_cast<size_t>(theme[0] - '1')];
  // "dungeon" and every other text end here, so the cave colour must stay the last entry.
  return kSkies.back();
}

std::string PortalFigure() {
  return std::string(kPortal.name);
}

std::string ItemIcon(int id) {
  return "Item/" + std::to_string(id);
}

std::string LootGlow() {
  return "Loot/Glow";
}

std::string SkillIcon(int skill) {
  return "Skill/" + std::to_string(skill) + "/icon";
}

// Expects a run with a bare name, such as kSkillHit, giving "Skill/12/hit" for skill 12. The
// effect runs carry a whole stem as their name and go straight to Frame instead.
std::string SkillRun(int skill, const FrameRun& run) {
  return "Skill/" + std::to_string(skill) + "/" + std::string(run.name);
}

std::string SkillFrame(int skill, const FrameRun& run, int frame) {
  return Frame(SkillRun(skill, run), frame);
}

std::string_view NameOf(DamageStyle style) {
  return kDamageStyleNames[static_cast<size_t>(style)];
}

std::string DamageGlyph(DamageStyle style, char digit) {
  return Join(Join("Damage", NameOf(style)), std::string_view(&digit, 1));
}

std::string DamageMiss(DamageStyle style) {
  return Join(Join("Damage", NameOf(style)), "miss");
}

std::string WorldMap() {
  return "WorldMap/World";
}

std::string WorldMapRegion(int region) {
  return "WorldMap/Region_" + std::to_string(region);
}

std::string WorldMapMarker() {
  return "WorldMap/Marker";
}

std::string WorldMapNow() {
  return "WorldMap/Now";
}

std::string CurrencyIcon(Currency currency) {
  return Join("UI/Currency", kCurrencyNames[static_cast<size_t>(currency)]);
}

// The order is fixed by the code, and the total is 137 paths with the present constants. A new
// sprite that no content row decides has to be added here or to one of the arrays looped over.
std::vector<std::string> FixedPaths() {
  std::vector<std::string> paths(kInterface.begin(), kInterface.end());
  for (Currency c : kCurrencies) paths.push_back(CurrencyIcon(c));
  for (const FrameRun& run : kEffectRuns) AddRun(paths, run.name, run);
  // The portal is not in kEffectRuns and needs its own call, while the coin is and was added by
  // the loop above.
  AddRun(paths, kPortal.name, kPortal);
  paths.push_back(PortalFigure());
  paths.push_back(LootGlow());
  for (DamageStyle style : kDamageStyles) {
    for (char digit : kDamageDigits) paths.push_back(DamageGlyph(style, digit));
    paths.push_back(DamageMiss(style));
  }
  paths.push_back(WorldMap());
  // Regions count from 1 to kRegions inclusive, unlike frames and portraits, which count from 0.
  for (int region = 1; region <= kRegions; ++region) paths.push_back(WorldMapRegion(region));
  paths.push_back(WorldMapMarker());
  paths.push_back(WorldMapNow());
  for (std::string_view npc : kNpcNames) {
    paths.push_back(NpcFigure(npc));
    for (int i = 0; i < kNpcIdle.frames; ++i) paths.push_back(NpcFrame(npc, i));
  }
  for (int i = 0; i < kStoryPortraits; ++i) paths.push_back(StoryPortrait(i));
  return paths;
}

std::string ControllerFile(std::string_view name) {
  return "controllers/" + std::string(name) + ".json";
}

// Only the left side has a suffix: costume 3 gives "Costume_3" facing right and "Costume_3_left"
// facing left.
std::string CostumeController(int costume, Facing facing) {
  return "Costume_" + std::to_string(costume) + (facing == Facing::Left ? "_left" : "");
}

std::string MonsterController(int monster) {
  return "Monster_" + std::to_string(monster);
}

std::string PetController(int stage) {
  return "Pet_" + std::to_string(stage);
}

}  // namespace tables::art
