// PersistentLazySingleton<T>: base of service components that exist once and make their
// own persistent object on first access (cross promotion, its server client, the asset
// downloader). Derive as `class X : public PersistentLazySingleton<X>`; a derived Awake or
// OnDestroy calls the base one first. The instance state belongs to the running engine,
// so a recreated engine starts clean.
#pragma once

#include <string>
#include <typeinfo>

#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"

namespace kx_detail {
std::string TypeName(const std::type_info& type);
void WarnSingletonDestroyed();
}  // namespace kx_detail

template <class T>
class PersistentLazySingleton : public engine::Behaviour {
 public:
  // The instance, created on first access; nothing once it was destroyed (quitting).
  static T* Instance() {
    if (!engine::Engine::Exists()) return nullptr;
    auto& s = State();
    if (s.singletonDestroyed) {
      kx_detail::WarnSingletonDestroyed();
      return nullptr;
    }
    if (!s.instance) {
      auto* go = engine::GameObject::Create(kx_detail::TypeName(typeid(T)));
      T* created = go->AddComponent<T>();
      // Awake waits while a prefab or scene is being built; the instance must not.
      if (!s.instance) s.instance = created;
      engine::DontDestroyOnLoad(go);
    }
    return s.instance.Get();
  }
  static bool singletonDestroyed() { return engine::Engine::Exists() && State().singletonDestroyed; }

  void Awake() override {
    if (!engine::Engine::Exists()) return;
    auto& s = State();
    if (!s.instance && !s.singletonDestroyed) {
      s.instance = static_cast<T*>(this);
    } else if (s.instance.Get() != static_cast<T*>(this)) {
      engine::Destroy(this);
    }
  }

  void OnDestroy() override {
    // While the engine itself is torn down its state goes with it.
    if (!engine::Engine::Exists()) return;
    auto& s = State();
    if (s.instance.Get() == static_cast<T*>(this)) {
      s.singletonDestroyed = true;
      s.instance.Reset();
    }
  }

 private:
  struct SingletonState {
    engine::Ref<T> instance;
    bool singletonDestroyed = false;
  };
  static SingletonState& State() { return engine::Engine::Get().Subsystem<SingletonState>(); }
};
