/*
 * Runs a world's frame loop, its component lifecycle, its object tree and its scenes. Tick
 * advances the clocks, then takes components through fixed steps, Start, Update and LateUpdate,
 * with phase hooks between. Destruction has three stages: marking an object dead empties its refs,
 * tearing it down calls OnDisable and OnDestroy, and Collect frees the memory from the graveyards.
 * Raw pointers in the pass lists and queues lean on that delay, so Collect must purge them before
 * it frees. Hooks can re-enter nearly any method here, which is why loops work on moved-out lists,
 * refs or indexes.
 */
#include "platform/engine/World.h"

#include <algorithm>

#include "platform/engine/DebugLog.h"
#include "platform/logging/Log.h"

namespace engine {
namespace {

World* g_current = nullptr;
// Starts at 1 so that no world has serial 0, the value Singleton's missWorld_ holds before its
// first failed search.
uint64_t g_nextSerial = 1;

// Equals the id the constructor gives the first scene, since nextSceneId_ starts at 0. Creating
// another scene ahead of it would break KeepAcrossLoads.
constexpr SceneId kKeptScene = 0;
// Frame times add up with rounding error; a step this close to due is due.
constexpr double kStepEpsilon = 1e-6;
// An async load goes 0, 0.45, 0.9 over two frame ends and is built at the third, if activation is
// allowed.
constexpr float kProgressPerFrame = 0.45f;
constexpr float kProgressHeld = 0.9f;

// Parents come before their children. The walk iterates children() directly, so a visit must not
// add or remove children; callers that run hooks first collect the objects and act on them
// afterwards.
template <class F>
void VisitSubtree(Object& root, F&& visit) {
  visit(root);
  for (auto& child : root.children()) VisitSubtree(*child, visit);
}

// Refs rather than pointers, because the caller runs hooks while going through the result, and a
// component destroyed by one of them then reads as null.
std::vector<Ref<Component>> ComponentRefs(const Object& o) {
  std::vector<Ref<Component>> refs;
  refs.reserve(o.components().size());
  for (auto& c : o.components()) refs.push_back(c->ref());
  return refs;
}

}  // namespace

World::World() : previous_(g_current), serial_(g_nextSerial++) {
  g_current = this;
  auto kept = std::make_unique<Scene>();
  kept->id = nextSceneId_++;
  kept->name = "DontDestroyOnLoad";
  kept->persistent = true;
  scenes_.push_back(std::move(kept));
}

// Scenes close in reverse load order, which leaves the kept scene, at index 0, for last. Ids are
// copied first because DestroyScene erases from scenes_.
World::~World() {
  // Lets DestroyScene remove the kept scene too, which it otherwise just empties.
  scenesClosing_ = true;
  std::vector<SceneId> ids;
  for (auto& s : scenes_) ids.push_back(s->id);
  for (auto it = ids.rbegin(); it != ids.rend(); ++it) DestroyScene(*it);
  destroyQueue_.clear();
  componentDestroyQueue_.clear();
  // Forces Collect to purge the pass lists before it frees the components they point to.
  componentsDirty_ = true;
  Collect();
  // A world that is no longer the newest leaves the current one in place.
  if (g_current == this) g_current = previous_;
}

World* World::Current() {
  return g_current;
}

// Game time uses the capped, scaled length, while realtimeSinceStartup takes the full one. With a
// scale of 0.5, an uncapped frame of 0.02 s adds 0.01 to time and 0.02 to realtimeSinceStartup. A
// negative frame length counts as 0.
void World::Tick(double frameSeconds) {
  inTick_ = true;
  double real = std::max(0.0, frameSeconds);
  double capped = std::min(real, kMaximumDeltaTime);
  // Written as a negated test so that NaN as well as negative scales become 0.
  if (!(time_.timeScale > 0)) time_.timeScale = 0;
  ++time_.frameCount;
  time_.unscaledDeltaTime = static_cast<float>(capped);
  time_.deltaTime = static_cast<float>(capped * time_.timeScale);
  time_.time += capped * time_.timeScale;
  time_.realtimeSinceStartup += real;

  dispatcher_->Drain();
  RunHooks(Phase::Dispatch);
  RunHooks(Phase::Input);
  RunFixedSteps(capped * time_.timeScale);
  RunStartPass();
  RunPass(kUpdatePass, &Component::Update, kPassBits[kUpdatePass]);
  RunHooks(Phase::Update);
  routines_.RunPhase();
  RunHooks(Phase::Routines);
  RunHooks(Phase::Tweens);
  RunPass(kLateUpdatePass, &Component::LateUpdate, kPassBits[kLateUpdatePass]);
  RunHooks(Phase::LateUpdate);
  RunEndOfFrame();
  RunHooks(Phase::EndOfFrame);
  RunHooks(Phase::Draw);
  // Comes after the last hooks of the frame, so objects torn down during it stay in memory until
  // here.
  Collect();
  inTick_ = false;
}

int World::AddHook(Phase phase, std::function<void()> hook) {
  int id = nextHookId_++;
  hooks_[static_cast<int>(phase)].push_back({id, std::move(hook)});
  return id;
}

// Just empties the callable. Erasing the entry here would shift the indexes of a RunHooks loop in
// progress; RunHooks drops empty entries when it finishes.
void World::RemoveHook(int id) {
  for (auto& list : hooks_)
    for (auto& h : list)
      if (h.id == id) h.run = nullptr;
}

void World::RunHooks(Phase phase) {
  auto& list = hooks_[static_cast<int>(phase)];
  // The size is read again on each turn, so a hook added to this phase by a running hook is called
  // in the same run.
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].run) {
      auto run = list[i].run;  // a hook may add hooks and grow the list
      run();
    }
  std::erase_if(list, [](const Hook& h) { return !h.run; });
}

