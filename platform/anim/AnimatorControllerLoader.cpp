/*
 * Parses a controller from JSON text or a file and throws AnimationDataError, naming the place of
 * the fault, for data it cannot use. Clips are read first into a table by name; states and blend
 * motions then refer to them by that name. The place is passed down as a growing path such as
 * layers[0].states[2].clip, which Reader puts into the message. The finished controller is checked
 * once more as a whole, for what no single part can tell.
 */
#include "platform/anim/AnimatorControllerLoader.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

namespace anim {
namespace {

using Json = nlohmann::ordered_json;
using ClipTable = std::map<std::string, AnimationClip, std::less<>>;

// Names the file and the place inside it in every error.
class Reader {
 public:
  explicit Reader(std::string_view origin) : origin_(origin) {}

  // Never returns, so the code after a failed check can use the value without another branch.
  [[noreturn]] void Fail(const std::string& where, const std::string& what) const {
    throw AnimationDataError(origin_ + ": " + where + ": " + what);
  }
  // The reference points into the parsed document, so it is good only as long as that is.
  const Json& Member(const Json& object, const char* key, const std::string& where) const {
    if (!object.is_object() || !object.contains(key))
      Fail(where, std::string("needs \"") + key + "\"");
    return object.at(key);
  }
  std::string Text(const Json& value, const std::string& where) const {
    if (!value.is_string() || value.get<std::string>().empty())
      Fail(where, "needs a non-empty text");
    return value.get<std::string>();
  }
  float Number(const Json& value, const std::string& where) const {
    if (!value.is_number()) Fail(where, "needs a number");
    return value.get<float>();
  }

