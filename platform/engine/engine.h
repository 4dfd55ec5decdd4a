// The engine: owns every object, scene, coroutine and subsystem, and runs the frame:
//   input -> scene loads -> pending Starts -> Update -> coroutines -> tweens -> LateUpdate
//   -> physics (stage handlers) -> end-of-frame coroutines -> deferred destroys -> render
// One Engine exists at a time (Engine::Create / Engine::Destroy); tests make a fresh one.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/engine/coroutine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/live_list.h"
#include "platform/engine/scene.h"
#include "platform/engine/screen.h"
#include "platform/engine/time.h"

namespace engine {

struct EngineOptions {
  bool virtualClock = true;           // headless runs and tests
  double fixedDeltaTime = 1.0 / 60.0; // frame step of the virtual clock
  std::string dataDir;                // empty: the user's data folder
  std::string assetsDir;              // empty: beside the program, else the source tree
  uint32_t seed = 0;
  int screenWidth = 1080;
  int screenHeight = 1920;
  // Edges of the screen the UI keeps clear of (a phone's notch and rounded corners).
  SafeAreaInsets safeAreaInsets;
  int asyncLoadFrames = 3;
  bool consoleLog = true;
};

namespace detail {
// One class's service as last found, with the id of the engine it belongs to.
struct SubsystemMemo {
  uint64_t engineId = 0;
  void* service = nullptr;
};
}  // namespace detail

// Points in the frame where other layers hook in (physics, rendering, input backends).
enum class FrameStage { Input, Physics, Render };

class Engine {
 public:
  static Engine& Create(const EngineOptions& options = {});
  static void Destroy();
  static Engine& Get();
  static bool Exists();

  ~Engine();

  // Runs one frame. With the virtual clock the frame is fixedDeltaTime long.
  void Step();
  void RunFrames(int n);
  // Virtual clock: whole frames covering the time. False (and nothing run) when the time is
  // not a finite number or needs more frames than an int counts.
  bool RunSeconds(double seconds);
  bool InFrame() const { return _inFrame; }
  const EngineOptions& options() const { return _options; }
  VirtualClock* virtualClock() { return _virtualClock; }
  void SetFixedDeltaTime(double dt) { _options.fixedDeltaTime = dt; }

  // Handlers of a stage run by ascending order, then in the order they were added.
  // Runs the Start of every live component that has not started yet. The frame does this
  // before its Updates; the automation does it before a command, so a script never reaches
  // an object before it has started, as a player never touches a game before it is shown.
  // Components created by those Starts wait for the next pass; returns how many started.
  int StartPending();

  // Handlers of a stage run by ascending order, then in the order they were added.
  int AddStageHandler(FrameStage stage, std::function<void()> fn, int order = 0);
  void RemoveStageHandler(int id);

  // Per-engine services of other layers (physics world, audio backend, ...), created on
  // first use and destroyed with the engine, newest first. Each class's service is
  // remembered with this engine's id, so later asks skip the map (whose type keys compare
  // class names).
  template <class T>
  T& Subsystem() {
    SubsystemMemo& memo = s_subsystemMemo<T>;
    if (memo.engineId == _id) return *static_cast<T*>(memo.service);
    auto key = std::type_index(typeid(T));
    auto it = _subsystems.find(key);
    if (it == _subsystems.end()) {
      auto holder = std::shared_ptr<void>(new T(), [](void* p) { delete static_cast<T*>(p); });
      _subsystemOrder.push_back(key);
      it = _subsystems.emplace(key, std::move(holder)).first;
    }
    Remember(memo, it->second.get());
    return *static_cast<T*>(it->second.get());
  }
  template <class T>
  T* FindSubsystem() {
    SubsystemMemo& memo = s_subsystemMemo<T>;
    if (memo.engineId == _id) return static_cast<T*>(memo.service);
    auto it = _subsystems.find(std::type_index(typeid(T)));
    if (it == _subsystems.end()) return nullptr;
    Remember(memo, it->second.get());
    return static_cast<T*>(it->second.get());
  }