// Turns variable frame lengths into whole fixed steps and carries the rest over. With 0.02 steps,
// a scaled frame of 0.05 runs two and leaves 0.01; another 0.01 next frame completes a third. At a
// time scale of 0 nothing is added, so no step comes due.
void World::RunFixedSteps(double scaledDelta) {
  accumulator_ += scaledDelta;
  float frameDelta = time_.deltaTime;
  while (accumulator_ + kStepEpsilon >= kFixedDeltaTime) {
    // A step taken up to kStepEpsilon early would leave a tiny negative remainder, which is
    // clamped to 0.
    accumulator_ = std::max(0.0, accumulator_ - kFixedDeltaTime);
    time_.inFixedStep = true;
    time_.deltaTime = time_.fixedDeltaTime;
    // Components enabled since the last start pass get Start before their first FixedUpdate.
    RunStartPass();
    RunPass(kFixedUpdatePass, &Component::FixedUpdate, kPassBits[kFixedUpdatePass]);
    RunHooks(Phase::PhysicsStep);
    RunHooks(Phase::ContactEvents);
    ++time_.fixedStepCount;
    time_.inFixedStep = false;
    // Update and the later phases must see the frame's own delta again, not the fixed one.
    time_.deltaTime = frameDelta;
  }
}

void World::RunStartPass() {
  std::vector<Component*> batch;
  // Components queued by a Start hook land in the emptied pendingStart_ and wait for the next
  // start pass.
  batch.swap(pendingStart_);
  for (Component* c : batch) {
    if (c->tornDown_ || c->started_) continue;
    // Cleared before the active check, so that a component skipped here can be queued again by
    // EnableComponent.
    c->startQueued_ = false;
    if (!c->isActiveAndEnabled()) continue;  // queued again when next enabled
    c->started_ = true;
    c->Start();
  }
}

