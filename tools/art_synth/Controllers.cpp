/*
 * Builds the animation controllers as JSON text and pairs each text with its path; nothing is
 * written to disk here. Controllers walks the costume and monster rows, the pet stages and the
 * coin, and for each one a helper gathers clips and states and passes them to Text, which wraps
 * them in a single layer. Motions and states refer to a clip by its key in the clips object, so
 * the literal clip names used here have to match the run names in ArtPaths.
 */
#include "tools/art_synth/Controllers.h"

#include <nlohmann/json.hpp>

#include "tables/ArtPaths.h"

namespace art_synth {
namespace {

namespace art = tables::art;
using Json = nlohmann::ordered_json;

// Spells out a run as frame names numbered from 0 to frames - 1, so the art sheets have to hold a
// picture under each of those names.
Json Clip(const std::string& stem, const art::FrameRun& run) {
  Json frames = Json::array();
  for (int i = 0; i < run.frames; ++i) frames.push_back(art::Frame(stem, i));
  return {{"loop", run.loop}, {"frameRate", run.frameRate}, {"frames", std::move(frames)}};
}

Json Motion(float x, float y, std::string_view clip) {
  return {{"at", {x, y}}, {"clip", clip}};
}

// The motions arrive as a braced list of objects, which the JSON library turns into an array; the
// two axis names must equal the keys in the controller's parameters.
Json Blend(Json motions) {
  return {{"name", "Move"},
          {"blend", {{"x", "DirectionX"}, {"y", "DirectionY"}, {"motions", std::move(motions)}}}};
}

Json Plain(std::string_view state, std::string_view clip) {
  return {{"name", state}, {"clip", clip}};
}

// The ordered JSON type keeps keys in the order they are inserted, so the same content gives the
// same text. An indent of 1 puts the values on lines of their own.
std::string Text(const std::string& name, Json parameters, Json clips, Json states) {
  Json c{{"name", name},
         {"parameters", std::move(parameters)},
         {"clips", std::move(clips)},
         {"layers", {{{"name", "Base"}, {"states", std::move(states)}}}}};
  return c.dump(1) + "\n";
}

// The character: the animator's four poses in its blend (idle, walk, jump or fall,
// attack), and the poses the blend has no place for as states of their own.
std::string Costume(int costume, art::Facing facing) {
  Json clips = Json::object();
  for (art::Pose pose : art::kPoses)
    clips[std::string(art::RunOf(pose).name)] =
        Clip(art::CharacterRun(costume, pose, facing), art::RunOf(pose));
  Json states = Json::array({Blend({Motion(-1, 0, "idle"), Motion(1, 0, "walk"),
                                    Motion(0, 1, "jump"), Motion(0, -1, "attack")}),
                             Plain("Fall", "fall"), Plain("Dash", "dash"), Plain("Hit", "hit"),
                             Plain("Die", "die")});
  return Text(art::CostumeController(costume, facing), {{"DirectionX", -1}, {"DirectionY", 0}},
              std::move(clips), std::move(states));
}

// A monster: (1, 1) idle, (-1, 1) walking, (0, -1) hit, and its death as a state.
std::string Monster(int id) {
  Json clips = Json::object();
  for (art::MonsterPose pose : art::kMonsterPoses)
    clips[std::string(art::RunOf(pose).name)] = Clip(art::MonsterRun(id, pose), art::RunOf(pose));
  Json states =
      Json::array({Blend({Motion(1, 1, "idle"), Motion(-1, 1, "walk"), Motion(0, -1, "hit")}),
                   Plain("Die", "die")});
  return Text(art::MonsterController(id), {{"DirectionX", 1}, {"DirectionY", 1}}, std::move(clips),
              std::move(states));
}

// The pet has no blend, so its parameters are an explicit empty object, which is written as {}
// where a default value would be written as null.
std::string Pet(int stage) {
  Json clips = Json::object();
  for (art::PetPose pose : art::kPetPoses)
    clips[std::string(art::RunOf(pose).name)] = Clip(art::PetRun(stage, pose), art::RunOf(pose));
  Json states = Json::array({Plain("Idle", "idle"), Plain("Move", "move")});
  return Text(art::PetController(stage), Json::object(), std::move(clips), std::move(states));
}

std::string Coin() {
  Json clips{{"spin", Clip(std::string(art::kCoin.name), art::kCoin)}};
  return Text(std::string(art::kCoinController), Json::object(), std::move(clips),
              Json::array({Plain("Spin", "spin")}));
}

}  // namespace

std::vector<std::pair<std::string, std::string>> Controllers(const Content& content) {
  std::vector<std::pair<std::string, std::string>> files;
  auto add = [&files](const std::string& name, std::string text) {
    files.emplace_back(art::ControllerFile(name), std::move(text));
  };
  // A costume yields one controller per facing, since its frames differ by facing and a clip lists
  // frames by name.
  for (const auto& row : content.costumes)
    for (art::Facing facing : art::kFacings)
      add(art::CostumeController(row.id, facing), Costume(row.id, facing));
  for (const auto& row : content.monsters) add(art::MonsterController(row.id), Monster(row.id));
  for (int stage = 0; stage < art::kPetStages; ++stage) add(art::PetController(stage), Pet(stage));
  add(std::string(art::kCoinController), Coin());
  return files;
}

}  // namespace art_synth