  // Grows whenever what a search of the objects (FindObjectOfType) answers may change: an
  // object made, a component added, an object or component marked for destruction, an
  // object's activity in the hierarchy changed, an engine made or destroyed. Never the same
  // value for two engines, so an answer remembered with it is right while it stays.
  static uint64_t SearchVersion() { return s_searchVersion; }
  // Grows whenever the tree of objects and components changes: an object made, renamed, given
  // another parent or place among its siblings, a component added, either of them marked for
  // destruction or destroyed, an engine made or destroyed (not when activity changes). A
  // search that takes inactive objects too may keep its answer while this stays.
  static uint64_t TreeVersion() { return s_treeVersion; }
  // Grows whenever an object's tag changes: a search by tag may keep its answer while this
  // and SearchVersion stay.
  static uint64_t TagVersion() { return s_tagVersion; }

  // Application notifications, delivered to every live component.
  void SendApplicationPause(bool paused);
  void SendApplicationFocus(bool focused);
  void SendApplicationQuit();
  bool quitRequested() const { return _quitRequested; }
  void RequestQuit() { _quitRequested = true; }

  // Objects.
  const std::vector<std::unique_ptr<GameObject>>& objects() const { return _objects; }
  Scene* persistentScene() { return _persistentScene; }

  // Construction scope: hooks of components added inside it wait until it closes, so
  // builders and prefab factories can set fields before Awake/OnEnable run.
  class ConstructionScope {
   public:
    ConstructionScope();
    ~ConstructionScope();
    ConstructionScope(const ConstructionScope&) = delete;
    ConstructionScope& operator=(const ConstructionScope&) = delete;
  };

  // Destruction asked for inside an engine call (a hook run by AddComponent, SetActive, a
  // construction scope, the starts before a command) waits until the outermost such call
  // returns, so no call goes on with an object freed under it. Outside any call and outside
  // a frame, Destroy acts at once as before; inside a frame it waits for the frame's end.
  class DestroyDeferral {
   public:
    DestroyDeferral();
    ~DestroyDeferral();
    DestroyDeferral(const DestroyDeferral&) = delete;
    DestroyDeferral& operator=(const DestroyDeferral&) = delete;
  };

  // Time (read through engine::Time).
  struct TimeState {
    double delta = 0, unscaledDelta = 0, time = 0, unscaledTime = 0, realtime = 0;
    float timeScale = 1.0f;
    long frameCount = 0;
    double maxDelta = 1.0 / 3.0;
  };
  TimeState& time() { return _time; }

 private:
  friend class GameObject;
  friend class Component;
  friend class Behaviour;
  friend class Transform;
  friend class SceneManager;
  friend class CoroutineScheduler;
  friend void Destroy(Object*, float);
  friend void DestroyImmediate(Object*);
  friend void DontDestroyOnLoad(GameObject*);
  friend struct CoroutineEntry;

  explicit Engine(const EngineOptions& options);

  using SubsystemMemo = detail::SubsystemMemo;
  template <class T>
  static inline SubsystemMemo s_subsystemMemo;
  // Services are remembered only while none is being destroyed.
  void Remember(SubsystemMemo& memo, void* service) {
    if (!_closingSubsystems) memo = {_id, service};
  }
  static void SearchChanged() { ++s_searchVersion; }
  static void TreeChanged() {
    ++s_searchVersion;
    ++s_treeVersion;
  }
  // A name, a scene loaded or gone and an object's scene are read only by path searches,
  // which keep their answers on the tree version.
  static void NameChanged() { ++s_treeVersion; }

  GameObject* NewObject(std::string name, Transform* parent);
  void Register(Component* c);
  void ComponentAdded(Component* c);
  void ActivateComponent(Component* c);  // Awake (once) and OnEnable when it should run
  void EnableComponent(Component* c);
  void DisableComponent(Component* c);
  void HierarchyActivated(GameObject* go);
  void HierarchyDeactivated(GameObject* go);
  void MarkDestroy(GameObject* go);
  void MarkDestroy(Component* c);
  void DestroyNow(GameObject* go);
  void DestroyNow(Component* c);
  void FlushDestroys();
  void Compact();
  void FlushConstruction();
  void RunStage(FrameStage stage);
  struct HookList;
  void RunFrameHook(int hook);
  // Brings the frame lists up to date after what decides whether the component starts or
  // runs its frame hooks changed (woken, enabled, started, its object's activity, death).
  void StateChanged(Component* c);
  void ListForHook(HookList& list, int hook, Component* c);
  void CompactHookList(HookList& list, int hook);
  void DeferStart(Component* c);
  // The heap of components waiting to start keeps the first added on top.
  static bool StartsAfter(const Component* a, const Component* b) { return a->_order > b->_order; }
  // Every live component in the order they were added (application notifications).
  std::vector<Component*> ComponentsInOrder() const;