 private:
  std::string origin_;
};

float ClipLength(const Reader& r, const Json& j, const AnimationClip& clip, const std::string& at) {
  if (j.contains("length")) {
    float length = r.Number(j["length"], at + ".length");
    if (!(length > 0)) r.Fail(at + ".length", "must be above 0");
    return length;
  }
  if (clip.frames.empty() || clip.frameRate <= 0)
    r.Fail(at, "needs \"length\", or frames with a \"frameRate\"");
  return static_cast<float>(clip.frames.size()) / clip.frameRate;
}

AnimationClip ReadClip(const Reader& r, const std::string& name, const Json& j,
                       const std::string& at) {
  if (!j.is_object()) r.Fail(at, "needs an object");
  AnimationClip clip;
  clip.name = name;
  if (j.contains("loop")) {
    if (!j["loop"].is_boolean()) r.Fail(at + ".loop", "needs true or false");
    clip.loop = j["loop"].get<bool>();
  }
  if (j.contains("frameRate")) {
    clip.frameRate = r.Number(j["frameRate"], at + ".frameRate");
    // Only a missing "frameRate" leaves the 0 that spreads the frames over the length; a written 0
    // is refused.
    if (!(clip.frameRate > 0)) r.Fail(at + ".frameRate", "must be above 0");
  }
  if (j.contains("frames")) {
    if (!j["frames"].is_array()) r.Fail(at + ".frames", "needs a list of sprite paths");
    for (size_t i = 0; i < j["frames"].size(); ++i)
      clip.frames.push_back(r.Text(j["frames"][i], at + ".frames[" + std::to_string(i) + "]"));
  }
  // Comes last because the length may be worked out from the frames and the rate read above.
  clip.length = ClipLength(r, j, clip, at);
  return clip;
}

ClipTable ReadClips(const Reader& r, const Json& root) {
  ClipTable clips;
  const Json& j = r.Member(root, "clips", "top level");
  if (!j.is_object()) r.Fail("clips", "needs an object of named clips");
  for (auto it = j.begin(); it != j.end(); ++it)
    clips[it.key()] = ReadClip(r, it.key(), it.value(), "clips." + it.key());
  return clips;
}

// The result refers into the table, so it is good only while clips lives and keeps that entry.
const AnimationClip& ClipNamed(const Reader& r, const ClipTable& clips, const Json& name,
                               const std::string& at) {
  std::string text = r.Text(name, at);
  auto it = clips.find(text);
  if (it == clips.end()) r.Fail(at, "unknown clip \"" + text + "\"");
  return it->second;
}

void ReadBlend(const Reader& r, const ClipTable& clips, const Json& j, const std::string& at,
               AnimatorState& state) {
  // Only the form of the two names is checked here; whether the controller has such parameters is
  // left to Problems.
  state.blendX = r.Text(r.Member(j, "x", at), at + ".x");
  state.blendY = r.Text(r.Member(j, "y", at), at + ".y");
  const Json& motions = r.Member(j, "motions", at);
  if (!motions.is_array() || motions.empty()) r.Fail(at + ".motions", "needs a list of motions");
  for (size_t i = 0; i < motions.size(); ++i) {
    std::string m = at + ".motions[" + std::to_string(i) + "]";
    const Json& point = r.Member(motions[i], "at", m);
    if (!point.is_array() || point.size() != 2) r.Fail(m + ".at", "needs two numbers [x, y]");
    engine::Vec2 p{r.Number(point[0], m + ".at"), r.Number(point[1], m + ".at")};
    state.motions.push_back({p, ClipNamed(r, clips, r.Member(motions[i], "clip", m), m + ".clip")});
  }
}

AnimatorState ReadState(const Reader& r, const ClipTable& clips, const Json& j,
                        const std::string& at) {
  AnimatorState state;
  state.name = r.Text(r.Member(j, "name", at), at + ".name");
  // With a "blend" present, a "clip" beside it is not read.
  if (j.contains("blend"))
    ReadBlend(r, clips, j["blend"], at + ".blend", state);
  else
    state.clip = ClipNamed(r, clips, r.Member(j, "clip", at), at + ".clip");
  return state;
}

AnimatorLayer ReadLayer(const Reader& r, const ClipTable& clips, const Json& j,
                        const std::string& at) {
  AnimatorLayer layer;
  layer.name = j.contains("name") ? r.Text(j["name"], at + ".name") : "Base";
  const Json& states = r.Member(j, "states", at);
  // An empty list is refused, so the default index of 0 points at a state even without a
  // "default".
  if (!states.is_array() || states.empty()) r.Fail(at + ".states", "needs a list of states");
  for (size_t i = 0; i < states.size(); ++i)
    layer.states.push_back(
        ReadState(r, clips, states[i], at + ".states[" + std::to_string(i) + "]"));
  if (j.contains("default")) {
    std::string name = r.Text(j["default"], at + ".default");
    auto it = std::find_if(layer.states.begin(), layer.states.end(),
                           [&](const AnimatorState& s) { return s.name == name; });
    if (it == layer.states.end()) r.Fail(at + ".default", "unknown state \"" + name + "\"");
    // The name becomes an index: with the states idle and walk, a "default" of walk gives 1. If
    // two states share a name, the first is taken.
    layer.defaultState = static_cast<int>(it - layer.states.begin());
  }
  return layer;
}

std::vector<AnimatorParameter> ReadParameters(const Reader& r, const Json& root) {
  std::vector<AnimatorParameter> parameters;
  if (!root.contains("parameters")) return parameters;
  const Json& j = root["parameters"];
  if (!j.is_object()) r.Fail("parameters", "needs an object of names and default values");
  // The ordered JSON type keeps the order of the text, so a parameter's index is its place in the
  // file.
  for (auto it = j.begin(); it != j.end(); ++it)
    parameters.push_back({it.key(), r.Number(it.value(), "parameters." + it.key())});
  return parameters;
}

}  // namespace

AnimatorController ParseAnimatorController(std::string_view json, std::string_view origin) {
  Reader r(origin);
  // With exceptions turned off, bad syntax gives a discarded value, and the caller gets the same
  // error type as for any other fault.
  Json root = Json::parse(json.begin(), json.end(), nullptr, false);
  if (root.is_discarded() || !root.is_object()) r.Fail("top level", "is not a JSON object");
  AnimatorController c;
  c.name = root.contains("name") ? r.Text(root["name"], "name") : std::string(origin);
  c.parameters = ReadParameters(r, root);
  // Must come before the layers, whose states look their clips up in this table.
  ClipTable clips = ReadClips(r, root);
  const Json& layers = r.Member(root, "layers", "top level");
  if (!layers.is_array()) r.Fail("layers", "needs a list of layers");
  for (size_t i = 0; i < layers.size(); ++i)
    c.layers.push_back(ReadLayer(r, clips, layers[i], "layers[" + std::to_string(i) + "]"));
  // Catches an empty list of layers and blends over unknown parameters, which the readers above
  // let through. Only the first problem goes into the error.
  if (auto problems = c.Problems(); !problems.empty()) r.Fail("controller", problems.front());
  return c;
}

std::shared_ptr<const AnimatorController> LoadAnimatorController(
    const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw AnimationDataError(file.string() + ": cannot be read");
  std::ostringstream text;
  text << in.rdbuf();
  // The file's path serves as the origin, so it starts every error and names a controller that has
  // no "name".
  return std::make_shared<const AnimatorController>(
      ParseAnimatorController(text.str(), file.string()));
}

}  // namespace anim
