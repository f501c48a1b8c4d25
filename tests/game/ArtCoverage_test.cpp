// The art the build draws covers every sprite the game can ask for: each resource
// path that the content tables, the maps and the path builders name resolves to a
// frame of the atlas, the atlas is sound, and the animation controllers that come
// with it load and show only frames that exist. A new row without art fails here.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "field/maps/MapFile.h"
#include "items/store/ItemIds.h"
#include "platform/anim/AnimatorControllerLoader.h"
#include "platform/video/ArtAtlas.h"
#include "tables/ArtPaths.h"
#include "tables/Content.h"
#include "tables/CopyTable.h"
#include "tables/GameContent.h"

namespace {

namespace art = tables::art;
namespace fs = std::filesystem;

// Each test gets its own fixture, and so its own reading of the atlas. The asserts in SetUp keep a
// test's body from running without a folder or a readable index, where it would report every path
// as missing.
class ArtCoverage : public ::testing::Test {
 protected:
  fs::path folder = tables::ArtFolder();
  video::ArtAtlas atlas;

  void SetUp() override {
    // The tests copy rows out of the content tables, so the content has to be open before their
    // bodies run.
    tables::EnsureContentOpen();
    ASSERT_FALSE(folder.empty()) << "no art folder: the build draws one (tools/art_synth)";
    std::string error;
    atlas = video::ArtAtlas::Read(folder / video::ArtAtlas::kIndexName, error);
    ASSERT_TRUE(error.empty()) << error;
  }