// Visits, in creation order, the pass's listed components and those that came back
// since (rejoin_), calls the hook of each started one and keeps the ones that can still
// take part. A component that came back during the pass is called in it only when it
// comes after the component being run, as it would be had it never left.
void World::RunPass(Pass pass, void (Component::*hook)(), uint8_t bit) {
  std::vector<Component*>& list = passes_[pass];
  std::vector<Component*>& rejoin = rejoin_[pass];
  std::sort(rejoin.begin(), rejoin.end(), ByCreation);
  std::vector<Component*> kept;
  // Borrows the scratch vector's storage, which is handed back at the end, so a pass need not
  // allocate a new list each time.
  kept.swap(passScratch_);
  kept.clear();
  std::vector<Component*> behind;
  // Components added by a hook join at the end and wait for the next pass.
  const size_t n = list.size();
  size_t i = 0, r = 0, rejoinSeen = rejoin.size();
  uint64_t reached = 0;
  while (i < n || r < rejoin.size()) {
    bool fromRejoin = r < rejoin.size() && (i >= n || rejoin[r]->order_ < list[i]->order_);
    Component* c = fromRejoin ? rejoin[r++] : list[i++];
    if (c->order_ < reached) {
      behind.push_back(c);
      continue;
    }
    reached = c->order_;
    // A component leaves the list when the pass next reaches it, not at the moment it is disabled.
    if (c->tornDown_ || (c->idleHooks_ & bit) || !c->isActiveAndEnabled()) {
      c->listed_ &= static_cast<uint8_t>(~bit);  // an enabled one comes back through rejoin_
      continue;
    }
    // Kept even when not started yet, so that it is called once a start pass has run its Start.
    kept.push_back(c);
    if (c->started_) (c->*hook)();
    if (rejoin.size() != rejoinSeen) {
      // The hook enabled components again. Just the unread part from r on is sorted; the entries
      // before it have been handled.
      std::sort(rejoin.begin() + static_cast<std::ptrdiff_t>(r), rejoin.end(), ByCreation);
      rejoinSeen = rejoin.size();
    }
  }
  if (!behind.empty()) {
    std::sort(behind.begin(), behind.end(), ByCreation);
    auto middle = kept.insert(kept.end(), behind.begin(), behind.end());
    std::inplace_merge(kept.begin(), middle, kept.end(), ByCreation);
  }
  // Components attached during the pass carry higher orders than those before them, so appending
  // keeps the list sorted.
  kept.insert(kept.end(), list.begin() + static_cast<std::ptrdiff_t>(n), list.end());
  rejoin.clear();
  list.swap(kept);
  passScratch_.swap(kept);
}

bool World::ByCreation(const Component* a, const Component* b) {
  return a->order_ < b->order_;
}

// A set bit in listed_ means the component is already in the pass's list or in rejoin_. Testing it
// keeps a component that is disabled and enabled again between two passes from being entered, and
// called, twice.
void World::Relist(Component& c) {
  for (size_t pass = 0; pass < kPassCount; ++pass) {
    uint8_t bit = kPassBits[pass];
    if ((c.idleHooks_ & bit) || (c.listed_ & bit)) continue;
    c.listed_ |= bit;
    rejoin_[pass].push_back(&c);
  }
}

// Repeats until both queues are empty, since OnDisable and OnDestroy may queue further
// destructions. Unloads come next and loads last, so a frame that asks for both removes the old
// scene before the new one is built.
void World::RunEndOfFrame() {
  while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
    auto objects = std::move(destroyQueue_);
    destroyQueue_.clear();
    for (Object* o : objects) {
      // Already torn down along with a parent or by DestroyImmediate.
      if (o->tornDown_) continue;
      TearDown(*o);
      graveyard_.push_back(Detach(*o));
    }
    auto comps = std::move(componentDestroyQueue_);
    componentDestroyQueue_.clear();
    for (Component* c : comps) {
      if (c->tornDown_) continue;
      TearDownComponent(*c);
      // The owner can still be reached even if it was torn down above, because the graveyards are
      // not cleared before Collect.
      auto& list = c->object_->components_;
      auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == c; });
      if (it != list.end()) {
        componentGraveyard_.push_back(std::move(*it));
        list.erase(it);
      }
    }
  }
  auto unloads = std::move(pendingUnloads_);
  pendingUnloads_.clear();
  for (auto& name : unloads)
    if (Scene* s = FindSceneByName(name)) DestroyScene(s->id);
  AdvanceLoads();
}

void World::AdvanceLoads() {
  // A copy, because building a scene may request more loads and grow loads_. Those requests are
  // first advanced at the next frame end.
  auto loads = loads_;
  for (auto& load : loads) {
    if (load->isDone) continue;
    if (load->progress < kProgressHeld) {
      load->progress = std::min(kProgressHeld, load->progress + kProgressPerFrame);
      continue;
    }
    if (!load->allowSceneActivation) continue;
    // An unknown name still ends the load: progress becomes 1 and isDone true, with failed set, so
    // code waiting for it is not left hanging.
    load->failed = !BuildScene(load->name, load->mode);
    load->progress = 1;
    load->isDone = true;
  }
  std::erase_if(loads_, [](auto& l) { return l->isDone; });
}

