/*
 * Drives the one world of the process: RunFrame walks a tree of loop systems, and the default ones
 * look up their work by marker type in a map that the constructor and the modules fill. A
 * component that goes live waits in a queue for its first frame, then joins the lists that the
 * frame, physics and after-frame systems walk. Destroy and LoadScene also just queue, and the
 * loop's last phases carry them out. The object queues hold Refs, so what is freed before its turn
 * is passed over.
 */
#include "engine/scene/World.h"

#include <algorithm>

namespace engine {
namespace {
World* current = nullptr;
// A Destroyed call may destroy more; this many rounds and the rest waits a frame.
constexpr int kMaxDestroyRounds = 64;
// First frames may instantiate more objects, whose first frames then run too.
constexpr int kMaxFirstFrameRounds = 64;
// No more physics steps than this in one frame, so a stall cannot spiral.
constexpr int kMaxPhysicsStepsPerFrame = 20;

// Takes what is pending a batch at a time, for at most `rounds` batches, since what
// is done for one may add more; those already gone are passed over.
template <class T, class Each>
void DrainInRounds(std::vector<Ref<T>>& pending, int rounds, Each each) {
  for (int round = 0; round < rounds && !pending.empty(); ++round) {
    // `each` may append to `pending`, so a round works on a batch moved out of it; what is added
    // meanwhile forms the next round.
    auto batch = std::move(pending);
    pending.clear();
    for (const Ref<T>& ref : batch)
      if (T* item = ref.TryGet()) each(*item);
  }
}
}  // namespace

// Searches from the back, so the last of several systems with one type wins: three entries are
// tested as 2, 1, 0. Subsystems are not searched.
int FindLoopSystem(const std::vector<LoopSystem>& systems, std::type_index type) {
  for (size_t i = systems.size(); i-- > 0;)
    if (systems[i].type == type) return static_cast<int>(i);
  return -1;
}

World::World() {
  if (current) throw InvalidOperationError("a world exists already");
  current = this;
  persistent_ = &NewScene("DontDestroyOnLoad", -1);
  templates_ = &NewScene("Templates", -1);
  templates_->dormant_ = true;
  active_ = &NewScene("Startup", -1);
  loop_ = DefaultLoop();
  // Unscaled time takes the whole real delta, game time takes it capped and then scaled: with a
  // maximum of 0.1 and a scale of 0.5, a 0.3 second frame adds 0.3 to one and 0.05 to the other.
  SetSystem<loop::UpdateTime>([this] {
    time_.unscaledTime += time_.unscaledDeltaTime;
    time_.deltaTime = std::min(time_.unscaledDeltaTime, time_.maximumDeltaTime) * time_.timeScale;
    time_.time += time_.deltaTime;
    ++time_.frameCount;
  });
  SetSystem<loop::RunFirstFrames>([this] { RunPendingFirstFrames(); });
  // A second pass for components that went live during Update: they get FirstFrame in time for
  // this frame's AfterFrame, but their first Frame call comes next frame.
  SetSystem<loop::RunLateFirstFrames>([this] { RunPendingFirstFrames(); });
  SetSystem<loop::RunPhysicsStepCallbacks>(
      [this] { ForEachIn(kPhysicsList, [](Component& c) { Guard(c, "PhysicsStep", [&] { c.PhysicsStep(); }); }); });
  SetSystem<loop::RunFrameCallbacks>(
      [this] { ForEachIn(kFrameList, [](Component& c) { Guard(c, "Frame", [&] { c.Frame(); }); }); });
  SetSystem<loop::RunPostedWork>([this] { RunPostedWork(); });
  SetSystem<loop::RunAfterFrameCallbacks>(
      [this] { ForEachIn(kAfterFrameList, [](Component& c) { Guard(c, "AfterFrame", [&] { c.AfterFrame(); }); }); });
  SetSystem<loop::DestroyPending>([this] { DestroyPending(); });
  SetSystem<loop::LoadPendingScenes>([this] { LoadPendingScenes(); });
}

World::~World() {
  // Nodes go first: their components release what the modules hold for them.
  for (auto& scene : scenes_) {
    std::vector<Node*> roots = scene->roots_;
    for (Node* root : roots) DestroyImmediate(*root);
  }
  while (!modules_.empty()) modules_.pop_back();
  // Cleared last, so Destroyed calls and module destructors can still use World::Current().
  current = nullptr;
}

World& World::Current() {
  if (!current) throw InvalidOperationError("there is no world");
  return *current;
}

bool World::Exists() { return current != nullptr; }

// A system here holds a lookup by its marker, not the work itself, so SetSystem can fill or
// replace the work without rebuilding the loop.
std::vector<LoopSystem> World::DefaultLoop() {
  auto system = [this]<class M>(std::type_identity<M>) {
    return LoopSystem::Make<M>([this] { RunSystemWork(typeid(M)); });
  };
  auto phase = [](auto marker, std::vector<LoopSystem> systems) {
    using M = typename decltype(marker)::type;
    LoopSystem p = LoopSystem::Make<M>();
    p.subSystems = std::move(systems);
    return p;
  };
  using std::type_identity;
  // The order matters: the clock moves before later phases read it, objects are destroyed after
  // drawing and before scenes load, and preferences are committed last, taking in what Destroyed
  // calls wrote.
  return {
      phase(type_identity<loop::TimeUpdate>{}, {system(type_identity<loop::UpdateTime>{})}),
      phase(type_identity<loop::Initialization>{}, {}),
      phase(type_identity<loop::EarlyUpdate>{},
            {system(type_identity<loop::ReadInput>{}), system(type_identity<loop::RunFirstFrames>{})}),
      phase(type_identity<loop::FixedUpdate>{},
            {system(type_identity<loop::RunPhysicsStepCallbacks>{}), system(type_identity<loop::SimulatePhysics>{}),
             system(type_identity<loop::RunPhysicsStepWaits>{})}),
      phase(type_identity<loop::Update>{},
            {system(type_identity<loop::RunFrameCallbacks>{}), system(type_identity<loop::RunPostedWork>{}),
             system(type_identity<loop::RunRoutines>{}), system(type_identity<loop::RunTweens>{}),
             system(type_identity<loop::UpdateNavigation>{})}),
      phase(type_identity<loop::PreLateUpdate>{},
            {system(type_identity<loop::RunLateFirstFrames>{}), system(type_identity<loop::RunAnimation>{}),
             system(type_identity<loop::RunAfterFrameCallbacks>{})}),
      phase(type_identity<loop::PostLateUpdate>{},
            {system(type_identity<loop::UpdateLayout>{}), system(type_identity<loop::UpdateAudio>{}),
             system(type_identity<loop::Draw>{})}),
      phase(type_identity<loop::EndOfFrame>{}, {system(type_identity<loop::RunEndOfFrameWaits>{})}),
      phase(type_identity<loop::Destruction>{},
            {system(type_identity<loop::DestroyPending>{}), system(type_identity<loop::LoadPendingScenes>{})}),
      phase(type_identity<loop::PreferenceCommit>{}, {system(type_identity<loop::CommitPreferences>{})}),
  };
}

void World::RunFrame(float realDelta) {
  time_.unscaledDeltaTime = std::max(realDelta, 0.0f);
  for (LoopSystem& phase : loop_) {
    if (phase.type == typeid(loop::FixedUpdate))
      RunPhysicsSteps(phase);
    else
      RunSystem(phase);
  }
}

void World::RunSystem(LoopSystem& s) {
  if (s.update) {
    // A std::exception ends just this system's own work; its subsystems and the systems after it
    // still run.
    try {
      s.update();
    } catch (const std::exception& e) {
      log::Errorf("{} in the frame-loop system {}: {}", typeid(e).name(), s.name, e.what());
    }
  }
  // By index: a system may add systems to its own phase.
  for (size_t i = 0; i < s.subSystems.size(); ++i) RunSystem(s.subSystems[i]);  // NOLINT(modernize-loop-convert)
}

void World::RunSystemWork(std::type_index type) {
  auto it = systems_.find(type);
  if (it != systems_.end() && it->second) it->second();
}

// Steps the physics clock towards the game clock. With a step of 0.02, game time at 0.05 and fixed
// time at 0, it runs at 0.02 and 0.04 and stops, as 0.06 is not yet due; the last 0.01 carries
// over.
void World::RunPhysicsSteps(LoopSystem& phase) {
  int steps = 0;
  // The small tolerance keeps rounding from putting off a step that is due exactly now.
  while (time_.fixedTime + time_.fixedDeltaTime <= time_.time + 1e-9 && steps < kMaxPhysicsStepsPerFrame) {
    time_.fixedTime += time_.fixedDeltaTime;
    float frameDelta = time_.deltaTime;
    // Callbacks that read deltaTime inside a step see the step's length; the frame's value is
    // restored afterwards.
    time_.deltaTime = time_.fixedDeltaTime;
    time_.inPhysicsStep = true;
    RunSystem(phase);
    time_.inPhysicsStep = false;
    time_.deltaTime = frameDelta;
    ++steps;
  }
  // At the cap the clocks are made equal: 1 second behind at 0.02 a step, 20 steps simulate 0.4
  // and the other 0.6 is dropped.
  if (steps == kMaxPhysicsStepsPerFrame) time_.fixedTime = time_.time;  // drop what cannot be caught up
}

void World::Post(std::function<void()> work) {
  std::lock_guard lock(postedMutex_);
  posted_.push_back(std::move(work));
  hasPosted_.store(true, std::memory_order_release);
}

void World::RunPostedWork() {
  if (!hasPosted_.load(std::memory_order_acquire)) return;
  {
    std::lock_guard lock(postedMutex_);
    // Swapping under the lock lets the work run without it, so a job may itself call Post; the new
    // job lands in posted_ and waits for the next pass.
    std::swap(posted_, running_);
    hasPosted_.store(false, std::memory_order_relaxed);
  }
  for (auto& work : running_) {
    try {
      work();
    } catch (const std::exception& e) {
      log::Errorf("{} in posted work: {}", typeid(e).name(), e.what());
    }
  }
  running_.clear();
}

// ---- Scenes -------------------------------------------------------------------

Scene& World::NewScene(std::string name, int buildIndex) {
  auto scene = std::make_unique<Scene>();
  scene->name_ = std::move(name);
  scene->buildIndex_ = buildIndex;
  scene->handle_ = nextSceneHandle_++;
  scenes_.push_back(std::move(scene));
  return *scenes_.back();
}

void World::AddScene(std::string name, SceneBuilder builder) {
  builders_.emplace_back(std::move(name), std::move(builder));
}

void World::LoadScene(std::string_view name, LoadMode mode) {
  for (size_t i = 0; i < builders_.size(); ++i)
    if (builders_[i].first == name) return LoadScene(static_cast<int>(i), mode);
  throw ArgumentError("Scene '" + std::string(name) + "' is not in the build");
}

void World::LoadScene(int buildIndex, LoadMode mode) {
  // Checked before queuing, so LoadPendingScenes can index builders_ without a check of its own.
  if (buildIndex < 0 || buildIndex >= SceneCount()) throw ArgumentOutOfRangeError("buildIndex");
  pendingLoads_.emplace_back(buildIndex, mode);
}

Scene& World::LoadSceneNow(std::string_view name, LoadMode mode) {
  int index = -1;
  for (size_t i = 0; i < builders_.size(); ++i)
    if (builders_[i].first == name) index = static_cast<int>(i);
  if (index < 0) throw ArgumentError("Scene '" + std::string(name) + "' is not in the build");
  if (mode == LoadMode::Single) {
    std::vector<Scene*> old;
    for (auto& s : scenes_)
      if (s.get() != persistent_ && s.get() != templates_) old.push_back(s.get());
    for (Scene* s : old) UnloadScene(*s);
  }
  Scene& scene = NewScene(builders_[static_cast<size_t>(index)].first, index);
  // While this is set, CloneTree puts copies without a parent into the scene being built, not the
  // active one. A builder that throws must not leave it set.
  building_ = &scene;
  try {
    builders_[static_cast<size_t>(index)].second(scene);
  } catch (...) {
    building_ = nullptr;
    throw;
  }
  building_ = nullptr;
  if (mode == LoadMode::Single || !active_) active_ = &scene;
  std::vector<Node*> roots = scene.roots_;
  for (Node* root : roots) root->RefreshActivation();
  sceneLoaded.Invoke(&scene, mode);
  return scene;
}

void World::LoadPendingScenes() {
  // The queue is emptied first, so a load asked for while these run waits for the next frame.
  auto loads = std::move(pendingLoads_);
  pendingLoads_.clear();
  for (auto [index, mode] : loads) LoadSceneNow(builders_[static_cast<size_t>(index)].first, mode);
}

void World::UnloadScene(Scene& scene) {
  std::vector<Node*> roots = scene.roots_;
  for (Node* root : roots) DestroyImmediate(*root);
  scene.loaded_ = false;
  if (active_ == &scene) active_ = nullptr;
  scenes_.erase(std::find_if(scenes_.begin(), scenes_.end(), [&](auto& s) { return s.get() == &scene; }));
}

void World::DontDestroyOnLoad(Node& node) {
  if (node.Parent()) {
    log::Warning("DontDestroyOnLoad only works for root nodes");
    return;
  }
  if (node.scene_ == persistent_) return;
  // RemoveRoot finds the list through node.scene_, so it must run before the walk below changes
  // that pointer.
  RemoveRoot(node);
  persistent_->roots_.push_back(&node);
  // Each node keeps its own scene pointer; one left behind would dangle once the old scene is
  // unloaded.
  node.Walk([this](Node& n) { n.scene_ = persistent_; });
}

void World::RemoveRoot(Node& node) {
  auto& roots = node.scene_->roots_;
  auto it = std::find(roots.begin(), roots.end(), &node);
  if (it != roots.end()) roots.erase(it);
}

// ---- Nodes and templates ------------------------------------------------------------

Node& World::NewNode(Scene& scene, std::string name, std::unique_ptr<Transform> transform) {
  Node* node = new Node(*this, scene, std::move(name));
  node->transform_ = transform.get();
  // Attached first, so the transform sits at index 0 of components_, as CopyComponents expects.
  // The node is in no root or child list yet: the caller links it.
  node->AttachComponent(std::move(transform), false);
  return *node;
}

Node& World::CreateTemplate(std::string name) {
  Node& node = NewNode(*templates_, name, std::make_unique<Transform>());
  templates_->roots_.push_back(&node);
  templateByName_[std::move(name)] = &node;
  return node;
}

Node* World::FindTemplate(std::string_view name) const {
  auto it = templateByName_.find(name);
  return it == templateByName_.end() ? nullptr : it->second;
}

// Copies a node, then its children, noting old and new ids in `map` and the new nodes in `made`.
// Activation is left to the caller, once references are remapped and the copy is placed.
Node& World::CloneTree(const Node& source, Node* parent, RefMap& map, std::vector<Node*>& made) {
  Scene& scene = parent ? *parent->scene_ : (building_ ? *building_ : *active_);
  const TypeInfo& transformType = source.transform_->GetType();
  std::unique_ptr<Transform> transform(static_cast<Transform*>(transformType.Create()));
  Node& copy = NewNode(scene, source.name_, std::move(transform));
  copy.tag_ = source.tag_;
  copy.layer_ = source.layer_;
  copy.activeSelf_ = source.activeSelf_;
  copy.parent_ = parent;
  if (parent) parent->children_.push_back(&copy);
  map[source.Id()] = copy.Id();
  made.push_back(&copy);
  CopyComponents(source, copy, map);
  for (const Node* child : source.children_) CloneTree(*child, &copy, map, made);
  return copy;
}

void World::CopyComponents(const Node& source, Node& copy, RefMap& map) {
  for (size_t i = 0; i < source.components_.size(); ++i) {
    const Component& original = *source.components_[i];
    const TypeInfo& type = original.GetType();
    // Index 0 is the transform NewNode already attached; the others are created here. Keeping the
    // order lets CloneComponent find a component's copy by index.
    Component* target = i == 0 ? copy.transform_ : nullptr;
    if (!target) {
      std::unique_ptr<Component> made(static_cast<Component*>(type.Create()));
      target = made.get();
      copy.AttachComponent(std::move(made), false);
    }
    type.CopyFields(*target, original);
    map[original.Id()] = target->Id();
  }
}

Node& World::CopyAsRoot(const Node& source) {
  RefMap map;
  std::vector<Node*> made;
  Node& copy = CloneTree(source, nullptr, map, made);
  // A second pass, since a reference may point to something copied later than its holder, and
  // `map` is complete only now.
  for (Node* node : made)
    for (auto& c : node->components_) c->GetType().RemapRefs(*c, map);
  copy.scene_->roots_.push_back(&copy);
  return copy;
}

Node& World::Instantiate(const Node& source, Transform* parent, bool worldPositionStays) {
  Node& copy = CopyAsRoot(source);
  if (parent) {
    // Keep the copy dormant-free but inactive until it sits where it belongs.
    bool active = copy.activeSelf_;
    copy.activeSelf_ = false;
    copy.SetParent(&parent->GetNode(), worldPositionStays);
    copy.activeSelf_ = active;
  }
  copy.transform_->MarkDirty();
  copy.RefreshActivation();
  return copy;
}

Node& World::Instantiate(const Node& source, Vec3 position, const Quat& rotation, Transform* parent) {
  Node& copy = CopyAsRoot(source);
  bool active = copy.activeSelf_;
  // Held inactive through parenting and placing, so activation happens with the copy where it
  // belongs.
  copy.activeSelf_ = false;
  if (parent) copy.SetParent(&parent->GetNode(), false);
  copy.transform_->SetPositionAndRotation(position, rotation);
  copy.activeSelf_ = active;
  copy.RefreshActivation();
  return copy;
}

// ---- Destruction -------------------------------------------------------------------

void World::Destroy(Node& node) {
  if (node.destroying_) return;
  // Queued as a Ref: a node queued twice, or freed with its parent beforehand, is passed over.
  pendingDestroy_.emplace_back(&node);
}

void World::Destroy(Component& component) {
  if (&component == component.node_->transform_) {
    log::Error("a transform cannot be destroyed; destroy its node");
    return;
  }
  pendingDestroy_.emplace_back(&component);
}

void World::DestroyImmediate(Node& node) {
  if (node.destroying_) return;
  // The whole subtree is marked before any hook runs, so a hook that destroys one of these nodes
  // again returns at the check above.
  node.Walk([](Node& n) { n.destroying_ = true; });
  node.RefreshActivation();
  // Destroyed runs over the full subtree before its nodes are freed, so a hook can still reach
  // them.
  node.Walk([](Node& n) {
    for (auto& c : n.components_)
      if (c->created_ && (c->GetType().Hooks() & kHookDestroyed)) Guard(*c, "Destroyed", [&] { c->Destroyed(); });
  });
  if (node.parent_) {
    auto& siblings = node.parent_->children_;
    siblings.erase(std::find(siblings.begin(), siblings.end(), &node));
  } else {
    RemoveRoot(node);
  }
  if (node.scene_ == templates_)
    for (auto it = templateByName_.begin(); it != templateByName_.end(); ++it)
      if (it->second == &node) {
        // Otherwise FindTemplate would return a freed node. The match is by node, not name, as a
        // newer template may have taken the name over.
        templateByName_.erase(it);
        break;
      }
  ReleaseNode(node);
}

void World::ReleaseNode(Node& node) {
  for (Node* child : node.children_) ReleaseNode(*child);
  node.children_.clear();
  // The hook lists hold plain pointers, so components must leave them before the node is deleted.
  for (int list = 0; list < kListCount; ++list)
    for (auto& c : node.components_) RemoveFromList(static_cast<List>(list), *c);
  delete &node;
}

void World::DestroyPending() {
  DrainInRounds(pendingDestroy_, kMaxDestroyRounds, [&](Object& object) {
    if (auto* node = dynamic_cast<Node*>(&object)) {
      DestroyImmediate(*node);
    } else if (auto* c = dynamic_cast<Component*>(&object); c && !c->destroying_) {
      c->destroying_ = true;
      if (c->live_) ComponentDead(*c);
      if (c->created_ && (c->GetType().Hooks() & kHookDestroyed)) Guard(*c, "Destroyed", [&] { c->Destroyed(); });
      // Repeated after the hooks, in case one put the component back on a list; for a component on
      // none it does nothing.
      for (int list = 0; list < kListCount; ++list) RemoveFromList(static_cast<List>(list), *c);
      auto& owned = c->node_->components_;
      owned.erase(std::find_if(owned.begin(), owned.end(), [&](auto& p) { return p.get() == c; }));
    }
  });
}

// ---- Component lifecycle ---------------------------------------------------------

void World::ComponentLive(Component& c) {
  // Set before the hook: if Enabled turns the component off, ComponentDead clears the flag and the
  // check below sees it.
  c.live_ = true;
  uint32_t hooks = c.GetType().Hooks();
  if (hooks & kHookEnabled) Guard(c, "Enabled", [&] { c.Enabled(); });
  if (!c.live_) return;  // it disabled itself
  if (hooks & kHookPaused) AddToList(kPauseList, c);
  if (hooks & kHookFocusChanged) AddToList(kFocusList, c);
  if (hooks & kHookQuitting) AddToList(kQuitList, c);
  if (!c.started_) {
    // Turning off and on again before the first frame must not queue the component twice.
    if (!c.firstFramePending_) {
      c.firstFramePending_ = true;
      pendingFirstFrames_.emplace_back(&c);
    }
  } else {
    ComponentStarted(c);
  }
}

void World::ComponentStarted(Component& c) {
  uint32_t hooks = c.GetType().Hooks();
  if (hooks & kHookFrame) AddToList(kFrameList, c);
  if (hooks & kHookPhysicsStep) AddToList(kPhysicsList, c);
  if (hooks & kHookAfterFrame) AddToList(kAfterFrameList, c);
}

void World::ComponentDead(Component& c) {
  c.live_ = false;
  // The lists are left before Disabled runs. A pending first frame stays queued and is dropped at
  // its turn if the component is still off.
  for (int list = 0; list < kListCount; ++list) RemoveFromList(static_cast<List>(list), c);
  if (c.GetType().Hooks() & kHookDisabled) Guard(c, "Disabled", [&] { c.Disabled(); });
}

void World::RunPendingFirstFrames() {
  DrainInRounds(pendingFirstFrames_, kMaxFirstFrameRounds, [&](Component& c) {
    // Cleared even when the component is off, so that ComponentLive can queue it again later.
    c.firstFramePending_ = false;
    if (!c.live_ || c.started_) return;
    c.started_ = true;
    if (c.GetType().Hooks() & kHookFirstFrame) Guard(c, "FirstFrame", [&] { c.FirstFrame(); });
    if (c.live_) ComponentStarted(c);
  });
}

void World::AddToList(List list, Component& c) {
  if (c.slots_[list] != Component::kNoSlot) return;
  HookList& l = lists_[list];
  c.slots_[list] = static_cast<uint32_t>(l.items.size());
  l.items.push_back(&c);
}

void World::RemoveFromList(List list, Component& c) {
  uint32_t slot = c.slots_[list];
  if (slot == Component::kNoSlot) return;
  HookList& l = lists_[list];
  // Leaves a hole instead of erasing, so the others' slots and the index of a running ForEachIn
  // stay right.
  l.items[slot] = nullptr;
  l.holes = true;
  c.slots_[list] = Component::kNoSlot;
}

template <class F>
void World::ForEachIn(List list, F&& f) {
  HookList& l = lists_[list];
  ++l.iterating;
  // Components added during the pass lie beyond this count and wait for the next. The loop goes by
  // index because adding may move the items.
  size_t count = l.items.size();
  for (size_t i = 0; i < count; ++i)
    if (Component* c = l.items[i]) f(*c);
  // Holes are closed when the outermost pass ends, as an inner one would shift items under it. [A,
  // null, C] becomes [A, C], and C's slot goes from 2 to 1.
  if (--l.iterating == 0 && l.holes) {
    size_t out = 0;
    for (Component* c : l.items)
      if (c) {
        c->slots_[list] = static_cast<uint32_t>(out);
        l.items[out++] = c;
      }
    l.items.resize(out);
    l.holes = false;
  }
}

// ---- Notifications -------------------------------------------------------------------

void World::SendPause(bool paused) {
  // A component joins the pause list as it goes live, so its FirstFrame is run here before it
  // hears Paused.
  RunPendingFirstFrames();
  ForEachIn(kPauseList, [paused](Component& c) { Guard(c, "Paused", [&] { c.Paused(paused); }); });
  pauseChanged.Invoke(paused);
}

void World::SendFocus(bool focused) {
  RunPendingFirstFrames();
  ForEachIn(kFocusList, [focused](Component& c) { Guard(c, "FocusChanged", [&] { c.FocusChanged(focused); }); });
  focusChanged.Invoke(focused);
}

void World::SendQuit() {
  RunPendingFirstFrames();
  ForEachIn(kQuitList, [](Component& c) { Guard(c, "Quitting", [&] { c.Quitting(); }); });
  quitting.Invoke();
  app_.isPlaying = false;
}

}  // namespace engine