  // Scenes.
  Scene* CreateScene(const std::string& name);
  bool PerformLoad(const std::string& name, LoadSceneMode mode);
  void UnloadScene(Scene* scene);
  void ProcessSceneLoads();

  // Coroutines.
  CoroutineHandle StartCoroutine(Component* owner, Coroutine routine);
  void StopCoroutine(const CoroutineHandle& handle);
  void StopCoroutinesOf(Component* owner);
  void ResumeCoroutines(bool endOfFrame);
  void ResumeEntry(const std::shared_ptr<CoroutineEntry>& e);

  template <class Fn>
  void SafeCall(Component* c, const char* hook, Fn&& fn);

  EngineOptions _options;
  std::unique_ptr<Clock> _clock;
  VirtualClock* _virtualClock = nullptr;
  double _lastNow = 0;
  TimeState _time;
  bool _inFrame = false;
  bool _quitRequested = false;

  std::vector<std::unique_ptr<GameObject>> _objects;
  // Frame lists. Components are numbered in the order they were added (_order); each frame
  // hook walks a list of the components it runs on right now, in that order: started,
  // enabled, on an object active in the hierarchy, of a class not known to leave the hook
  // empty (learnt once per class from the base hook's first call). A component that stops
  // qualifying stays in its place, marked, until the list is compacted after the walk; one
  // that qualifies again is put back in its place (a walk in progress is shifted with it),
  // so the calls come in the order of a walk of every component. The entries' orders are
  // kept beside them, so that placing, walking and compacting the list reads no component
  // but those it calls or drops.
  struct HookList {
    std::vector<Component*> items;
    std::vector<uint64_t> orders;  // items[i]->_order
    size_t marked = 0;             // entries that no longer run
    std::vector<Component*> dropped;  // entries marked since the last compaction (some twice)
    bool learnt = false;           // a class was learnt to leave the hook empty
    // A walk in progress: where it stands, and where the entries it may call end (those
    // listed before it began and those put back since; entries added since come after).
    struct Walk {
      size_t* at;
      size_t* end;
      uint64_t endOrder;
    };
    std::vector<Walk> walks;
  };
  HookList _hooks[2];  // Update, LateUpdate
  std::vector<size_t> _scratchPlaces;  // CompactHookList's places of the entries that go
  std::unordered_map<const std::type_info*, uint8_t> _emptyHooks;  // bit 1: Update, 2: LateUpdate
  // Components that may be ready to start (woken, enabled, active, not started), a heap by
  // _order: fed whenever one may have become ready, so StartPending walks only those.
  std::vector<Component*> _toStart;
  bool _starting = false;  // StartPending is running
  uint64_t _nextOrder = 1;
  // What Compact has to do: ended coroutines, dead components and objects (the first
  // dead object's place, so the sweep of the objects starts there).
  bool _coroutinesEnded = false;
  bool _componentsDied = false;
  size_t _firstDeadObject = SIZE_MAX;
  std::vector<GameObject*> _withDeadComponents;
  int _iterating = 0;                    // >0 while a loop walks the components
  std::vector<GameObject*> _destroyQueue;
  std::vector<Component*> _destroyComponentQueue;
  struct DelayedDestroy { std::weak_ptr<const void> token; Object* obj; double at; };
  std::vector<DelayedDestroy> _delayedDestroys;

  int _constructionDepth = 0;
  int _deferDepth = 0;  // open DestroyDeferrals (and FlushDestroys itself)
  std::vector<Ref<Component>> _pendingActivation;

  std::vector<std::unique_ptr<Scene>> _scenes;
  Scene* _persistentScene = nullptr;
  Scene* _activeScene = nullptr;
  Scene* _buildingScene = nullptr;
  int _nextSceneHandle = 1;
  struct PendingLoad { std::string name; LoadSceneMode mode; };
  std::vector<PendingLoad> _pendingLoads;
  std::vector<std::shared_ptr<AsyncOperation>> _asyncOps;
  std::map<int, std::function<void(Scene&, LoadSceneMode)>> _sceneLoaded;
  std::map<int, std::function<void(const std::string&)>> _sceneUnloaded;
  int _nextListenerId = 1;

  std::vector<std::shared_ptr<CoroutineEntry>> _coroutines;

