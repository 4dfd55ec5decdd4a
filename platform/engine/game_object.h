// GameObject: a named node of a scene with a tag, a layer, an active flag, a Transform
// and components. Objects are owned by the engine and belong to one scene; Destroy is
// deferred to the end of the frame.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/engine/cast_table.h"
#include "platform/engine/component.h"
#include "platform/engine/object.h"
#include "platform/engine/transform.h"

namespace engine {

class Scene;

class GameObject final : public Object {
 public:
  // Creates an object in the scene being built, else in the active scene; with a
  // parent, in the parent's scene.
  static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);
  // Finds an active object by name, or by a "Root/Child/Grandchild" path.
  static GameObject* Find(const std::string& path);
  // Every object with the tag (active ones only).
  static std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag);
  static GameObject* FindWithTag(const std::string& tag);
  // "a/b//c" -> {"a", "b", "c"}.
  static std::vector<std::string> SplitPath(const std::string& path);

  ~GameObject() override;

  const std::string& name() const { return _name; }
  // A new name moves Engine::TreeVersion: searches by path keep their answers on it.
  void SetName(std::string name);
  const std::string& tag() const { return _tag; }
  void SetTag(std::string tag);
  bool CompareTag(const std::string& tag) const { return _tag == tag; }
  int layer() const { return _layer; }
  void SetLayer(int layer) {
    if (layer == _layer) return;
    _layer = layer;
    ++s_layerVersion;
  }
  // Grows whenever some object's layer changes: what was decided from the objects' layers
  // stays right while it stays.
  static uint64_t LayerVersion() { return s_layerVersion; }

  Transform* transform() const { return _transform; }
  Scene* scene() const { return _scene; }

  bool activeSelf() const { return _activeSelf; }
  bool activeInHierarchy() const { return _activeInHierarchy; }
  void SetActive(bool active);
  bool IsDestroyPending() const { return _destroyPending; }
  // Its place in the engine's list of objects (Engine::objects()), which searches follow.
  size_t objectIndex() const { return _index; }

  // The "Root/Child" path of names from the scene root down to this object.
  std::string Path() const;

  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    // Its Awake or OnEnable may destroy it (a second singleton does): then it is gone.
    Ref<T> added(c.get());
    Attach(std::move(c));
    return added.Get();
  }

  // Components being destroyed (this frame's Destroy) are not found.
  template <class T>
  T* GetComponent() const {
    if constexpr (std::is_same_v<T, Transform>) {
      return _transform->_destroyPending ? nullptr : _transform;
    } else {
      for (auto& c : _components)
        if (!c->_destroyPending)
          if (auto* t = CachedCast<T>(c.get())) return t;
      return nullptr;
    }
  }
  // Adds the components of class T to out, in the order they were added.
  template <class T>
  void AppendComponents(std::vector<T*>& out) const {
    for (auto& c : _components)
      if (!c->_destroyPending)
        if (auto* t = CachedCast<T>(c.get())) out.push_back(t);
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    AppendComponents<T>(out);
    return out;
  }
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !_activeInHierarchy) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (auto* child : _transform->children())
      if (auto* t = child->gameObject()->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectInChildren<T>(out, includeInactive);
    return out;
  }
  template <class T>
  T* GetComponentInParent() const {
    for (const GameObject* g = this; g; g = g->_transform->parent() ? g->_transform->parent()->gameObject() : nullptr)
      if (auto* t = g->GetComponent<T>()) return t;
    return nullptr;
  }

  const std::vector<std::unique_ptr<Component>>& components() const { return _components; }

 private:
  friend class Engine;
  friend class Transform;
  friend class Component;
  friend class SceneManager;
  friend void DontDestroyOnLoad(GameObject*);
  GameObject() = default;

  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !_activeInHierarchy) return;
    AppendComponents<T>(out);
    for (auto* child : _transform->children())
      child->gameObject()->CollectInChildren<T>(out, includeInactive);
  }

  void Attach(std::unique_ptr<Component> c);
  void RefreshActiveInHierarchy();
  void SetSceneRecursive(Scene* scene);

  std::string _name;
  std::string _tag = "Untagged";
  int _layer = 0;
  static inline uint64_t s_layerVersion = 1;
  bool _activeSelf = true;
  bool _activeInHierarchy = true;
  bool _destroyPending = false;
  bool _dead = false;
  bool _hasDeadComponents = false;
  size_t _index = 0;  // place in the engine's list of objects
  Scene* _scene = nullptr;
  Transform* _transform = nullptr;
  std::vector<std::unique_ptr<Component>> _components;
};

// Unity-style helpers on any Object.
void Destroy(Object* obj, float delaySeconds = 0.0f);
void DestroyImmediate(Object* obj);
void DontDestroyOnLoad(GameObject* obj);

// ---- component templates needing GameObject ----
template <class T>
T* Component::GetComponent() const { return _gameObject->GetComponent<T>(); }
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return _gameObject->GetComponentInChildren<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
  return _gameObject->GetComponentsInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const { return _gameObject->GetComponentInParent<T>(); }

}  // namespace engine