  // Every path without a frame, with where it was asked for.
  std::vector<std::string> Missing(const std::vector<std::pair<std::string, std::string>>& asked) {
    // A path asked for twice is listed twice, once with each asker, so the message shows which
    // rows need the art.
    std::vector<std::string> missing;
    for (const auto& [path, from] : asked)
      if (!atlas.Find(path)) missing.push_back(path + " (" + from + ")");
    return missing;
  }
};

// Each entry begins with a newline, so the list starts below the message it is added to. At most
// 40 are written: 45 lines give 40 and "... and 5 more". An empty list gives an empty text.
std::string Listed(const std::vector<std::string>& lines) {
  std::string text;
  for (size_t i = 0; i < lines.size() && i < 40; ++i) text += "\n  " + lines[i];
  if (lines.size() > 40) text += "\n  ... and " + std::to_string(lines.size() - 40) + " more";
  return text;
}

// What the tables ask for: item icons, every monster's, costume's, pet stage's and
// skill's frames.
std::vector<std::pair<std::string, std::string>> FromTables() {
  // Pairs of a path and the row that asks for it; the second part serves only the failure message.
  std::vector<std::pair<std::string, std::string>> asked;
  auto ask = [&asked](std::string path, std::string from) { asked.emplace_back(path, from); };
  for (const auto& r : tables::CopyTable<tables::EquipmentTable>())
    ask(items::IconPath(r.id), "equipment " + std::to_string(r.id));
  for (const auto& r : tables::CopyTable<tables::ConsumeTable>())
    ask(items::IconPath(r.id), "consume " + std::to_string(r.id));
  for (const auto& r : tables::CopyTable<tables::EtcTable>())
    ask(items::IconPath(r.id), "etc " + std::to_string(r.id));
  for (const auto& r : tables::CopyTable<tables::MonsterTable>()) {
    const std::string from = "monster " + std::to_string(r.id);
    ask(art::MonsterFigure(r.id), from);
    // Frames count from 0, so a run of 4 asks for 0 to 3. The frame count belongs to the pose and
    // is the same for all monsters.
    for (art::MonsterPose pose : art::kMonsterPoses)
      for (int i = 0; i < art::RunOf(pose).frames; ++i) ask(art::MonsterFrame(r.id, pose, i), from);
  }
  for (const auto& r : tables::CopyTable<tables::CostumeTable>()) {
    const std::string from = "costume " + std::to_string(r.id);
    ask(art::CostumeFigure(r.id), from);
    ask(art::CostumeIcon(r.id), from);
    // A costume needs a full run for each pairing of facing and pose, so one new row asks for many
    // frames at once.
    for (art::Facing facing : art::kFacings)
      for (art::Pose pose : art::kPoses)
        for (int i = 0; i < art::RunOf(pose).frames; ++i)
          ask(art::CharacterFrame(r.id, pose, facing, i), from);
  }
  for (const auto& r : tables::CopyTable<tables::PetTable>()) {
    const std::string from = "pet level " + std::to_string(r.level);
    // Frames are drawn by stage, not by level. Levels that share a stage ask for the same paths
    // again, which costs only repeated lines in a failure.
    const int stage = art::PetStage(r.level);
    ask(art::PetFigure(stage), from);
    for (art::PetPose pose : art::kPetPoses)
      for (int i = 0; i < art::RunOf(pose).frames; ++i) ask(art::PetFrame(stage, pose, i), from);
  }
  for (const auto& r : tables::CopyTable<tables::SkillTable>()) {
    const std::string from = "skill " + std::to_string(r.id);
    ask(art::SkillIcon(r.id), from);
    // The cast and the hit are two separate runs, each with its own length and its own count from
    // 0.
    for (const art::FrameRun* run : {&art::kSkillCast, &art::kSkillHit})
      for (int i = 0; i < run->frames; ++i) ask(art::SkillFrame(r.id, *run, i), from);
  }
  return asked;
}

// What the maps ask for: each map of the map table, its file's layers, tiles, monsters
// and NPCs.
std::vector<std::pair<std::string, std::string>> FromMaps() {
  std::vector<std::pair<std::string, std::string>> asked;
  // The set drops repeated ids, so a map's file is read once however many rows name it.
  std::set<int> ids;
  for (const auto& r : tables::CopyTable<tables::MapTable>()) ids.insert(r.id);
  for (int id : ids) {
    const field::MapFile file = field::MapFile::Read(field::MapFile::PathOf(id));
    const std::string from = "map " + std::to_string(id);
    // The sky and the background are named in the map's file, while the foreground and the tiles
    // follow from the theme of its id. Both sources have to be asked.
    const std::string theme = art::Theme(id);
    for (const std::string& path :
         {file.sky, file.background, art::Foreground(theme), art::GroundTop(theme),
          art::GroundFill(theme), art::PlatformTile(theme)})
      asked.emplace_back(path, from);
    // The figure is enough here, since the pose frames are asked for from the monster table.
    for (const auto& m : file.monsters) asked.emplace_back(art::MonsterFigure(m.monster), from);
    // NPCs are found only through the maps: their art goes by the object's name, so a renamed
    // object needs frames under the new name.
    for (const auto& n : file.npcs) {
      asked.emplace_back(art::NpcFigure(n.object.name), from);
      for (int i = 0; i < art::kNpcIdle.frames; ++i)
        asked.emplace_back(art::NpcFrame(n.object.name, i), from);
    }
  }
  return asked;
}

TEST_F(ArtCoverage, EveryPathTheTablesMapsAndPathBuildersNameHasAFrame) {
  std::vector<std::pair<std::string, std::string>> asked = FromTables();
  for (auto& m : FromMaps()) asked.push_back(std::move(m));
  for (const std::string& path : art::FixedPaths()) asked.emplace_back(path, "the path builders");
  // Empty lists would have nothing missing and the test would pass without checking anything; this
  // count rules that out.
  EXPECT_GT(asked.size(), 2000u) << "the lists above were read";
  const std::vector<std::string> missing = Missing(asked);
  EXPECT_TRUE(missing.empty()) << missing.size() << " paths have no art:" << Listed(missing);
}

// A PNG's size, from its header.
std::pair<int, int> PngSize(const fs::path& file) {
  // The first 24 bytes are enough: 8 of signature, 4 of chunk length, 4 of chunk type, then the
  // width at 16 and the height at 20.
  std::ifstream in(file, std::ios::binary);
  unsigned char header[24] = {};
  in.read(reinterpret_cast<char*>(header), sizeof header);
  // A file that is absent, too short or not a PNG gives -1 by -1, which matches no real sheet and
  // so fails the comparison by name.
  if (!in || header[1] != 'P' || header[2] != 'N' || header[3] != 'G') return {-1, -1};
  auto big = [&](int at) {
    // PNG numbers have their high byte first: 0, 0, 16, 0 is 16 << 8, or 4096. The top byte is
    // made unsigned before the shift by 24, which could otherwise run into the sign bit of an int.
    return static_cast<int>(static_cast<uint32_t>(header[at]) << 24 | header[at + 1] << 16 |
                            header[at + 2] << 8 | header[at + 3]);
  };
  return {big(16), big(20)};
}

TEST_F(ArtCoverage, TheAtlasIsSoundAndEverySheetIsTheSizeItSays) {
  EXPECT_TRUE(atlas.Problems().empty()) << Listed(atlas.Problems());
  // With no sheets the loop below would check nothing and pass.
  ASSERT_FALSE(atlas.sheets().empty());
  for (const video::AtlasSheet& sheet : atlas.sheets()) {
    EXPECT_LE(sheet.w, 4096) << sheet.file;
    // Compares the size in the index with the one in the image itself, so an index and a sheet
    // from different builds are noticed if their sizes differ.
    EXPECT_EQ(PngSize(folder / sheet.file), std::make_pair(sheet.w, sheet.h)) << sheet.file;
  }
}

TEST_F(ArtCoverage, TheControllersLoadAndShowOnlyFramesThatExist) {
  std::vector<std::string> names;
  for (const auto& r : tables::CopyTable<tables::CostumeTable>())
    for (art::Facing facing : art::kFacings) names.push_back(art::CostumeController(r.id, facing));
  for (const auto& r : tables::CopyTable<tables::MonsterTable>())
    names.push_back(art::MonsterController(r.id));
  // Goes by stage rather than by the pet table's levels, so each pet controller is loaded once.
  for (int stage = 0; stage < art::kPetStages; ++stage) names.push_back(art::PetController(stage));
  names.emplace_back(art::kCoinController);
  std::vector<std::string> faults;
  for (const std::string& name : names) {
    // The try sits inside the loop, so a controller that fails to load adds one fault and the rest
    // are still checked.
    try {
      auto controller = anim::LoadAnimatorController(folder / art::ControllerFile(name));
      for (const auto& layer : controller->layers)
        for (const auto& state : layer.states) {
          // A state can hold a clip of its own and, when it blends, one for each motion; both
          // places are searched. The pointers lead into the controller, which outlives them within
          // this pass.
          std::vector<const anim::AnimationClip*> clips = {&state.clip};
          for (const auto& motion : state.motions) clips.push_back(&motion.clip);
          for (const anim::AnimationClip* clip : clips)
            for (const std::string& frame : clip->frames)
              if (!atlas.Find(frame)) faults.push_back(name + ": " + frame + " has no frame");
        }
    } catch (const anim::AnimationDataError& e) {
      faults.push_back(e.what());
    }
  }
  EXPECT_TRUE(faults.empty()) << Listed(faults);
}

// The character's controller puts each pose where the animator's blend asks for it.
TEST_F(ArtCoverage, TheCharactersPosesSitAtTheirBlendPositions) {
  auto controller = anim::LoadAnimatorController(
      folder / art::ControllerFile(art::CostumeController(0, art::Facing::Right)));
  // at() throws if the layer or the state is absent, which fails the test instead of reading past
  // the end.
  const anim::AnimatorState& move = controller->layers.at(0).states.at(0);
  ASSERT_TRUE(move.isBlend());
  EXPECT_EQ(move.blendX, "DirectionX");
  EXPECT_EQ(move.blendY, "DirectionY");
  struct Case {
    float x, y;
    art::Pose pose;
  };
  // The two axes select a pose, not a direction of travel: x is -1 for idle and 1 for walking, y
  // is 1 for jumping and -1 for attacking. The facing comes from the choice of controller, so
  // Right holds for all four cases.
  for (const Case& c : {Case{-1, 0, art::Pose::Idle}, Case{1, 0, art::Pose::Walk},
                        Case{0, 1, art::Pose::Jump}, Case{0, -1, art::Pose::Attack}})
    EXPECT_EQ(move.Motion(c.x, c.y).frames.front(),
              art::CharacterFrame(0, c.pose, art::Facing::Right, 0))
        << c.x << ", " << c.y;
  // These two are states of their own, looked up by name outside the blend; an index of 0 or more
  // means the state was found.
  EXPECT_GE(controller->FindState(0, "Fall"), 0);
  EXPECT_GE(controller->FindState(0, "Die"), 0);
}

}  // namespace
