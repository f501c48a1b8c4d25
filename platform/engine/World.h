#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Dispatcher.h"
#include "platform/engine/FrameOrder.h"
#include "platform/engine/Object.h"
#include "platform/engine/Random.h"
#include "platform/engine/RoutineScheduler.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"

namespace engine {

using TemplateFactory = std::function<Object*(World&)>;

// The engine instance: scenes, objects, clocks, routines and the frame loop.
// Game code reaches it through its component (component.world()).
class World {
 public:
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // The world the scene lookups of Singleton<T> search: the newest one alive.
  static World* Current();

  // Runs one frame of the given real length, in the order of FrameOrder.h.
  void Tick(double frameSeconds);

  Time& time() { return time_; }
  const Time& time() const { return time_; }
  const std::shared_ptr<Dispatcher>& dispatcher() const { return dispatcher_; }
  RandomSources& random() { return random_; }
  RoutineScheduler& routines() { return routines_; }

  // Facilities hook into their phase; hooks of one phase run in the order added.
  int AddHook(Phase phase, std::function<void()> hook);
  void RemoveHook(int id);

  // Objects. New objects go into the scene being built, else the active scene.
  Object* CreateObject(std::string name, Object* parent = nullptr);
  void Destroy(Object* object);        // at the end of the frame; refs read empty at once
  void Destroy(Component* component);  // likewise
  void DestroyImmediate(Object* object);
  void KeepAcrossLoads(Object* object);

  // Objects built in a construction scope get Awake and OnEnable when the outermost
  // scope closes, after all their fields are set, as a scene file would load them.
  void BeginConstruction();
  void EndConstruction();

  void RegisterTemplate(std::string path, TemplateFactory factory);
  bool HasTemplate(std::string_view path) const;
  // A copy of a template, named with the suffix "(Clone)"; null for an unknown path.
  Object* Instantiate(std::string_view path, Object* parent = nullptr);
  Object* Instantiate(std::string_view path, Vec3 position, Object* parent = nullptr);

  // Searches of the loaded scenes, in load order, then the kept objects.
  Object* Find(std::string_view name) const;  // active objects only
  Object* FindWithTag(std::string_view tag) const;
  std::vector<Object*> FindObjectsWithTag(std::string_view tag) const;
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;
  // Visits every object depth-first; stop by returning false.
  void ForEachObject(const std::function<bool(Object&)>& visit) const;
  // The same walk, where the visit also says whether to go into the object's children.
  enum class Visit { kInto, kOver, kStop };
  void VisitObjects(const std::function<Visit(Object&)>& visit) const;

  // Scenes.
  void RegisterScene(std::string name, SceneBuilder builder);
  bool HasScene(std::string_view name) const;
  // Applied at the end of the current frame (or of the next one, between frames).
  void LoadScene(std::string name, LoadMode mode = LoadMode::Single);
  std::shared_ptr<SceneLoad> LoadSceneAsync(std::string name, LoadMode mode = LoadMode::Single);
  // Builds at once; for start-up and tests, never from inside a frame.
  bool LoadSceneNow(std::string_view name, LoadMode mode = LoadMode::Single);
  void UnloadScene(std::string_view name);
  bool IsSceneLoaded(std::string_view name) const;
  std::vector<std::string> LoadedSceneNames() const;
  std::string ActiveSceneName() const;
  SceneId ActiveScene() const { return activeScene_; }
  // Whether a scene load has been asked for and has not come in yet.
  bool LoadsPending() const { return !loads_.empty(); }
  // When a scene last came in (built or activated), in real time since start-up;
  // negative before the first.
  double lastSceneBuildTime() const { return lastSceneBuild_; }
  // Grows by one with every scene that comes in.
  int sceneBuilds() const { return sceneBuilds_; }

  // Tells a failed search whether it could succeed now: this world's own number
  // (never reused, unlike its address) and a count that grows whenever an object
  // may have become findable (a component attached, an object activated).
  uint64_t serial() const { return serial_; }
  uint64_t findableVersion() const { return findableVersion_; }
  // A count that grows with every change that can alter which components of the
  // tree are shown or where they sit in it: a component attached, enabled, disabled
  // or destroyed, an object created, activated, deactivated, moved or destroyed.
  // What is worked out from the tree alone holds while it stays the same.
  uint64_t treeVersion() const { return treeVersion_; }

 private:
  friend class Object;
  friend class Component;

  struct Hook {
    int id;
    std::function<void()> run;
  };

