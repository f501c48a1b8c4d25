#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Object;
class World;
using SceneId = int;

enum class LoadMode { Single, Additive };

using SceneBuilder = std::function<void(World&)>;

// One loaded scene: its name and its root objects, in creation order.
struct Scene {
  SceneId id = -1;
  std::string name;
  std::vector<std::unique_ptr<Object>> roots;
  bool persistent = false;  // the scene of objects kept across loads
};

// A scene load under way. Progress rises from 0 to 0.9 over the frames before
// activation, and stays there while activation is held back; activation builds
// the scene and sets progress to 1.
struct SceneLoad {
  std::string name;
  LoadMode mode = LoadMode::Single;
  float progress = 0;
  bool allowSceneActivation = true;
  bool isDone = false;
  bool failed = false;  // no builder is registered under the name
};

}  // namespace engine
