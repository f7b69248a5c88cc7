#pragma once
// The running game: its scenes, templates, frame loop, clock and the modules
// (physics, drawing, sound...) that install themselves into the loop.

#include <array>
#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "engine/scene/TransformWatch.h"

namespace engine {

enum class LoadMode { Single, Additive };

class Scene {
 public:
  const std::string& Name() const { return name_; }
  int BuildIndex() const { return buildIndex_; }
  bool IsLoaded() const { return loaded_; }
  const std::vector<Node*>& Roots() const { return roots_; }
  int Handle() const { return handle_; }

 private:
  friend class World;
  friend class Node;
  std::string name_;
  int buildIndex_ = -1;
  int handle_ = 0;
  bool loaded_ = true;
  bool dormant_ = false;  // the templates' scene
  std::vector<Node*> roots_;
};

// A part of the engine that lives as long as the world (physics, navigation...).
class WorldModule {
 public:
  virtual ~WorldModule() = default;
};

// What the application as a whole is set to.
struct Application {
  int targetFrameRate = 60;
  int qualityLevel = 0;
  bool isPlaying = true;
  bool quitRequested = false;
  bool runInBackground = false;
  std::string assetsPath = "assets";
};

class World {
 public:
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // The world of this process; throws when there is none.
  static World& Current();
  static bool Exists();

  // ---- Frames --------------------------------------------------------------
  // Runs one frame of `realDelta` seconds through the loop.
  void RunFrame(float realDelta);
  Time& GetTime() { return time_; }
  const Time& GetTime() const { return time_; }
  Application& App() { return app_; }

  const std::vector<LoopSystem>& Loop() const { return loop_; }
  void SetLoop(std::vector<LoopSystem> phases) { loop_ = std::move(phases); }
  // Grows whenever a node of this world moves to another layer.
  uint64_t LayersChanged() const { return layersChanged_; }
  // The work of an engine system of the default loop (modules fill these in).
  template <class Marker>
  void SetSystem(std::function<void()> work) {
    systems_[typeid(Marker)] = std::move(work);
  }
  // Queues work for this frame's posted-work pass (or the next); any thread.
  void Post(std::function<void()> work);

  // ---- Scenes ----------------------------------------------------------------
  using SceneBuilder = std::function<void(Scene&)>;
  // Adds a scene to the build, in build order.
  void AddScene(std::string name, SceneBuilder builder);
  int SceneCount() const { return static_cast<int>(builders_.size()); }
  // Loads at the end of this frame (Single replaces every scene but the persistent one).
  void LoadScene(std::string_view name, LoadMode mode = LoadMode::Single);
  void LoadScene(int buildIndex, LoadMode mode = LoadMode::Single);
  // Loads at once, for start-up.
  Scene& LoadSceneNow(std::string_view name, LoadMode mode = LoadMode::Single);
  Scene& ActiveScene() const { return *active_; }
  Scene& PersistentScene() const { return *persistent_; }
  // Moves a root node into the scene that survives scene changes.
  void DontDestroyOnLoad(Node& node);
  Event<Scene*, LoadMode> sceneLoaded;

  // ---- Templates ---------------------------------------------------------------
  // A dormant root for a template subtree; registered under its name.
  Node& CreateTemplate(std::string name);
  Node* FindTemplate(std::string_view name) const;
  // Copies a node (a template or a live one) with its subtree; references and
  // authored calls that lay inside the subtree point at the copies.
  Node& Instantiate(const Node& source, Transform* parent = nullptr, bool worldPositionStays = false);
  Node& Instantiate(const Node& source, Vec3 position, const Quat& rotation, Transform* parent = nullptr);
  template <class T>
  T& Instantiate(const T& component, Transform* parent = nullptr) {
    return CloneComponent(component, Instantiate(component.GetNode(), parent));
  }
  template <class T>
  T& Instantiate(const T& component, Vec3 position, const Quat& rotation, Transform* parent = nullptr) {
    return CloneComponent(component, Instantiate(component.GetNode(), position, rotation, parent));
  }

  // ---- Destruction -------------------------------------------------------------
  // Takes effect at the end of the frame.
  void Destroy(Node& node);
  void Destroy(Component& component);
  // At once; never inside the node's own calls.
  void DestroyImmediate(Node& node);

  // ---- Lookup ----------------------------------------------------------------
  template <class T>
  T* FindFirst(bool includeInactive = false) const;
  template <class T>
  void FindAll(std::vector<T*>& out, bool includeInactive = false) const;

  // ---- Notifications, as a phone sends them ------------------------------------
  void SendPause(bool paused);
  void SendFocus(bool focused);
  void SendQuit();
  Event<> quitting;
  Event<bool> pauseChanged;
  Event<bool> focusChanged;