  void RunHooks(Phase phase);
  void RunFixedSteps(double scaledDelta);
  void RunStartPass();
  enum Pass : size_t { kUpdatePass, kFixedUpdatePass, kLateUpdatePass, kPassCount };
  // A pass's bit in Component's idle and listed masks.
  static constexpr uint8_t kPassBits[kPassCount] = {
      Component::kIdleUpdate, Component::kIdleFixedUpdate, Component::kIdleLateUpdate};
  void RunPass(Pass pass, void (Component::*hook)(), uint8_t bit);
  void Relist(Component& component);
  static bool ByCreation(const Component* a, const Component* b);
  void RunEndOfFrame();
  void AdvanceLoads();
  void Collect();

  void OnAttached(Component* component);
  void Activate(Object& object);
  void Deactivate(Object& object);
  void WakeComponent(Component& component);
  void EnableComponent(Component& component);
  void DisableComponent(Component& component);
  void MarkDestroyed(Object& object);
  void TearDown(Object& object);
  void TearDownComponent(Component& component);
  std::unique_ptr<Object> Detach(Object& object);
  void AddRoot(std::unique_ptr<Object> object, SceneId scene);
  Scene* FindScene(SceneId id);
  const Scene* FindScene(SceneId id) const;
  Scene* FindSceneByName(std::string_view name);
  void DestroyScene(SceneId id);
  bool BuildScene(std::string_view name, LoadMode mode);
  std::vector<const Scene*> SearchOrder() const;

  Time time_;
  RoutineScheduler routines_{time_};
  std::shared_ptr<Dispatcher> dispatcher_ = std::make_shared<Dispatcher>();
  RandomSources random_;
  double accumulator_ = 0;

  std::vector<std::unique_ptr<Scene>> scenes_;  // loaded, in load order; [0] is the kept scene
  SceneId nextSceneId_ = 0;
  SceneId activeScene_ = -1;
  SceneId buildingScene_ = -1;
  double lastSceneBuild_ = -1;
  int sceneBuilds_ = 0;
  std::map<std::string, SceneBuilder, std::less<>> builders_;
  std::map<std::string, TemplateFactory, std::less<>> templates_;
  std::vector<std::shared_ptr<SceneLoad>> loads_;

  std::vector<Hook> hooks_[kPhaseCount];
  int nextHookId_ = 1;

  // Per pass, the components that may still do something in it, in creation order. A
  // component leaves a pass's list once its hook turns out to be the empty base one,
  // or while it is disabled or its object inactive (most of an interface is hidden),
  // so a pass costs what its live hooks cost, not what the whole scene holds. One
  // that is enabled again waits in rejoin_ for the pass to merge it back in its place.
  std::vector<Component*> passes_[kPassCount];
  std::vector<Component*> rejoin_[kPassCount];
  std::vector<Component*> passScratch_;
  uint64_t nextOrder_ = 0;
  std::vector<Component*> pendingStart_;
  std::vector<Ref<Component>> constructed_;
  int constructionDepth_ = 0;
  // Raw pointers are safe here: nothing is freed before the end-of-frame pass empties these.
  std::vector<Object*> destroyQueue_;
  std::vector<Component*> componentDestroyQueue_;
  std::vector<std::string> pendingUnloads_;
  std::vector<std::unique_ptr<Object>> graveyard_;
  std::vector<std::unique_ptr<Component>> componentGraveyard_;
  bool componentsDirty_ = false;
  bool inTick_ = false;
  bool scenesClosing_ = false;
  World* previous_ = nullptr;
  uint64_t serial_ = 0;
  uint64_t findableVersion_ = 0;
  uint64_t treeVersion_ = 0;
};

template <class T>
T* World::FindObjectOfType(bool includeInactive) const {
  T* found = nullptr;
  ForEachObject([&](Object& o) {
    if (!includeInactive && !o.activeInHierarchy()) return true;
    found = o.GetComponent<T>();
    return found == nullptr;
  });
  return found;
}

template <class T>
std::vector<T*> World::FindObjectsOfType(bool includeInactive) const {
  std::vector<T*> found;
  ForEachObject([&](Object& o) {
    if (!includeInactive && !o.activeInHierarchy()) return true;
    for (T* t : o.GetComponents<T>()) found.push_back(t);
    return true;
  });
  return found;
}

// Opens a construction scope for its lifetime.
class ConstructionScope {
 public:
  explicit ConstructionScope(World& world) : world_(world) { world_.BeginConstruction(); }
  ~ConstructionScope() { world_.EndConstruction(); }
  ConstructionScope(const ConstructionScope&) = delete;
  ConstructionScope& operator=(const ConstructionScope&) = delete;

 private:
  World& world_;
};

}  // namespace engine
