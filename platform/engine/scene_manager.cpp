/*
 * Keeps the table of scene builders and carries out loads and unloads on lists held by the Engine.
 * LoadScene acts at once outside a frame and queues inside one; accepted background operations
 * wait for ProcessSceneLoads, which runs the pending loads first and then the operations from the
 * front of their queue. Both kinds of load end in PerformLoad, which unloads old scenes if asked,
 * builds the new one and then tells the listeners. UnloadScene frees the Scene, so a Scene pointer
 * must not be used after its unload.
 */
#include <algorithm>
#include <map>

#include "platform/engine/debug.h"
#include "platform/engine/engine.h"
#include "platform/engine/scene.h"

namespace engine {

namespace {
// Builders are registered once per process by the content layer and outlive engines.
std::map<std::string, SceneManager::Builder>& Builders() {
  static std::map<std::string, SceneManager::Builder> builders;
  return builders;
}
int g_asyncLoadFrames = 3;
}  // namespace

std::vector<GameObject*> Scene::GetRootGameObjects() const {
  std::vector<GameObject*> roots;
  for (auto& go : Engine::Get().objects())
    if (go->scene() == this && !go->IsDestroyPending() && !go->transform()->parent()) roots.push_back(go.get());
  return roots;
}

// On a finished operation fn runs inside this call, so a load refused for an unregistered name
// still reports to its caller.
void AsyncOperation::OnCompleted(std::function<void(AsyncOperation&)> fn) {
  if (_done) fn(*this);
  else _completed.push_back(std::move(fn));
}

void SceneManager::RegisterScene(const std::string& name, Builder builder) { Builders()[name] = std::move(builder); }
bool SceneManager::HasScene(const std::string& name) { return Builders().count(name) > 0; }
std::vector<std::string> SceneManager::RegisteredScenes() {
  std::vector<std::string> names;
  for (auto& [n, b] : Builders()) names.push_back(n);
  return names;
}
// At least one frame, so a load always passes through the step that sets progress to 0.9.
void SceneManager::SetAsyncLoadFrames(int frames) { g_asyncLoadFrames = std::max(frames, 1); }

bool SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) {
  Engine& e = Engine::Get();
  if (!HasScene(name)) {
    Debug::LogError("Scene '" + name + "' couldn't be loaded because it has not been registered");
    return false;
  }
  if (e.InFrame()) {
    // True here means only that the load is queued; the build happens later and its result isn't
    // reported back.
    e._pendingLoads.push_back({name, mode});
    return true;
  }
  return e.PerformLoad(name, mode);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
  auto op = std::make_shared<AsyncOperation>();
  op->_sceneName = name;
  op->_mode = mode;
  if (!HasScene(name)) {
    Debug::LogError("Scene '" + name + "' couldn't be loaded because it has not been registered");
    op->_failed = true;
    op->_done = true;
    return op;
  }
  Engine::Get()._asyncOps.push_back(op);
  return op;
}

// The name is looked up when the operation's turn comes, so a scene still loading ahead of it in
// the queue can be unloaded; if none is found then, the operation fails.
std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(const std::string& name) {
  auto op = std::make_shared<AsyncOperation>();
  op->_sceneName = name;
  op->_unload = true;
  Engine::Get()._asyncOps.push_back(op);
  return op;
}

Scene* SceneManager::GetActiveScene() { return Engine::Get()._activeScene; }

bool SceneManager::SetActiveScene(Scene* scene) {
  if (!scene || !scene->isLoaded() || scene->_persistent) return false;
  Engine::Get()._activeScene = scene;
  return true;
}

Scene* SceneManager::GetSceneByName(const std::string& name) {
  for (auto& s : Engine::Get()._scenes)
    if (s->_name == name && s->_loaded) return s.get();
  return nullptr;
}

bool SceneManager::MoveGameObjectToScene(GameObject* obj, Scene* scene) {
  // Only roots may move, since a child moved alone would be in a different scene from its parent.
  if (!obj || !scene || !scene->isLoaded() || obj->transform()->parent()) return false;
  obj->SetSceneRecursive(scene);
  return true;
}

int SceneManager::sceneCount() {
  int n = 0;
  for (auto& s : Engine::Get()._scenes)
    if (!s->_persistent && s->_loaded) ++n;
  return n;
}

Scene* SceneManager::GetSceneAt(int index) {
  int n = 0;
  // The counter advances only on loaded, non-persistent scenes: with persistent, A and B in the
  // list, index 1 gives B. An index out of range gives nullptr.
  for (auto& s : Engine::Get()._scenes)
    if (!s->_persistent && s->_loaded && n++ == index) return s.get();
  return nullptr;
}

