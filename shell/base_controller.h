// BaseController: the base of every controller and popup of the game. It knows whether
// its object is gone, reaches the main controller through a cache, and carries the
// small static helpers controllers share (loading, invoking callbacks, JSON copies).
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/engine.h"
#include "platform/engine/resources.h"
#include "platform/engine/texture.h"
#include "platform/gui/unity_event.h"

class MainController;

class BaseController : public engine::Behaviour {
 public:
  bool IsDestroyed = false;

  // The one MainController of the loaded scenes, looked up again once the cached one is
  // gone; nullptr when there is none (a level scene opened on its own).
  static ::MainController* MainController();

  // Life-cycle: subclasses overriding these call the base version first.
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // ---- loading
  // The image at the resource path (a file under assets/ or a sprite content registered).
  static engine::SpritePtr LoadSprite(const std::string& resources);
  // Loads the prefab registered under the path and builds a copy in the current scene.
  static engine::GameObject* Instantiate(const std::string& resources);
  template <class T>
  static T* Instantiate(const std::string& resources) {
    engine::GameObject* go = Instantiate(resources);
    return go ? go->GetComponent<T>() : nullptr;
  }

  // ---- invoking (a missing callback or list does nothing)
  static void InvokeAction(const engine::UnityEvent<>* uiEvent);
  static void InvokeAction(const std::function<void()>& action);
  template <class T>
  static void InvokeAction(const std::function<void(T)>& action, T arg) {
    if (action) action(arg);
  }
  static void InvokeAction(const std::vector<std::function<void()>>* actions);
  template <class T>
  static void InvokeAction(const std::vector<std::function<void(T)>>* actions, T arg) {
    if (!actions) return;
    for (auto& a : *actions)
      if (a) a(arg);
  }

  // ---- copying: the JSON form of the player records
  template <class T>
  static std::string SerializeObject(const T& obj) {
    nlohmann::ordered_json j = obj;
    return j.dump();
  }
  template <class T>
  static T CloneObject(const T& obj) {
    nlohmann::ordered_json j = obj;
    return j.template get<T>();
  }

  // ---- hierarchy
  static void RemoveAllChildren(engine::Transform* parent);
  template <class K1, class K2, class V, class Fn>
  static void ForEach(const std::map<K1, std::map<K2, V>>& map, Fn&& callback) {
    for (auto& [outerKey, inner] : map)
      for (auto& [innerKey, value] : inner) callback(value);
  }
};