// Pointers to torn-down components must leave the lists before the graveyards free them. The dirty
// flag skips this scan in frames that tore nothing down.
void World::Collect() {
  if (componentsDirty_) {
    for (auto& list : passes_) std::erase_if(list, [](Component* c) { return c->tornDown_; });
    for (auto& list : rejoin_) std::erase_if(list, [](Component* c) { return c->tornDown_; });
    std::erase_if(pendingStart_, [](Component* c) { return c->tornDown_; });
    componentsDirty_ = false;
  }
  graveyard_.clear();
  componentGraveyard_.clear();
}

// ---- Lifecycle ----

void World::OnAttached(Component* c) {
  ++findableVersion_;
  ++treeVersion_;
  c->order_ = nextOrder_++;
  for (size_t pass = 0; pass < kPassCount; ++pass) {
    if (c->idleHooks_ & kPassBits[pass]) continue;
    c->listed_ |= kPassBits[pass];
    passes_[pass].push_back(c);
  }
  if (constructionDepth_ > 0)
    constructed_.push_back(c->ref());
  else
    WakeComponent(*c);
}

void World::BeginConstruction() {
  ++constructionDepth_;
}

void World::EndConstruction() {
  // The depth has to be 0 before the wakes below, since EnableComponent will not wake a component
  // while a scope is open.
  if (--constructionDepth_ > 0) return;
  // Moved out first, because an Awake may open a scope of its own and fill constructed_ again.
  auto list = std::move(constructed_);
  constructed_.clear();
  for (auto& ref : list)
    if (Component* c = ref.Get()) WakeComponent(*c);
}

// Calls Awake once in a component's life, then OnEnable if it is enabled. On an inactive object it
// does nothing, and Activate tries again later.
void World::WakeComponent(Component& c) {
  if (c.tornDown_ || c.destroyed() || !c.object_->activeInHierarchy()) return;
  if (!c.awoken_) {
    // Set before the call, so that a wake triggered from inside Awake does not repeat it.
    c.awoken_ = true;
    c.Awake();
    // Awake may have destroyed the component or deactivated its object.
    if (c.tornDown_ || c.destroyed() || !c.object_->activeInHierarchy()) return;
  }
  if (c.enabled_) EnableComponent(c);
}

// onEnableCalled_ pairs OnEnable with OnDisable, so a repeated enable calls nothing twice. Start
// is queued here rather than called, and runs in the next start pass.
void World::EnableComponent(Component& c) {
  if (c.tornDown_ || c.destroyed() || !c.object_->activeInHierarchy()) return;
  if (!c.awoken_) {
    // WakeComponent comes back here after Awake if the component is enabled. In an open scope,
    // EndConstruction does the waking.
    if (constructionDepth_ == 0) WakeComponent(c);
    return;
  }
  Relist(c);
  if (!c.onEnableCalled_) {
    c.onEnableCalled_ = true;
    c.OnEnable();
  }
  if (!c.started_ && !c.startQueued_ && !c.tornDown_) {
    c.startQueued_ = true;
    pendingStart_.push_back(&c);
  }
}

void World::DisableComponent(Component& c) {
  if (!c.onEnableCalled_) return;
  c.onEnableCalled_ = false;
  c.OnDisable();
}

void World::Activate(Object& object) {
  ++findableVersion_;
  ++treeVersion_;
  // The whole subtree's active state is settled before the first hook runs, and the objects to
  // wake are collected as refs because hooks may destroy or deactivate some of them.
  object.RefreshActive(!object.parent_ || object.parent_->activeInHierarchy_);
  std::vector<Ref<Object>> now;
  VisitSubtree(object, [&](Object& o) {
    if (o.activeInHierarchy()) now.push_back(o.ref());
  });
  for (auto& ref : now) {
    Object* o = ref.Get();
    if (!o || !o->activeInHierarchy()) continue;
    for (auto& cref : ComponentRefs(*o)) {
      Component* c = cref.Get();
      if (!c) continue;
      if (constructionDepth_ > 0 && !c->awoken_)
        constructed_.push_back(cref);
      else
        WakeComponent(*c);
    }
  }
}

