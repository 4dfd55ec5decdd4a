/*
 * Finds asset files by relative path, first under the assets root and then under the extra roots,
 * and turns them into text, JSON or typed objects; it also keeps the prefab table and builds
 * objects from it. Text and JSON assets go through ResolveFile, while typed assets go through the
 * loader registered for their type and are cached. The shared tables are function-local statics,
 * made on first use, so other static initialisers can register content in any order. Changing the
 * roots empties the typed cache, because a path may then lead to another file.
 */
#include "platform/engine/resources.h"

#include <fstream>
#include <sstream>
#include <unistd.h>

#include "platform/engine/application.h"
#include "platform/engine/debug.h"
#include "platform/engine/engine.h"
#include "platform/engine/file_index.h"
#include "platform/engine/json_text.h"

namespace engine {

namespace {
std::filesystem::path& Root() {
  static std::filesystem::path root;
  return root;
}

// A non-empty MB_ASSETS_DIR variable wins without a check that the folder exists; the folder
// beside the program is taken only if it is a directory.
std::filesystem::path DefaultRoot() {
  if (const char* env = std::getenv("MB_ASSETS_DIR"); env && *env) return env;
  // Beside the program first (an installed copy), then the source tree it was built from.
  char buf[4096];
  // readlink writes no terminating zero, so one byte of the buffer is held back for it.
  ssize_t n = readlink("/proc/self/exe", buf, sizeof(buf) - 1);
  if (n > 0) {
    buf[n] = 0;
    auto beside = std::filesystem::path(buf).parent_path() / "assets";
    if (std::filesystem::is_directory(beside)) return beside;
  }
#ifdef MB_ASSETS_DIR
  return MB_ASSETS_DIR;
#else
  return "assets";
#endif
}

std::vector<std::filesystem::path>& ExtraRoots() {
  static std::vector<std::filesystem::path> roots = [] {
    std::vector<std::filesystem::path> r;
#ifdef MB_GENERATED_ASSETS_DIR
    r.emplace_back(MB_GENERATED_ASSETS_DIR);
#endif
    return r;
  }();
  return roots;
}

std::map<std::string, PrefabPtr>& Prefabs() {
  static std::map<std::string, PrefabPtr> prefabs;
  return prefabs;
}

// The type is part of the key, so one path loaded as two types gives two entries, and Load<T> can
// cast the void pointer back to the type that was stored.
std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>>& Cache() {
  static std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> cache;
  return cache;
}

bool SafeRelative(const std::string& path) {
  // Asset paths name files inside the assets folder only.
  std::filesystem::path p(path);
  if (p.is_absolute()) return false;
  // Compares whole path components: "a..b" passes, while "x/../y" is refused even though it would
  // stay inside the folder.
  for (auto& part : p)
    if (part == "..") return false;
  return true;
}
}  // namespace

void Resources::SetAssetsRoot(const std::filesystem::path& root) {
  Root() = root;
  FileIndex::Clear();
  ClearCache();
}

std::filesystem::path Resources::AssetsRoot() {
  // The default is worked out once and kept, so a later change to the environment has no effect.
  // Setting an empty root brings the default back on the next call.
  if (Root().empty()) Root() = DefaultRoot();
  return Root();
}

void Resources::AddSearchRoot(const std::filesystem::path& root) {
  ExtraRoots().push_back(root);
  ClearCache();
}

std::vector<std::filesystem::path> Resources::SearchRoots() {
  std::vector<std::filesystem::path> roots{AssetsRoot()};
  for (auto& r : ExtraRoots()) roots.push_back(r);
  return roots;
}

std::optional<std::filesystem::path> Resources::ResolveFile(const std::string& path, const std::vector<std::string>& exts) {
  if (path.empty() || !SafeRelative(path)) return std::nullopt;
  // Most names tried do not exist: they are answered from one listing of their folder.
  // Plain text instead of path arithmetic: root / path is the root, a separator unless it
  // ends in one, then the path (a relative one, checked above).
  std::vector<std::string> names;
  // For root "/data" and path "ui/Menu" the folder is "/data/ui" and the names are "Menu",
  // "Menu.json" and "Menu.txt", in order of preference.
  auto tryRoot = [&](const std::filesystem::path& root) -> std::optional<std::filesystem::path> {
    std::string base = root.native();
    if (!base.empty() && base.back() != '/') base += '/';
    base += path;
    size_t slash = base.rfind('/');
    std::string folder = slash == std::string::npos ? std::string() : base.substr(0, slash);
    std::string name = slash == std::string::npos ? base : base.substr(slash + 1);
    names.assign(1, name);
    for (auto& ext : exts) names.push_back(name + ext);
    int found = FileIndex::FirstFileIn(folder, names);
    if (found < 0) return std::nullopt;
    // Index 0 is the bare name, so extension i sits at index i + 1: a result of 1 appends exts[0].
    if (found > 0) base += exts[static_cast<size_t>(found - 1)];
    return std::filesystem::path(std::move(base));
  };
  // The root outranks the extension: "Menu.txt" in the assets root is chosen over "Menu.json" in
  // an extra root.
  if (auto file = tryRoot(AssetsRoot())) return file;
  for (auto& root : ExtraRoots())
    if (auto file = tryRoot(root)) return file;
  return std::nullopt;
}

std::optional<std::string> Resources::LoadText(const std::string& path) {
  auto file = ResolveFile(path);
  if (!file) return std::nullopt;
  std::ifstream in(*file, std::ios::binary);
  if (!in) return std::nullopt;
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

namespace {
// A file that isn't found gives nullopt silently, since callers may be probing; one that is found
// but malformed is logged.
template <class Json>
std::optional<Json> ParseAsset(const std::string& path) {
  auto text = Resources::LoadText(path);
  if (!text) return std::nullopt;
  std::string why;
  auto j = ParseJson<Json>(*text, &why);
  if (j.is_discarded()) {
    Debug::LogError("Resources: asset '" + path + "' is " + why);
    return std::nullopt;
  }
  return j;
}
}  // namespace

std::optional<nlohmann::json> Resources::LoadJson(const std::string& path) { return ParseAsset<nlohmann::json>(path); }

std::optional<nlohmann::ordered_json> Resources::LoadOrderedJson(const std::string& path) {
  return ParseAsset<nlohmann::ordered_json>(path);
}

std::optional<nlohmann::json> Resources::LoadOverridableJson(const std::string& dataFile, const std::string& assetPath,
                                                            const std::string& owner, std::string* source) {
  std::filesystem::path local = std::filesystem::path(Application::persistentDataPath()) / dataFile;
  std::error_code ec;
  // The error_code overload doesn't throw; a failed check counts as no data file, and the asset is
  // used.
  if (std::filesystem::exists(local, ec)) {
    if (source) *source = local.string();
    std::ifstream in(local, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    auto doc = ParseJson<nlohmann::json>(text.str());
    // A broken data file doesn't fall back to the asset. The caller gets nullopt and must supply
    // its own defaults, with source already naming the data file.
    if (doc.is_discarded()) {
      Debug::LogError(owner + ": " + local.string() + " is not valid JSON, using the defaults");
      return std::nullopt;
    }
    return doc;
  }
  if (source) *source = assetPath;
  return LoadJson(assetPath);
}

std::map<std::type_index, Resources::AnyLoader>& Resources::Loaders() {
  static std::map<std::type_index, AnyLoader> loaders;
  return loaders;
}

std::shared_ptr<void> Resources::LoadTyped(std::type_index type, const std::string& path) {
  auto key = std::make_pair(type, path);
  auto& cache = Cache();
  if (auto it = cache.find(key); it != cache.end()) return it->second;
  auto loader = Loaders().find(type);
  // A type without a loader gives nullptr, with no log line.
  if (loader == Loaders().end()) return nullptr;
  auto asset = loader->second(path);
  // Only a found asset is kept, so a failed load runs the loader again on the next request.
  if (asset) cache[key] = asset;
  return asset;
}

void Resources::ClearCache() { Cache().clear(); }

PrefabPtr Resources::RegisterPrefab(const std::string& name, std::function<void(GameObject&)> build) {
  auto p = std::make_shared<Prefab>(Prefab{name, std::move(build)});
  // Replacing an entry leaves the old prefab alive for whoever still holds its pointer.
  Prefabs()[name] = p;
  return p;
}

PrefabPtr Resources::LoadPrefab(const std::string& name) {
  auto it = Prefabs().find(name);
  return it == Prefabs().end() ? nullptr : it->second;
}

std::vector<std::string> Resources::PrefabNames() {
  std::vector<std::string> names;
  for (auto& [n, p] : Prefabs()) names.push_back(n);
  return names;
}

GameObject* Instantiate(const PrefabPtr& prefab, const glm::vec3& position, const glm::quat& rotation, Transform* parent) {
  if (!prefab) {
    Debug::LogError("Instantiate: the prefab is missing");
    return nullptr;
  }
  Engine::ConstructionScope scope;
  GameObject* go = GameObject::Create(prefab->name, parent);
  if (prefab->build) prefab->build(*go);
  // Set after build, so the given placement overrides whatever the factory gave the root. The
  // construction scope is still open here, so work held back until it closes finds the object in
  // place.
  go->transform()->SetPosition(position);
  go->transform()->SetRotation(rotation);
  return go;
}

// Sets no placement, so the root keeps the position and rotation its factory left.
GameObject* Instantiate(const PrefabPtr& prefab, Transform* parent) {
  if (!prefab) {
    Debug::LogError("Instantiate: the prefab is missing");
    return nullptr;
  }
  Engine::ConstructionScope scope;
  GameObject* go = GameObject::Create(prefab->name, parent);
  if (prefab->build) prefab->build(*go);
  return go;
}

GameObject* Instantiate(const std::string& prefabName, Transform* parent) {
  auto p = Resources::LoadPrefab(prefabName);
  if (!p) {
    Debug::LogError("Instantiate: no prefab named '" + prefabName + "'");
    return nullptr;
  }
  return Instantiate(p, parent);
}

}  // namespace engine