  struct StageHandler { int id; FrameStage stage; int order; std::function<void()> fn; };
  std::vector<StageHandler> _stageHandlers;
  // What a stage runs: a copy of the handlers made when they change, so a handler may
  // add or remove handlers while a stage runs without a copy every frame.
  std::shared_ptr<const std::vector<StageHandler>> _stageRun;
  int _nextStageId = 1;

  std::map<std::type_index, std::shared_ptr<void>> _subsystems;
  std::vector<std::type_index> _subsystemOrder;
  uint64_t _id = ++s_nextId;  // what remembered services are kept with
  bool _closingSubsystems = false;
  static inline uint64_t s_nextId = 0;
  static inline uint64_t s_searchVersion = 1;
  static inline uint64_t s_treeVersion = 1;
  static inline uint64_t s_tagVersion = 1;
};

namespace detail {
template <class T>
struct FoundMemo {
  uint64_t version = 0;
  T* found = nullptr;
};
template <class T>
struct FoundAllMemo {
  uint64_t version = 0;
  std::vector<T*> found;
};
// The last answer of FindObjectOfType<T> / FindObjectsOfType<T>, active objects only [0]
// or all [1].
template <class T>
inline FoundMemo<T> g_foundMemo[2];
template <class T>
inline FoundAllMemo<T> g_foundAllMemo[2];
// What a remembered search answer is kept with: a search of the active objects changes
// with any activity, one that takes inactive objects too only with the tree (objects and
// components made, moved or marked for destruction).
inline uint64_t SearchKey(bool includeInactive) {
  return includeInactive ? Engine::TreeVersion() : Engine::SearchVersion();
}
// A search must see the instances a walk of the objects would: on a live object, not
// marked for destruction, in the objects' order (an object's components in their order,
// which is the order they were made in).
template <class T>
bool Searchable(const T* c, bool includeInactive) {
  const GameObject* go = c->gameObject();
  return go && !c->destroyPending() && !go->IsDestroyPending() && (includeInactive || go->activeInHierarchy());
}
template <class T>
void FindLive(std::vector<T*>& out, bool includeInactive) {
  out.clear();
  for (T* c : LiveList<T>::All())
    if (Searchable(c, includeInactive)) out.push_back(c);
  std::stable_sort(out.begin(), out.end(),
                   [](const T* a, const T* b) { return a->gameObject()->objectIndex() < b->gameObject()->objectIndex(); });
}
template <class T>
T* FindFirstLive(bool includeInactive) {
  T* best = nullptr;
  for (T* c : LiveList<T>::All())
    if (Searchable(c, includeInactive) &&
        (!best || c->gameObject()->objectIndex() < best->gameObject()->objectIndex()))
      best = c;
  return best;
}
}  // namespace detail

// Finds components among the loaded scenes' objects (active ones unless asked). The answer
// is remembered until the objects change (Engine::SearchVersion, or Engine::TreeVersion
// for a search that takes inactive objects too), so a caller may ask every frame; a class
// that keeps a LiveList is found through it.
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
  if constexpr (KeepsLiveList<T>) return detail::FindFirstLive<T>(includeInactive);
  detail::FoundMemo<T>& memo = detail::g_foundMemo<T>[includeInactive ? 1 : 0];
  const uint64_t version = detail::SearchKey(includeInactive);
  if (memo.version == version) return memo.found;
  T* found = nullptr;
  for (auto& go : Engine::Get().objects()) {
    if (go->IsDestroyPending()) continue;
    if (!includeInactive && !go->activeInHierarchy()) continue;
    if ((found = go->GetComponent<T>())) break;
  }
  memo = {version, found};
  return found;
}
// Every such component, in the objects' order; remembered as FindObjectOfType's answer is.
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
  detail::FoundAllMemo<T>& memo = detail::g_foundAllMemo<T>[includeInactive ? 1 : 0];
  const uint64_t version = detail::SearchKey(includeInactive);
  if (memo.version == version) return memo.found;
  if constexpr (KeepsLiveList<T>) {
    detail::FindLive(memo.found, includeInactive);
    memo.version = version;
    return memo.found;
  }
  memo.found.clear();
  for (auto& go : Engine::Get().objects()) {
    if (go->IsDestroyPending()) continue;
    if (!includeInactive && !go->activeInHierarchy()) continue;
    go->AppendComponents(memo.found);
  }
  memo.version = version;
  return memo.found;
}

}  // namespace engine