int SceneManager::AddSceneLoaded(std::function<void(Scene&, LoadSceneMode)> fn) {
  Engine& e = Engine::Get();
  // Both listener tables draw ids from this one counter, so a loaded and an unloaded listener
  // never share an id.
  int id = e._nextListenerId++;
  e._sceneLoaded[id] = std::move(fn);
  return id;
}
void SceneManager::RemoveSceneLoaded(int id) { Engine::Get()._sceneLoaded.erase(id); }
int SceneManager::AddSceneUnloaded(std::function<void(const std::string&)> fn) {
  Engine& e = Engine::Get();
  int id = e._nextListenerId++;
  e._sceneUnloaded[id] = std::move(fn);
  return id;
}
void SceneManager::RemoveSceneUnloaded(int id) { Engine::Get()._sceneUnloaded.erase(id); }

// ---------------------------------------------------------------- engine side

Scene* Engine::CreateScene(const std::string& name) {
  auto s = std::make_unique<Scene>();
  s->_name = name;
  s->_handle = _nextSceneHandle++;
  Scene* raw = s.get();
  _scenes.push_back(std::move(s));
  return raw;
}

void Engine::UnloadScene(Scene* scene) {
  // Copied because the scene is freed before the listeners are given its name.
  std::string name = scene->_name;
  // Walks by index and reads the size afresh, so the loop survives the list growing while an
  // object is destroyed.
  for (size_t i = 0; i < _objects.size(); ++i) {
    GameObject* go = _objects[i].get();
    if (go->scene() == scene && !go->_dead && !go->transform()->parent()) DestroyNow(go);
  }
  scene->_loaded = false;
  NameChanged();
  if (_activeScene == scene) _activeScene = nullptr;
  Compact();
  std::erase_if(_scenes, [scene](const std::unique_ptr<Scene>& s) { return s.get() == scene; });
  // Iterates a copy, so a listener may add or remove listeners; one removed during the walk is
  // still called this time.
  auto listeners = _sceneUnloaded;
  for (auto& [id, fn] : listeners) fn(name);
}

bool Engine::PerformLoad(const std::string& name, LoadSceneMode mode) {
  auto it = Builders().find(name);
  if (it == Builders().end()) {
    Debug::LogError("Scene '" + name + "' couldn't be loaded because it has not been registered");
    return false;
  }
  if (mode == LoadSceneMode::Single) {
    // Collected first because UnloadScene erases from _scenes, which would break a loop over it.
    std::vector<Scene*> old;
    for (auto& s : _scenes)
      if (!s->_persistent) old.push_back(s.get());
    for (auto* s : old) UnloadScene(s);
  }
  Scene* scene = CreateScene(name);
  scene->_loaded = true;
  NameChanged();
  if (mode == LoadSceneMode::Single || !_activeScene) _activeScene = scene;
  {
    ConstructionScope scope;
    Scene* previous = _buildingScene;
    _buildingScene = scene;
    // A builder that throws a std::exception leaves its scene loaded with whatever it had built;
    // the listeners still run and the load counts as successful. Catching here also lets
    // _buildingScene be restored.
    try {
      it->second(*scene);
    } catch (const std::exception& ex) {
      Debug::LogError("Scene '" + name + "' failed to build: " + ex.what());
    }
    _buildingScene = previous;
  }
  auto listeners = _sceneLoaded;
  for (auto& [id, fn] : listeners) fn(*scene, mode);
  return true;
}

void Engine::ProcessSceneLoads() {
  if (!_pendingLoads.empty()) {
    // Taken out first, so a load queued while these run goes into the emptied list and waits for
    // the next call.
    auto loads = std::move(_pendingLoads);
    _pendingLoads.clear();
    for (auto& l : loads) PerformLoad(l.name, l.mode);
  }
  // Background operations finish in the order they were started.
  while (!_asyncOps.empty()) {
    auto op = _asyncOps.front();
    if (op->_unload) {
      if (Scene* s = SceneManager::GetSceneByName(op->_sceneName)) UnloadScene(s);
      else op->_failed = true;
    } else {
      // With 3 frames, progress goes 0.3, 0.6, then 0.9, and the scene is built in that third call
      // if activation is allowed.
      if (op->_framesLoading < g_asyncLoadFrames) {
        op->_framesLoading++;
        // Exactly 0.9 once loaded, so callers can compare against it.
        op->_progress = op->_framesLoading >= g_asyncLoadFrames
                            ? 0.9f
                            : 0.9f * static_cast<float>(op->_framesLoading) / static_cast<float>(g_asyncLoadFrames);
        if (op->_framesLoading < g_asyncLoadFrames || !op->allowSceneActivation) break;
      }
      // Reached on later calls while activation is held. The operation stays at the front, so
      // everything queued behind it, unloads included, waits too.
      if (!op->allowSceneActivation) break;
      if (!PerformLoad(op->_sceneName, op->_mode)) op->_failed = true;
    }
    op->_progress = 1.0f;
    op->_done = true;
    // Removed and marked done before the callbacks run, so an operation started by a callback
    // joins the queue cleanly and may be handled by this same loop. The local op keeps the object
    // alive meanwhile.
    _asyncOps.erase(_asyncOps.begin());
    auto callbacks = std::move(op->_completed);
    for (auto& fn : callbacks) fn(*op);
  }
}

}  // namespace engine
