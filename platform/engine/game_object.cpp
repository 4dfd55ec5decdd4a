/*
 * Searches, renames, re-tags, activates and destroys game objects, working on the object list and
 * change counters that Engine holds. Searches walk that list in order, and the single-result ones
 * stop at the first match. Setters write the object's own field first and then notify the engine,
 * so whatever reacts sees the new value. Destroy only marks or queues an object, while
 * DestroyImmediate destroys and compacts within the call.
 */
#include "platform/engine/game_object.h"

#include <functional>

#include "platform/engine/debug.h"
#include "platform/engine/engine.h"
#include "platform/engine/scene.h"

namespace engine {

GameObject* GameObject::Create(std::string name, Transform* parent) {
  return Engine::Get().NewObject(std::move(name), parent);
}

GameObject::~GameObject() = default;

namespace {
// Compares from the last name upward through the parents, so {"B", "C"} matches a C under B even
// when B itself has a parent; Find checks the root separately.
bool PathMatches(const GameObject* go, const std::vector<std::string>& parts) {
  const GameObject* g = go;
  for (size_t i = parts.size(); i-- > 0;) {
    if (!g || g->name() != parts[i]) return false;
    Transform* p = g->transform()->parent();
    g = p ? p->gameObject() : nullptr;
  }
  return true;
}

}  // namespace

std::vector<std::string> GameObject::SplitPath(const std::string& path) {
  std::vector<std::string> parts;
  size_t start = 0;
  while (start <= path.size()) {
    size_t slash = path.find('/', start);
    if (slash == std::string::npos) slash = path.size();
    // Empty pieces are dropped: "/a//b" gives {"a", "b"}, so a leading slash leaves no trace in
    // the result.
    if (slash > start) parts.push_back(path.substr(start, slash - start));
    start = slash + 1;
  }
  return parts;
}

GameObject* GameObject::Find(const std::string& path) {
  auto parts = SplitPath(path);
  if (parts.empty()) return nullptr;
  // Read from the raw path because "/Door" and "Door" split alike, yet only the first insists on a
  // root object.
  bool rooted = !path.empty() && path[0] == '/';
  for (auto& go : Engine::Get().objects()) {
    // The last name's length first: it sits near the object's start, the flags further on.
    if (go->_name.size() != parts.back().size()) continue;
    if (go->_dead || go->_destroyPending || !go->activeInHierarchy()) continue;
    if (!PathMatches(go.get(), parts)) continue;
    if (rooted || parts.size() > 1) {
      // The first name must be a root object.
      const GameObject* top = go.get();
      // PathMatches has already walked these parents, so none is null here: "A/B/C" takes two
      // steps, from C to A.
      for (size_t i = 1; i < parts.size(); ++i) top = top->transform()->parent()->gameObject();
      if (top->transform()->parent()) continue;
    }
    return go.get();
  }
  return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(const std::string& tag) {
  std::vector<GameObject*> out;
  for (auto& go : Engine::Get().objects())
    if (!go->_destroyPending && go->activeInHierarchy() && go->_tag == tag) out.push_back(go.get());
  return out;
}

GameObject* GameObject::FindWithTag(const std::string& tag) {
  for (auto& go : Engine::Get().objects())
    if (!go->_destroyPending && go->activeInHierarchy() && go->_tag == tag) return go.get();
  return nullptr;
}

std::string GameObject::Path() const {
  std::string path = _name;
  for (Transform* p = _transform->parent(); p; p = p->parent()) path = p->gameObject()->name() + "/" + path;
  return path;
}

void GameObject::Attach(std::unique_ptr<Component> c) {
  Component* raw = c.get();
  // The back pointers must be set before ComponentAdded, since a component's own GetComponent goes
  // through _gameObject unchecked.
  raw->_gameObject = this;
  raw->_transform = _transform;
  _components.push_back(std::move(c));
  Engine::DestroyDeferral deferral;
  Engine::Get().ComponentAdded(raw);
}

void GameObject::SetTag(std::string tag) {
  if (tag == _tag) return;
  _tag = std::move(tag);
  ++Engine::s_tagVersion;
}

void GameObject::SetActive(bool active) {
  if (_dead || _activeSelf == active) return;
  Engine::DestroyDeferral deferral;
  _activeSelf = active;
  RefreshActiveInHierarchy();
}

void GameObject::RefreshActiveInHierarchy() {
  // Relies on the parent's flag being up to date already; a root counts as having an active
  // parent.
  Transform* p = _transform->parent();
  bool parentActive = p ? p->gameObject()->_activeInHierarchy : true;
  bool now = parentActive && _activeSelf;
  if (now == _activeInHierarchy) return;
  Engine& engine = Engine::Get();
  std::function<void(GameObject*, bool)> set = [&](GameObject* g, bool value) {
    g->_activeInHierarchy = value;
    for (auto& c : g->_components) engine.StateChanged(c.get());
    // A child switched off by itself is inactive whatever its parent does, so its whole subtree is
    // skipped.
    for (auto* child : g->_transform->_children)
      if (child->gameObject()->_activeSelf) set(child->gameObject(), value);
  };
  set(this, now);
  // Runs once the whole subtree carries its new flags, ahead of the activation hooks.
  Engine::SearchChanged();
  if (now) engine.HierarchyActivated(this);
  else engine.HierarchyDeactivated(this);
}

void GameObject::SetSceneRecursive(Scene* scene) {
  _scene = scene;
  Engine::NameChanged();
  for (auto* child : _transform->_children) child->gameObject()->SetSceneRecursive(scene);
}

void Destroy(Object* obj, float delaySeconds) {
  if (!obj || !Engine::Exists()) return;
  Engine& e = Engine::Get();
  if (delaySeconds > 0) {
    // The object may die before its time comes, so its life token travels with the raw pointer. A
    // delay of 2 at time 10 falls due at 12.
    e._delayedDestroys.push_back({obj->LifeToken(), obj, e._time.time + delaySeconds});
    return;
  }
  if (auto* go = dynamic_cast<GameObject*>(obj)) e.MarkDestroy(go);
  else if (auto* c = dynamic_cast<Component*>(obj)) e.MarkDestroy(c);
}

void DestroyImmediate(Object* obj) {
  if (!obj || !Engine::Exists()) return;
  Engine& e = Engine::Get();
  if (auto* go = dynamic_cast<GameObject*>(obj)) e.DestroyNow(go);
  else if (auto* c = dynamic_cast<Component*>(obj)) {
    // A GameObject dereferences its _transform without a null check, so the Transform is never
    // destroyed alone here.
    if (dynamic_cast<Transform*>(c)) return;
    e.DestroyNow(c);
  }
  e.Compact();
}

void GameObject::SetName(std::string name) {
  if (name == _name) return;
  _name = std::move(name);
  Engine::NameChanged();
}

void DontDestroyOnLoad(GameObject* obj) {
  if (!obj) return;
  Engine& e = Engine::Get();
  if (obj->transform()->parent()) {
    Debug::LogWarning("DontDestroyOnLoad only works for root GameObjects: '" + obj->name() + "'");
    return;
  }
  // Children move too, keeping the whole tree in one scene.
  obj->SetSceneRecursive(e._persistentScene);
}

}  // namespace engine
