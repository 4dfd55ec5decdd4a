// BaseController: the base of every controller and popup of the game. It knows whether
// its object is gone, reaches the main controller through a cache, and carries the
// small static helpers controllers share (loading, invoking callbacks, JSON copies).
#pragma once

#include <functional>
#include <concepts>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/engine.h"
#include "platform/engine/resources.h"
#include "platform/engine/texture.h"
#include "platform/gui/unity_event.h"

class MainController;

// A record with the stores' member writer and reader.
template <class T>
concept StoredRecord = requires(const T& record, const nlohmann::ordered_json& json, std::vector<std::string>& problems) {
  { record.ToJson() } -> std::convertible_to<nlohmann::ordered_json>;
  { T::FromJson(json, problems) } -> std::convertible_to<T>;
};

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
  // A stored record (UserData, SettingData, SaveGameData, UnitEntity) goes through the very
  // writer and reader the preferences store uses; any other value through its to_json and
  // from_json.
  template <class T>
  static std::string SerializeObject(const T& obj) {
    if constexpr (StoredRecord<T>) {
      return obj.ToJson().dump();
    } else {
      nlohmann::ordered_json j = obj;
      return j.dump();
    }
  }
  template <class T>
  static T CloneObject(const T& obj) {
    if constexpr (StoredRecord<T>) {
      std::vector<std::string> problems;  // none: the text was just written by ToJson
      return T::FromJson(nlohmann::ordered_json::parse(SerializeObject(obj)), problems);
    } else {
      nlohmann::ordered_json j = obj;
      return j.template get<T>();
    }
  }

  // ---- hierarchy
  static void RemoveAllChildren(engine::Transform* parent);
  template <class K1, class K2, class V, class Fn>
  static void ForEach(const std::map<K1, std::map<K2, V>>& map, Fn&& callback) {
    for (auto& [outerKey, inner] : map)
      for (auto& [innerKey, value] : inner) callback(value);
  }
};