// findableVersion_ stays as it is, since hiding objects cannot make a failed search succeed.
void World::Deactivate(Object& object) {
  ++treeVersion_;
  // Collected before RefreshActive, while the flags still tell which objects were active and so
  // need OnDisable.
  std::vector<Ref<Object>> was;
  VisitSubtree(object, [&](Object& o) {
    if (o.activeInHierarchy()) was.push_back(o.ref());
  });
  object.RefreshActive(!object.parent_ || object.parent_->activeInHierarchy_);
  for (auto& ref : was) {
    Object* o = ref.Get();
    if (!o) continue;
    for (auto& cref : ComponentRefs(*o)) {
      Component* c = cref.Get();
      if (!c) continue;
      // Deactivating the object stops the routines of disabled components too; DisableComponent
      // itself leaves routines alone.
      c->StopAllRoutines();
      DisableComponent(*c);
    }
  }
}

void World::MarkDestroyed(Object& object) {
  ++treeVersion_;
  // Routines stop at once: nothing may run on an object that reads as gone.
  VisitSubtree(object, [](Object& o) {
    o.MarkDead();
    for (auto& c : o.components_) {
      c->MarkDead();
      c->StopAllRoutines();
    }
  });
}

void World::TearDown(Object& object) {
  std::vector<Object*> all;
  VisitSubtree(object, [&](Object& o) {
    // Listed up front, parents before children, because the hooks called below may change the
    // tree.
    if (!o.tornDown_) all.push_back(&o);
  });
  for (Object* o : all) {
    o->tornDown_ = true;
    o->MarkDead();
    // Indexed with the size read afresh, so a component added by a hook is torn down as well.
    for (size_t i = 0; i < o->components_.size(); ++i) TearDownComponent(*o->components_[i]);
  }
}

// Hooks come in matched pairs: OnDisable if OnEnable is in effect, OnDestroy if Awake has run. A
// component whose object was never active gets neither.
void World::TearDownComponent(Component& c) {
  if (c.tornDown_) return;
  ++treeVersion_;
  c.tornDown_ = true;
  c.MarkDead();
  componentsDirty_ = true;
  c.StopAllRoutines();
  if (c.onEnableCalled_) {
    c.onEnableCalled_ = false;
    c.OnDisable();
  }
  if (c.awoken_) c.OnDestroy();
}

// ---- Objects ----

Object* World::CreateObject(std::string name, Object* parent) {
  auto owned = std::make_unique<Object>(*this, std::move(name));
  Object* raw = owned.get();
  ++treeVersion_;
  if (parent && !parent->destroyed()) {
    raw->parent_ = parent;
    raw->activeInHierarchy_ = parent->activeInHierarchy_;
    parent->children_.push_back(std::move(owned));
  } else {
    AddRoot(std::move(owned), buildingScene_ >= 0 ? buildingScene_ : activeScene_);
  }
  return raw;
}

void World::Destroy(Object* object) {
  if (!object || object->destroyed()) return;
  MarkDestroyed(*object);
  destroyQueue_.push_back(object);
}

void World::Destroy(Component* component) {
  if (!component || component->destroyed()) return;
  ++treeVersion_;
  component->MarkDead();
  component->StopAllRoutines();
  component->object_->ForgetLookups();
  componentDestroyQueue_.push_back(component);
}

void World::DestroyImmediate(Object* object) {
  // Tests tornDown_ rather than destroyed(), so an object already queued by Destroy can still be
  // torn down now. The end-of-frame pass then skips it.
  if (!object || object->tornDown_) return;
  MarkDestroyed(*object);
  TearDown(*object);
  graveyard_.push_back(Detach(*object));
}

void World::KeepAcrossLoads(Object* object) {
  if (!object || object->destroyed()) return;
  // The whole tree moves, since scenes hold roots and a child cannot leave its parent's scene
  // alone.
  Object* top = object->root();
  if (top->scene_ == kKeptScene) return;
  AddRoot(Detach(*top), kKeptScene);
}

// Hands ownership to the caller, or null if the object is not in its parent's or scene's list.
std::unique_ptr<Object> World::Detach(Object& object) {
  ++treeVersion_;
  std::unique_ptr<Object> owned;
  auto take = [&](std::vector<std::unique_ptr<Object>>& list) {
    auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == &object; });
    if (it == list.end()) return;
    owned = std::move(*it);
    list.erase(it);
  };
  if (object.parent_) {
    take(object.parent_->children_);
    object.parent_ = nullptr;
  } else if (Scene* s = FindScene(object.scene_)) {
    take(s->roots);
  }
  object.scene_ = -1;
  return owned;
}