  // ---- Modules ---------------------------------------------------------------
  template <class M>
  M& AddModule(std::unique_ptr<M> module) {
    M& ref = *module;
    modules_.emplace_back(typeid(M), std::move(module));
    return ref;
  }
  template <class M>
  M* FindModule() const {
    for (auto& [type, module] : modules_)
      if (type == typeid(M)) return static_cast<M*>(module.get());
    return nullptr;
  }
  template <class M>
  M& GetModule() const {
    M* m = FindModule<M>();
    if (!m) throw InvalidOperationError(std::string("the world has no ") + typeid(M).name());
    return *m;
  }

  // Runs pending first frames now (before pause, focus and quit calls, and saves).
  void RunPendingFirstFrames();
  // Calls one hook of a component, logging what it throws.
  template <class F>
  static void Guard(const Component& c, const char* hook, F&& f);

 private:
  friend class Node;
  friend class Component;
  friend class Transform;
  enum List { kFrameList, kPhysicsList, kAfterFrameList, kPauseList, kFocusList, kQuitList, kListCount };
  struct HookList {
    std::vector<Component*> items;
    int iterating = 0;
    bool holes = false;
  };

  std::vector<LoopSystem> DefaultLoop();
  void RunSystem(LoopSystem& system);
  void RunSystemWork(std::type_index type);
  void RunPhysicsSteps(LoopSystem& phase);
  void RunPostedWork();
  void DestroyPending();
  void LoadPendingScenes();
  void UnloadScene(Scene& scene);
  Scene& NewScene(std::string name, int buildIndex);
  Node& NewNode(Scene& scene, std::string name, std::unique_ptr<Transform> transform);
  void ReleaseNode(Node& node);
  void RemoveRoot(Node& node);
  Node& CloneTree(const Node& source, Node* parent, RefMap& map, std::vector<Node*>& made);
  // A copy of the tree as a new root of its scene, its references remapped onto the copy.
  Node& CopyAsRoot(const Node& source);
  void CopyComponents(const Node& source, Node& copy, RefMap& map);
  template <class T>
  T& CloneComponent(const T& component, Node& copy);

  // Component lifecycle, called by Node.
  void ComponentLive(Component& c);
  void ComponentDead(Component& c);
  void ComponentStarted(Component& c);
  void AddToList(List list, Component& c);
  void RemoveFromList(List list, Component& c);
  template <class F>
  void ForEachIn(List list, F&& f);

  Time time_;
  Application app_;
  std::vector<LoopSystem> loop_;
  std::map<std::type_index, std::function<void()>> systems_;
  std::vector<std::pair<std::type_index, std::unique_ptr<WorldModule>>> modules_;
  friend class TransformWatch;
  std::array<TransformWatch*, TransformWatch::kMaxWatches> watches_{};
  uint64_t layersChanged_ = 0;

  std::vector<std::pair<std::string, SceneBuilder>> builders_;
  std::vector<std::unique_ptr<Scene>> scenes_;
  Scene* active_ = nullptr;
  Scene* persistent_ = nullptr;
  Scene* templates_ = nullptr;
  Scene* building_ = nullptr;
  int nextSceneHandle_ = 1;
  std::vector<std::pair<int, LoadMode>> pendingLoads_;
  std::map<std::string, Node*, std::less<>> templateByName_;

  HookList lists_[kListCount];
  std::vector<Ref<Component>> pendingFirstFrames_;
  std::vector<Ref<Object>> pendingDestroy_;

  std::mutex postedMutex_;
  std::vector<std::function<void()>> posted_;
  std::vector<std::function<void()>> running_;
  std::atomic<bool> hasPosted_{false};
};

// The clock of the current world.
inline const Time& time() { return World::Current().GetTime(); }
inline void Destroy(Node& node) { World::Current().Destroy(node); }
inline void Destroy(Component& component) { World::Current().Destroy(component); }

template <class F>
void World::Guard(const Component& c, const char* hook, F&& f) {
  try {
    f();
  } catch (const std::exception& e) {
    log::Errorf("{} in {}.{} of \"{}\": {}", typeid(e).name(), c.GetType().Name(), hook, c.GetNode().Name(), e.what());
  }
}

template <class T>
T* World::FindFirst(bool includeInactive) const {
  for (const auto& scene : scenes_) {
    if (scene->dormant_) continue;
    for (Node* root : scene->roots_)
      if (T* t = root->GetComponentInChildren<T>(includeInactive)) return t;
  }
  return nullptr;
}

template <class T>
void World::FindAll(std::vector<T*>& out, bool includeInactive) const {
  for (const auto& scene : scenes_) {
    if (scene->dormant_) continue;
    for (Node* root : scene->roots_) root->GetComponentsInChildren<T>(out, includeInactive);
  }
}

template <class T>
T& World::CloneComponent(const T& component, Node& copy) {
  const Node& source = component.GetNode();
  for (size_t i = 0; i < source.Components().size(); ++i)
    if (source.Components()[i].get() == &component) return static_cast<T&>(*copy.Components()[i]);
  throw InvalidOperationError("component not found on its node");
}

}  // namespace engine
