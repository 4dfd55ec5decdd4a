// Resources: data assets loaded by path from the assets folder ("GameConfig" ->
// assets/GameConfig.json), typed assets through registered loaders, and prefabs: named
// factories that build a fresh object tree. A missing path gives nothing, never a crash.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <nlohmann/json.hpp>

namespace engine {

class GameObject;
class Transform;

// A template for objects: Build fills a fresh root object (already named after the
// prefab) with children and components. Shared data records are captured by the factory.
struct Prefab {
  std::string name;
  std::function<void(GameObject& root)> build;
};
using PrefabPtr = std::shared_ptr<const Prefab>;

class Resources {
 public:
  static void SetAssetsRoot(const std::filesystem::path& root);
  static std::filesystem::path AssetsRoot();
  // Further folders searched after the assets root, in order (content generated at build
  // time lives in one).
  static void AddSearchRoot(const std::filesystem::path& root);
  static std::vector<std::filesystem::path> SearchRoots();

  // The file of an asset path: the path itself, else with ".json", else ".txt".
  static std::optional<std::filesystem::path> ResolveFile(const std::string& path,
                                                         const std::vector<std::string>& extensions = {".json", ".txt"});
  static std::optional<std::string> LoadText(const std::string& path);
  static std::optional<nlohmann::json> LoadJson(const std::string& path);
  static std::optional<nlohmann::ordered_json> LoadOrderedJson(const std::string& path);

  // A settings document that a file in the data folder may override: `dataFile` there if it
  // exists, else the asset at `assetPath`. A data file that is not JSON is logged (naming
  // `owner`) and gives nothing. `source` receives where the document came from.
  static std::optional<nlohmann::json> LoadOverridableJson(const std::string& dataFile, const std::string& assetPath,
                                                          const std::string& owner, std::string* source = nullptr);

  // Typed assets: Load<T>(path) runs the loader registered for T once per path and keeps
  // the result; a loader returning nothing means the asset is missing.
  template <class T>
  static void RegisterLoader(std::function<std::shared_ptr<T>(const std::string& path)> loader) {
    Loaders()[std::type_index(typeid(T))] = [loader](const std::string& p) -> std::shared_ptr<void> { return loader(p); };
  }
  template <class T>
  static std::shared_ptr<T> Load(const std::string& path) {
    return std::static_pointer_cast<T>(LoadTyped(std::type_index(typeid(T)), path));
  }
  static void ClearCache();

  // Prefabs by name; registering a name again replaces it.
  static PrefabPtr RegisterPrefab(const std::string& name, std::function<void(GameObject&)> build);
  static PrefabPtr LoadPrefab(const std::string& name);
  static std::vector<std::string> PrefabNames();

 private:
  using AnyLoader = std::function<std::shared_ptr<void>(const std::string&)>;
  static std::map<std::type_index, AnyLoader>& Loaders();
  static std::shared_ptr<void> LoadTyped(std::type_index type, const std::string& path);
};

// Builds a copy of a prefab in the current scene, placed under parent (world position
// and rotation given). Hooks of the new objects run once the whole tree is built.
GameObject* Instantiate(const PrefabPtr& prefab, Transform* parent = nullptr);
GameObject* Instantiate(const PrefabPtr& prefab, const glm::vec3& position, const glm::quat& rotation,
                        Transform* parent = nullptr);
GameObject* Instantiate(const std::string& prefabName, Transform* parent = nullptr);

template <class T>
T* InstantiateAs(const PrefabPtr& prefab, Transform* parent = nullptr);

}  // namespace engine

#include "platform/engine/game_object.h"

namespace engine {
template <class T>
T* InstantiateAs(const PrefabPtr& prefab, Transform* parent) {
  GameObject* go = Instantiate(prefab, parent);
  return go ? go->GetComponent<T>() : nullptr;
}
}  // namespace engine