void World::AddRoot(std::unique_ptr<Object> object, SceneId scene) {
  ++treeVersion_;
  if (!object) return;
  Scene* s = FindScene(scene);
  if (!s) {
    // With no active scene, as after it was unloaded, an "Untitled" one is made and becomes
    // active, so a root has a scene to own it.
    if (!FindScene(activeScene_)) {
      auto untitled = std::make_unique<Scene>();
      untitled->id = nextSceneId_++;
      untitled->name = "Untitled";
      activeScene_ = untitled->id;
      scenes_.push_back(std::move(untitled));
    }
    s = FindScene(activeScene_);
  }
  object->parent_ = nullptr;
  object->scene_ = s->id;
  s->roots.push_back(std::move(object));
}

void World::RegisterTemplate(std::string path, TemplateFactory factory) {
  templates_[std::move(path)] = std::move(factory);
}

bool World::HasTemplate(std::string_view path) const {
  return templates_.contains(path);
}

Object* World::Instantiate(std::string_view path, Object* parent) {
  auto it = templates_.find(path);
  if (it == templates_.end()) {
    DebugLog::LogError("no template at ", path);
    return nullptr;
  }
  // Holds back Awake until the name and parent are set.
  ConstructionScope scope(*this);
  Object* made = it->second(*this);
  if (!made) return nullptr;
  made->name += "(Clone)";
  if (parent) made->SetParent(parent, false);
  return made;
}

Object* World::Instantiate(std::string_view path, Vec3 position, Object* parent) {
  // An outer scope around the one in the call below, so that Awake already sees the final
  // position.
  ConstructionScope scope(*this);
  Object* made = Instantiate(path, parent);
  if (made) made->SetPosition(position);
  return made;
}

// ---- Searches ----

std::vector<const Scene*> World::SearchOrder() const {
  std::vector<const Scene*> order;
  for (auto& s : scenes_)
    if (!s->persistent) order.push_back(s.get());
  // The kept scene is first in scenes_ but searched last, so an object of a loaded scene is found
  // before a kept one that also matches.
  order.push_back(scenes_.front().get());
  return order;
}

void World::ForEachObject(const std::function<bool(Object&)>& visit) const {
  VisitObjects([&](Object& o) { return visit(o) ? Visit::kInto : Visit::kStop; });
}

void World::VisitObjects(const std::function<Visit(Object&)>& visit) const {
  // False ends the whole walk and true goes on with the next sibling. Destroyed objects are passed
  // over with their children.
  std::function<bool(Object&)> walk = [&](Object& o) {
    if (o.destroyed()) return true;
    const Visit next = visit(o);
    if (next == Visit::kStop) return false;
    if (next == Visit::kOver) return true;
    for (size_t i = 0; i < o.children().size(); ++i)
      if (!walk(*o.children()[i])) return false;
    return true;
  };
  // The scene pointers are taken once, so a visit must not unload a scene.
  for (const Scene* s : SearchOrder())
    for (size_t i = 0; i < s->roots.size(); ++i)
      if (!walk(*s->roots[i])) return;
}

Object* World::Find(std::string_view name) const {
  Object* found = nullptr;
  ForEachObject([&](Object& o) {
    if (o.activeInHierarchy() && o.name == name) found = &o;
    return found == nullptr;
  });
  return found;
}

Object* World::FindWithTag(std::string_view tag) const {
  Object* found = nullptr;
  ForEachObject([&](Object& o) {
    if (o.activeInHierarchy() && o.tag == tag) found = &o;
    return found == nullptr;
  });
  return found;
}

std::vector<Object*> World::FindObjectsWithTag(std::string_view tag) const {
  std::vector<Object*> found;
  ForEachObject([&](Object& o) {
    if (o.activeInHierarchy() && o.tag == tag) found.push_back(&o);
    return true;
  });
  return found;
}

// ---- Scenes ----

void World::RegisterScene(std::string name, SceneBuilder builder) {
  builders_[std::move(name)] = std::move(builder);
}

bool World::HasScene(std::string_view name) const {
  return builders_.contains(name);
}

void World::LoadScene(std::string name, LoadMode mode) {
  auto load = std::make_shared<SceneLoad>();
  load->name = std::move(name);
  load->mode = mode;
  load->progress = kProgressHeld;  // a plain load activates at the end of this frame
  loads_.push_back(std::move(load));
}

