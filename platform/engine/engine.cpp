#include "platform/engine/engine.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <typeinfo>
#include <utility>

#include "platform/engine/application.h"
#include "platform/engine/coroutine_entry.h"
#include "platform/engine/debug.h"
#include "platform/engine/number_text.h"
#include "platform/engine/prefs.h"
#include "platform/engine/random.h"
#include "platform/engine/resources.h"
#include "platform/engine/screen.h"
#include "platform/engine/tween.h"
#include "platform/input/input.h"

namespace engine {

namespace {
// A plain pointer, not an owner with a static destructor: an engine still alive when the
// program exits is left to the operating system. Destroyed then, after the program's other
// static objects, its objects' hooks and subsystems would use statics already gone. Every
// preference was committed as it was written, so nothing is lost.
Engine* g_engine = nullptr;
}  // namespace

// ---------------------------------------------------------------- lifetime

Engine& Engine::Create(const EngineOptions& options) {
  if (g_engine) Destroy();
  g_engine = new Engine(options);
  return *g_engine;
}

void Engine::Destroy() {
  // As before, the engine is no longer reachable while it is being destroyed.
  Engine* engine = std::exchange(g_engine, nullptr);
  delete engine;
}

Engine& Engine::Get() { return *g_engine; }
bool Engine::Exists() { return g_engine != nullptr; }

Engine::Engine(const EngineOptions& options) : _options(options) {
  if (options.virtualClock) {
    auto vc = std::make_unique<VirtualClock>();
    _virtualClock = vc.get();
    _clock = std::move(vc);
  } else {
    _clock = std::make_unique<RealClock>();
  }
  _lastNow = _clock->Now();
  Debug::SetConsoleEnabled(options.consoleLog);
  Random::InitState(options.seed);
  Screen::SetResolution(options.screenWidth, options.screenHeight);
  Screen::SetSafeAreaInsets(options.safeAreaInsets);
  if (!options.assetsDir.empty()) Resources::SetAssetsRoot(options.assetsDir);
  Application::Reset(options.dataDir);
  SceneManager::SetAsyncLoadFrames(options.asyncLoadFrames);
  Input::Reset();

  auto persistent = std::make_unique<Scene>();
  persistent->_name = "DontDestroyOnLoad";
  persistent->_handle = _nextSceneHandle++;
  persistent->_loaded = true;
  persistent->_persistent = true;
  _persistentScene = persistent.get();
  _scenes.push_back(std::move(persistent));
  TreeChanged();
}

Engine::~Engine() {
  TreeChanged();
  // Every object goes the way a scene unload takes it, so OnDestroy hooks run and
  // singletons let go of themselves before the subsystems they use disappear.
  for (size_t i = 0; i < _objects.size(); ++i) {
    GameObject* go = _objects[i].get();
    if (!go->_dead && !go->transform()->parent()) DestroyNow(go);
  }
  _coroutines.clear();
  KillAllTweens();
  Compact();
  _objects.clear();
  TreeChanged();
  // No service is remembered from here on: each goes while the others may still ask.
  _closingSubsystems = true;
  _id = ++s_nextId;
  for (auto it = _subsystemOrder.rbegin(); it != _subsystemOrder.rend(); ++it) _subsystems.erase(*it);
  PlayerPrefs::Close();
}

// ---------------------------------------------------------------- frame

template <class Fn>
void Engine::SafeCall(Component* c, const char* hook, Fn&& fn) {
  try {
    fn();
  } catch (const std::exception& e) {
    Debug::LogError(fmt::format("Exception in {} of '{}': {}", hook, c->name(), e.what()));
  } catch (...) {
    Debug::LogError(fmt::format("Exception in {} of '{}'", hook, c->name()));
  }
}

void Engine::Step() {
  _inFrame = true;
  if (_virtualClock) _virtualClock->Advance(_options.fixedDeltaTime);
  double now = _clock->Now();
  double unscaled = now - _lastNow;
  _lastNow = now;
  if (!_virtualClock) unscaled = std::min(unscaled, _time.maxDelta);
  _time.frameCount++;
  _time.unscaledDelta = unscaled;
  _time.delta = unscaled * _time.timeScale;
  _time.time += _time.delta;
  _time.unscaledTime += unscaled;
  _time.realtime += unscaled;

  RunStage(FrameStage::Input);
  Input::BeginFrame();

  ProcessSceneLoads();

  // Delayed destroys whose time has come.
  if (!_delayedDestroys.empty()) {
    auto due = _delayedDestroys;
    _delayedDestroys.clear();
    for (auto& d : due) {
      if (d.token.expired()) continue;
      if (d.at > _time.time) { _delayedDestroys.push_back(d); continue; }
      engine::Destroy(d.obj, 0);
    }
  }

  StartPending();
  RunFrameHook(0);

  ResumeCoroutines(false);
  UpdateTweens(static_cast<float>(_time.delta), static_cast<float>(_time.unscaledDelta));

  RunFrameHook(1);

  RunStage(FrameStage::Physics);
  ResumeCoroutines(true);
  FlushDestroys();
  RunStage(FrameStage::Render);
  _inFrame = false;
}

void Engine::RunFrameHook(int hook) {
  HookList& list = _hooks[hook];
  const bool late = hook == 1;
  const uint8_t bit = late ? 2 : 1;
  // Components added during the walk wait for the next frame, as they always have: they
  // come after `end`, which moves on with entries put back before it.
  _iterating++;
  size_t i = 0, end = list.items.size();
  list.walks.push_back({&i, &end, _nextOrder});
  // A long list's components outgrow the caches: each is asked for a few calls before its
  // own, so that its line is on its way while the hooks before it run.
  constexpr size_t kAhead = 4, kPrefetchFrom = 1024;
  const bool prefetch = end >= kPrefetchFrom;
  for (; i < end; ++i) {
    if (prefetch && i + kAhead < end) __builtin_prefetch(list.items[i + kAhead]);
    Component* c = list.items[i];
    if (c->_hookListed[hook] != 1) continue;
    if (late) SafeCall(c, "LateUpdate", [c] { c->LateUpdate(); });
    else SafeCall(c, "Update", [c] { c->Update(); });
    if ((late ? c->_noLateUpdate : c->_noUpdate) && !(*c->_emptyHooks & bit)) {
      *c->_emptyHooks |= bit;
      list.learnt = true;
    }
  }
  list.walks.pop_back();
  _iterating--;
  CompactHookList(list, hook);
}

void Engine::ListForHook(HookList& list, int hook, Component* c) {
  auto& orders = list.orders;
  auto at = orders.end();
  if (!orders.empty() && orders.back() > c->_order) at = std::upper_bound(orders.begin(), orders.end(), c->_order);
  const size_t place = static_cast<size_t>(at - orders.begin());
  orders.insert(at, c->_order);
  list.items.insert(list.items.begin() + static_cast<std::ptrdiff_t>(place), c);
  // A walk at or past the place moves on with the entry it stands at. An entry added before
  // a walk began goes before that walk's end (the list is in order), which moves on by one.
  for (HookList::Walk& walk : list.walks) {
    if (place <= *walk.at) ++*walk.at;
    if (c->_order < walk.endOrder) ++*walk.end;
  }
  c->_hookListed[hook] = 1;
}

void Engine::CompactHookList(HookList& list, int hook) {
  if (!list.walks.empty()) return;
  auto& items = list.items;
  auto& orders = list.orders;
  size_t kept = 0;
  if (list.learnt) {
    // A class learnt to leave the hook empty: every entry is looked at.
    const uint8_t bit = hook == 1 ? 2 : 1;
    for (size_t i = 0; i < items.size(); ++i) {
      Component* c = items[i];
      if (c->_hookListed[hook] == 1 && !(*c->_emptyHooks & bit)) {
        items[kept] = c;
        orders[kept++] = orders[i];
      } else {
        c->_hookListed[hook] = 0;
      }
    }
  } else if (list.marked > 0) {
    // Only the entries marked since the last compaction go: each is found by its order.
    std::vector<size_t>& gone = _scratchPlaces;
    gone.clear();
    for (Component* c : list.dropped) {
      if (c->_hookListed[hook] != 2) continue;  // listed again since, or already seen
      c->_hookListed[hook] = 0;
      gone.push_back(static_cast<size_t>(std::lower_bound(orders.begin(), orders.end(), c->_order) - orders.begin()));
    }
    std::sort(gone.begin(), gone.end());
    kept = gone.empty() ? items.size() : gone.front();
    size_t next = 0;
    for (size_t i = kept; i < items.size(); ++i) {
      if (next < gone.size() && gone[next] == i) {
        ++next;
        continue;
      }
      items[kept] = items[i];
      orders[kept++] = orders[i];
    }
  } else {
    kept = items.size();
  }
  items.resize(kept);
  orders.resize(kept);
  list.dropped.clear();
  list.marked = 0;
  list.learnt = false;
}

void Engine::StateChanged(Component* c) {
  if (c->_order == 0) return;  // a transform, or not added yet
  const bool live = !c->_dead && c->_enabled && c->_gameObject->_activeInHierarchy;
  for (int hook = 0; hook < 2; ++hook) {
    const bool runs = live && c->_started && !(*c->_emptyHooks & (hook == 1 ? 2 : 1));
    uint8_t& listed = c->_hookListed[hook];
    if (runs) {
      if (listed == 2) {
        listed = 1;
        _hooks[hook].marked--;
      } else if (listed == 0) {
        ListForHook(_hooks[hook], hook, c);
      }
    } else if (listed == 1) {
      listed = 2;
      _hooks[hook].marked++;
      _hooks[hook].dropped.push_back(c);
    }
  }
  if (live && c->_awoken && !c->_started && !c->_startListed) DeferStart(c);
}

void Engine::DeferStart(Component* c) {
  c->_startListed = true;
  _toStart.push_back(c);
  std::push_heap(_toStart.begin(), _toStart.end(), StartsAfter);
}

int Engine::StartPending() {
  // A Start that asks for the pending starts gets none: the walk it is in goes on to them.
  if (_toStart.empty() || _starting) return 0;
  _starting = true;
  DestroyDeferral deferral;
  _iterating++;
  // As a walk of every component in the order they were added: one made ready by a Start
  // is started in this pass if it comes later, in the next if it comes earlier; those
  // added meanwhile wait for the next pass.
  const uint64_t end = _nextOrder;
  uint64_t from = 0;
  std::vector<Component*> later;
  int started = 0;
  while (!_toStart.empty()) {
    std::pop_heap(_toStart.begin(), _toStart.end(), StartsAfter);
    Component* c = _toStart.back();
    _toStart.pop_back();
    if (c->_order < from || c->_order >= end) {
      later.push_back(c);
      continue;
    }
    c->_startListed = false;
    if (c->_dead || c->_started || !c->_awoken || !c->_enabled || !c->_gameObject->_activeInHierarchy) continue;
    from = c->_order + 1;
    c->_started = true;
    StateChanged(c);
    ++started;
    SafeCall(c, "Start", [c] { c->Start(); });
  }
  for (Component* c : later) {
    _toStart.push_back(c);
    std::push_heap(_toStart.begin(), _toStart.end(), StartsAfter);
  }
  _iterating--;
  _starting = false;
  return started;
}

void Engine::RunFrames(int n) {
  for (int i = 0; i < n && !_quitRequested; ++i) Step();
}

bool Engine::RunSeconds(double seconds) {
  auto frames = DoubleAs<int>(std::ceil(seconds / _options.fixedDeltaTime - 1e-9));
  if (!frames) {
    Debug::LogError(fmt::format("RunSeconds: {} seconds cannot be run as frames", seconds));
    return false;
  }
  RunFrames(std::max(*frames, 0));
  return true;
}

int Engine::AddStageHandler(FrameStage stage, std::function<void()> fn, int order) {
  int id = _nextStageId++;
  _stageHandlers.push_back({id, stage, order, std::move(fn)});
  _stageRun.reset();
  std::stable_sort(_stageHandlers.begin(), _stageHandlers.end(),
                   [](const StageHandler& a, const StageHandler& b) { return a.order < b.order; });
  return id;
}

void Engine::RemoveStageHandler(int id) {
  std::erase_if(_stageHandlers, [id](const StageHandler& h) { return h.id == id; });
  _stageRun.reset();
}

void Engine::RunStage(FrameStage stage) {
  if (!_stageRun) _stageRun = std::make_shared<const std::vector<StageHandler>>(_stageHandlers);
  auto handlers = _stageRun;  // kept alive while a handler replaces the list
  for (auto& h : *handlers)
    if (h.stage == stage) h.fn();
}

// ---------------------------------------------------------------- application notifications

std::vector<Component*> Engine::ComponentsInOrder() const {
  std::vector<Component*> all;
  for (auto& go : _objects)
    for (auto& c : go->_components)
      if (c->_order != 0 && !c->_dead) all.push_back(c.get());
  std::sort(all.begin(), all.end(), [](const Component* a, const Component* b) { return a->_order < b->_order; });
  return all;
}

void Engine::SendApplicationPause(bool paused) {
  auto all = ComponentsInOrder();
  _iterating++;
  for (auto* c : all)
    if (!c->_dead && c->isActiveAndEnabled()) SafeCall(c, "OnApplicationPause", [c, paused] { c->OnApplicationPause(paused); });
  _iterating--;
}

void Engine::SendApplicationFocus(bool focused) {
  auto all = ComponentsInOrder();
  _iterating++;
  for (auto* c : all)
    if (!c->_dead && c->isActiveAndEnabled()) SafeCall(c, "OnApplicationFocus", [c, focused] { c->OnApplicationFocus(focused); });
  _iterating--;
}

void Engine::SendApplicationQuit() {
  auto all = ComponentsInOrder();
  _iterating++;
  for (auto* c : all)
    if (!c->_dead && c->_awoken) SafeCall(c, "OnApplicationQuit", [c] { c->OnApplicationQuit(); });
  _iterating--;
}

// ---------------------------------------------------------------- objects and components

// While the engine is being torn down it is no longer reachable, and hooks that run then
// (an OnDisable turning its children off) have nothing to defer to: the teardown destroys
// everything anyway.
Engine::DestroyDeferral::DestroyDeferral() {
  if (Engine::Exists()) Engine::Get()._deferDepth++;
}
Engine::DestroyDeferral::~DestroyDeferral() {
  if (!Engine::Exists()) return;
  Engine& e = Engine::Get();
  if (--e._deferDepth == 0 && !e._inFrame) e.FlushDestroys();
}

Engine::ConstructionScope::ConstructionScope() {
  Engine& e = Engine::Get();
  e._deferDepth++;
  e._constructionDepth++;
}
Engine::ConstructionScope::~ConstructionScope() {
  Engine& e = Engine::Get();
  if (--e._constructionDepth == 0) e.FlushConstruction();
  if (--e._deferDepth == 0 && !e._inFrame) e.FlushDestroys();
}

void Engine::FlushConstruction() {
  // Hooks may build more objects; keep going until nothing is pending.
  std::vector<Ref<Component>> pending;
  while (!_pendingActivation.empty()) {
    pending.swap(_pendingActivation);
    for (auto& ref : pending)
      if (Component* c = ref.Get()) ActivateComponent(c);
    pending.clear();
  }
  // The list keeps the larger of the two buffers for the next construction.
  if (pending.capacity() > _pendingActivation.capacity()) _pendingActivation.swap(pending);
}

GameObject* Engine::NewObject(std::string name, Transform* parent) {
  auto go = std::unique_ptr<GameObject>(new GameObject());
  GameObject* raw = go.get();
  raw->_name = std::move(name);
  Scene* scene = parent ? parent->gameObject()->scene() : _buildingScene ? _buildingScene : _activeScene;
  if (!scene) {
    scene = CreateScene("Untitled");
    scene->_loaded = true;
    _activeScene = scene;
  }
  raw->_scene = scene;
  raw->_index = _objects.size();
  _objects.push_back(std::move(go));
  TreeChanged();
  auto t = std::unique_ptr<Transform>(new Transform());
  t->_gameObject = raw;
  t->_transform = t.get();
  t->_awoken = true;
  raw->_transform = t.get();
  // Room for the transform and the few components most objects get, grown once at most.
  raw->_components.reserve(4);
  raw->_components.push_back(std::move(t));
  if (parent) {
    parent->Settle();  // a parent is never left to be placed on read
    raw->_transform->_parent = parent;
    parent->_children.push_back(raw->_transform);
    raw->_activeInHierarchy = parent->gameObject()->activeInHierarchy();
  }
  return raw;
}

void Engine::ComponentAdded(Component* c) {
  TreeChanged();
  c->_order = _nextOrder++;
  c->_emptyHooks = &_emptyHooks[&typeid(*c)];  // a map's values stay where they are
  if (_constructionDepth > 0) _pendingActivation.emplace_back(c);
  else ActivateComponent(c);
}

void Engine::ActivateComponent(Component* c) {
  if (c->_dead || !c->_gameObject->activeInHierarchy()) return;
  if (!c->_awoken) {
    c->_awoken = true;
    StateChanged(c);
    SafeCall(c, "Awake", [c] { c->Awake(); });
  }
  if (!c->_dead && c->_enabled && !c->_onEnableCalled && c->_gameObject->activeInHierarchy()) {
    c->_onEnableCalled = true;
    SafeCall(c, "OnEnable", [c] { c->OnEnable(); });
  }
}

void Engine::EnableComponent(Component* c) {
  if (_constructionDepth > 0) { _pendingActivation.emplace_back(c); return; }
  ActivateComponent(c);
}

void Engine::DisableComponent(Component* c) {
  if (!c->_onEnableCalled) return;
  c->_onEnableCalled = false;
  SafeCall(c, "OnDisable", [c] { c->OnDisable(); });
}

void Engine::HierarchyActivated(GameObject* go) {
  for (size_t i = 0; i < go->_components.size(); ++i) {
    Component* c = go->_components[i].get();
    if (c->_dead || c == go->_transform) continue;
    if (_constructionDepth > 0) _pendingActivation.emplace_back(c);
    else ActivateComponent(c);
  }
  auto children = go->_transform->_children;
  for (auto* child : children)
    if (child->gameObject()->_activeSelf && child->gameObject()->_activeInHierarchy) HierarchyActivated(child->gameObject());
}

void Engine::HierarchyDeactivated(GameObject* go) {
  for (size_t i = 0; i < go->_components.size(); ++i) {
    Component* c = go->_components[i].get();
    if (c->_dead) continue;
    DisableComponent(c);
    StopCoroutinesOf(c);
  }
  auto children = go->_transform->_children;
  for (auto* child : children)
    if (child->gameObject()->_activeSelf) HierarchyDeactivated(child->gameObject());
}

void Engine::MarkDestroy(GameObject* go) {
  if (go->_destroyPending) return;
  std::function<void(GameObject*)> mark = [&](GameObject* g) {
    g->_destroyPending = true;
    for (auto* child : g->_transform->_children) mark(child->gameObject());
  };
  mark(go);
  TreeChanged();
  _destroyQueue.push_back(go);
  if (!_inFrame && _deferDepth == 0) FlushDestroys();
}

void Engine::MarkDestroy(Component* c) {
  if (c->_destroyPending) return;
  if (c == c->_gameObject->_transform) {
    Debug::LogError("Destroying the Transform of '" + c->name() + "' is not allowed; destroy its GameObject");
    return;
  }
  c->_destroyPending = true;
  TreeChanged();
  _destroyComponentQueue.push_back(c);
  if (!_inFrame && _deferDepth == 0) FlushDestroys();
}

void Engine::DestroyNow(GameObject* go) {
  if (go->_dead) return;
  // Collect the subtree, parent first.
  std::vector<GameObject*> tree;
  std::function<void(GameObject*)> collect = [&](GameObject* g) {
    tree.push_back(g);
    for (auto* child : g->_transform->_children) collect(child->gameObject());
  };
  collect(go);
  for (auto* g : tree) g->_destroyPending = true;
  TreeChanged();
  if (go->_activeInHierarchy) {
    for (auto* g : tree) {
      g->_activeInHierarchy = false;
      for (auto& c : g->_components) StateChanged(c.get());
    }
    HierarchyDeactivated(go);
  }
  for (auto* g : tree) {
    for (size_t i = 0; i < g->_components.size(); ++i) {
      Component* c = g->_components[i].get();
      if (c->_dead) continue;
      if (c->_awoken && c != g->_transform) SafeCall(c, "OnDestroy", [c] { c->OnDestroy(); });
      StopCoroutinesOf(c);
    }
  }
  go->_transform->DetachFromParent();
  for (auto* g : tree) {
    g->_dead = true;
    for (auto& c : g->_components) {
      c->_dead = true;
      c->_destroyPending = true;
      StateChanged(c.get());
      c->ExpireRefs();
    }
    g->ExpireRefs();
    _firstDeadObject = std::min(_firstDeadObject, g->_index);
  }
  _componentsDied = true;
}

void Engine::DestroyNow(Component* c) {
  if (c->_dead) return;
  c->_destroyPending = true;
  TreeChanged();
  DisableComponent(c);
  if (c->_awoken) SafeCall(c, "OnDestroy", [c] { c->OnDestroy(); });
  StopCoroutinesOf(c);
  c->_dead = true;
  StateChanged(c);
  c->ExpireRefs();
  if (!c->_gameObject->_hasDeadComponents) {
    c->_gameObject->_hasDeadComponents = true;
    _withDeadComponents.push_back(c->_gameObject);
  }
  _componentsDied = true;
}

void Engine::FlushDestroys() {
  // OnDestroy hooks may destroy more: those join the queue instead of nesting a flush.
  _deferDepth++;
  while (!_destroyQueue.empty() || !_destroyComponentQueue.empty()) {
    auto comps = std::move(_destroyComponentQueue);
    _destroyComponentQueue.clear();
    for (auto* c : comps)
      if (!c->_dead) DestroyNow(c);
    auto objs = std::move(_destroyQueue);
    _destroyQueue.clear();
    for (auto* go : objs)
      if (!go->_dead) DestroyNow(go);
  }
  _deferDepth--;
  Compact();
}

void Engine::Compact() {
  if (_iterating > 0) return;
  if (_coroutinesEnded) {
    _coroutinesEnded = false;
    std::erase_if(_coroutines, [](const std::shared_ptr<CoroutineEntry>& e) {
      return (e->finished || e->stopped) && !e->running;
    });
  }
  if (!_componentsDied) return;
  _componentsDied = false;
  // Nothing may point at a dead component once it is freed below; what remembers a
  // component list while the search version stays (the UI parts) must look again.
  SearchChanged();
  for (int hook = 0; hook < 2; ++hook) CompactHookList(_hooks[hook], hook);
  if (std::erase_if(_toStart, [](const Component* c) { return c->_dead; }) > 0)
    std::make_heap(_toStart.begin(), _toStart.end(), StartsAfter);
  if (!_pendingActivation.empty()) std::erase_if(_pendingActivation, [](const Ref<Component>& r) { return !r; });
  for (GameObject* go : _withDeadComponents) {
    go->_hasDeadComponents = false;
    if (!go->_dead) std::erase_if(go->_components, [](const std::unique_ptr<Component>& c) { return c->_dead; });
  }
  _withDeadComponents.clear();
  if (_firstDeadObject >= _objects.size()) {
    _firstDeadObject = SIZE_MAX;
    return;
  }
  // The objects before the first dead one stay where they are; the rest close up in order.
  size_t kept = _firstDeadObject;
  for (size_t i = _firstDeadObject; i < _objects.size(); ++i) {
    std::unique_ptr<GameObject>& go = _objects[i];
    if (go->_dead) {
      go->_transform->_children.clear();
      go->_transform->_parent = nullptr;
      go.reset();
      continue;
    }
    go->_index = kept;
    if (kept != i) _objects[kept] = std::move(go);
    ++kept;
  }
  _objects.resize(kept);
  _firstDeadObject = SIZE_MAX;
}

// ---------------------------------------------------------------- coroutines

CoroutineHandle Engine::StartCoroutine(Component* owner, Coroutine routine) {
  if (!routine.Valid()) return {};
  if (!owner || owner->_dead || !owner->gameObject()->activeInHierarchy()) {
    Debug::LogError("Coroutine couldn't be started because the game object '" + (owner ? owner->name() : std::string("?")) +
                    "' is inactive!");
    return {};
  }
  auto e = std::make_shared<CoroutineEntry>();
  e->root = routine.Release();
  e->root.promise().entry = e.get();
  e->leaf = e->root;
  e->owner = owner;
  e->ownerToken = owner->LifeToken();
  _coroutines.push_back(e);
  ResumeEntry(e);
  return CoroutineHandle(e);
}

void Engine::ResumeEntry(const std::shared_ptr<CoroutineEntry>& e) {
  e->running = true;
  e->wait = WaitKind::None;
  e->leaf.resume();
  e->running = false;
  if (e->root.done()) e->finished = true;
  if (e->finished || e->stopped) _coroutinesEnded = true;
}

void Engine::StopCoroutine(const CoroutineHandle& handle) {
  if (auto e = handle.entry().lock()) {
    e->stopped = true;
    _coroutinesEnded = true;
  }
}

void Engine::StopCoroutinesOf(Component* owner) {
  for (auto& e : _coroutines)
    if (e->owner == owner && !e->finished) {
      e->stopped = true;
      _coroutinesEnded = true;
    }
}

void Engine::ResumeCoroutines(bool endOfFrame) {
  size_t n = _coroutines.size();
  for (size_t i = 0; i < n; ++i) {
    // A plain pointer for the checks: a resumed coroutine may start others and move the list.
    CoroutineEntry* e = _coroutines[i].get();
    if (e->finished || e->stopped || e->running) continue;
    if (e->ownerToken.expired()) { e->stopped = true; _coroutinesEnded = true; continue; }
    bool ready = false;
    switch (e->wait) {
      case WaitKind::EndOfFrame: ready = endOfFrame; break;
      case WaitKind::NextFrame: ready = !endOfFrame && _time.frameCount > e->suspendedFrame; break;
      case WaitKind::ScaledTime:
        ready = !endOfFrame && _time.frameCount > e->suspendedFrame && _time.time >= e->until - 1e-9;
        break;
      case WaitKind::RealTime:
        ready = !endOfFrame && _time.frameCount > e->suspendedFrame && _time.realtime >= e->until - 1e-9;
        break;
      case WaitKind::Condition:
        ready = !endOfFrame && _time.frameCount > e->suspendedFrame && (!e->condition || e->condition());
        break;
      case WaitKind::None: ready = !endOfFrame; break;
    }
    if (ready) ResumeEntry(std::shared_ptr<CoroutineEntry>(_coroutines[i]));
  }
  Compact();
}

}  // namespace engine