std::shared_ptr<SceneLoad> World::LoadSceneAsync(std::string name, LoadMode mode) {
  auto load = std::make_shared<SceneLoad>();
  load->name = std::move(name);
  load->mode = mode;
  loads_.push_back(load);
  return load;
}

bool World::LoadSceneNow(std::string_view name, LoadMode mode) {
  if (inTick_) {
    DebugLog::LogError("LoadSceneNow inside a frame; use LoadScene");
    LoadScene(std::string(name), mode);
    // Tells whether the queued load can succeed, not that the scene is in.
    return HasScene(name);
  }
  return BuildScene(name, mode);
}

void World::UnloadScene(std::string_view name) {
  if (inTick_) {
    // The name is looked up at the end of the frame; if several loaded scenes share it, the
    // earliest loaded one goes.
    pendingUnloads_.emplace_back(name);
    return;
  }
  if (Scene* s = FindSceneByName(name)) DestroyScene(s->id);
}

bool World::BuildScene(std::string_view name, LoadMode mode) {
  // Looked up before anything is destroyed, so an unknown name leaves the loaded scenes as they
  // are.
  auto it = builders_.find(name);
  if (it == builders_.end()) {
    logging::Error("engine", "no scene named \"{}\"", name);
    return false;
  }
  if (mode == LoadMode::Single) {
    std::vector<SceneId> ids;
    for (auto& s : scenes_)
      if (!s->persistent) ids.push_back(s->id);
    for (SceneId id : ids) DestroyScene(id);
  }
  auto scene = std::make_unique<Scene>();
  scene->id = nextSceneId_++;
  scene->name = std::string(name);
  SceneId id = scene->id;
  scenes_.push_back(std::move(scene));
  ++treeVersion_;
  // An additive load leaves the active scene alone unless there is none.
  if (mode == LoadMode::Single || !FindScene(activeScene_)) activeScene_ = id;
  SceneId previous = buildingScene_;
  // Roots made by the builder go into this scene. The scope closes before the old value returns,
  // so roots created in the new components' Awake and OnEnable land here too.
  buildingScene_ = id;
  {
    ConstructionScope scope(*this);
    it->second(*this);
  }
  buildingScene_ = previous;
  lastSceneBuild_ = time_.realtimeSinceStartup;
  ++sceneBuilds_;
  return true;
}

// Tears down the roots while the scene still owns them, then moves them to the graveyard for
// Collect to free.
void World::DestroyScene(SceneId id) {
  Scene* s = FindScene(id);
  if (!s) return;
  std::vector<Object*> roots;
  for (auto& r : s->roots) roots.push_back(r.get());
  for (Object* r : roots) {
    MarkDestroyed(*r);
    TearDown(*r);
  }
  s = FindScene(id);  // destroy hooks may have loaded or unloaded scenes
  if (!s) return;
  for (auto& r : s->roots) graveyard_.push_back(std::move(r));
  s->roots.clear();
  if (s->persistent && !scenesClosing_) return;  // the kept scene itself stays
  std::erase_if(scenes_, [&](auto& p) { return p->id == id; });
  ++treeVersion_;
  // No scene has id -1, so lookups of the active scene find nothing until another becomes active.
  if (activeScene_ == id) activeScene_ = -1;
}

Scene* World::FindScene(SceneId id) {
  for (auto& s : scenes_)
    if (s->id == id) return s.get();
  return nullptr;
}

const Scene* World::FindScene(SceneId id) const {
  for (auto& s : scenes_)
    if (s->id == id) return s.get();
  return nullptr;
}

Scene* World::FindSceneByName(std::string_view name) {
  for (auto& s : scenes_)
    if (!s->persistent && s->name == name) return s.get();
  return nullptr;
}

bool World::IsSceneLoaded(std::string_view name) const {
  for (auto& s : scenes_)
    if (!s->persistent && s->name == name) return true;
  return false;
}

std::vector<std::string> World::LoadedSceneNames() const {
  std::vector<std::string> names;
  for (auto& s : scenes_)
    if (!s->persistent) names.push_back(s->name);
  return names;
}

std::string World::ActiveSceneName() const {
  const Scene* s = FindScene(activeScene_);
  return s ? s->name : std::string();
}

}  // namespace engine
