/*
 * Reuses prefab copies through two sets of weak references: a list of the copies that are out,
 * each with its prefab's name, and a stack of waiting copies per name. Spawn takes from the stack
 * or instantiates; Despawn moves the entry back and parks the copy, inactive, under a root that
 * outlasts scene loads. A copy destroyed elsewhere leaves an empty reference behind.
 */
#include "platform/engine/pool.h"

#include <algorithm>
#include <map>
#include <vector>

#include "platform/engine/debug.h"
#include "platform/engine/engine.h"
#include "platform/engine/tween.h"

namespace engine {

namespace {
// One pool per engine, kept as an engine subsystem.
struct PoolState {
  struct Entry { Ref<GameObject> obj; std::string prefab; };
  std::vector<Entry> spawned;
  std::map<std::string, std::vector<Ref<GameObject>>> available;
  Ref<GameObject> root;

  Transform* Root() {
    // Made on first use, and made again if the root was destroyed.
    if (!root) {
      GameObject* go = GameObject::Create("[Pool]");
      DontDestroyOnLoad(go);
      root = go;
    }
    return root->transform();
  }
};

PoolState& S() { return Engine::Get().Subsystem<PoolState>(); }
}  // namespace

GameObject* Pool::Spawn(const PrefabPtr& prefab, const glm::vec3& position, const glm::quat& rotation, Transform* parent) {
  if (!prefab) {
    Debug::LogError("Pool: cannot spawn a missing prefab");
    return nullptr;
  }
  auto& s = S();
  // Keyed by name, so prefabs with the same name share one stack.
  auto& free = s.available[prefab->name];
  GameObject* go = nullptr;
  // Newest copy first; references whose target is gone give null and are dropped on the way.
  while (!free.empty() && !go) {
    go = free.back().Get();
    free.pop_back();
  }
  if (go) {
    go->transform()->SetParent(parent, false);
    // Back into the active scene, like a fresh copy.
    if (!parent) SceneManager::MoveGameObjectToScene(go, SceneManager::GetActiveScene());
    go->transform()->SetPosition(position);
    go->transform()->SetRotation(rotation);
    // Activated only after parent, position and rotation are set, so code that runs on activation
    // finds the copy in its new place.
    go->SetActive(true);
  } else {
    go = Instantiate(prefab, position, rotation, parent);
    if (!go) return nullptr;
  }
  s.spawned.push_back({go, prefab->name});
  return go;
}

GameObject* Pool::Spawn(const std::string& name, const glm::vec3& position, const glm::quat& rotation, Transform* parent) {
  auto prefab = Resources::LoadPrefab(name);
  if (!prefab) {
    Debug::LogError("Pool: no prefab named '" + name + "'");
    return nullptr;
  }
  return Spawn(prefab, position, rotation, parent);
}

void Pool::Despawn(GameObject* obj, float delaySeconds) {
  if (!obj) return;
  if (delaySeconds > 0) {
    // Weak, since the object may be destroyed during the wait; the delayed call then does nothing.
    Ref<GameObject> ref(obj);
    Tweens::DelayedCall(delaySeconds, [ref] { if (ref) Pool::Despawn(ref.Get()); }, false);
    return;
  }
  auto& s = S();
  auto it = std::find_if(s.spawned.begin(), s.spawned.end(), [obj](const PoolState::Entry& e) { return e.obj.Get() == obj; });
  if (it == s.spawned.end()) {
    // A copy already waiting, as after a second Despawn, must be left alone and not destroyed.
    bool pooled = false;
    for (auto& [n, list] : s.available)
      for (auto& r : list)
        if (r.Get() == obj) pooled = true;
    if (!pooled) Destroy(obj);  // not ours: a despawn of a plain object removes it
    return;
  }
  // Copied out first, because the erase invalidates the iterator.
  std::string prefab = it->prefab;
  s.spawned.erase(it);
  obj->SetActive(false);
  obj->transform()->SetParent(s.Root(), false);
  s.available[prefab].push_back(obj);
}

void Pool::DespawnAll() {
  // Loops over a copy, since Despawn erases from the list itself.
  auto spawned = S().spawned;
  for (auto& e : spawned)
    if (GameObject* go = e.obj.Get()) Despawn(go);
  std::erase_if(S().spawned, [](const PoolState::Entry& e) { return !e.obj; });
}

bool Pool::IsSpawned(const GameObject* obj) {
  for (auto& e : S().spawned)
    if (e.obj.Get() == obj) return true;
  return false;
}

int Pool::SpawnedCount() {
  int n = 0;
  for (auto& e : S().spawned)
    if (e.obj) ++n;
  return n;
}

int Pool::AvailableCount(const std::string& name) {
  auto& s = S();
  auto it = s.available.find(name);
  if (it == s.available.end()) return 0;
  // The stack can hold references to destroyed copies, so its size alone could be too high.
  return static_cast<int>(std::count_if(it->second.begin(), it->second.end(), [](auto& r) { return static_cast<bool>(r); }));
}

std::map<std::string, Pool::Counts> Pool::CountsByPrefab() {
  std::map<std::string, Counts> out;
  auto& s = S();
  for (auto& e : s.spawned) {
    Counts& c = out[e.prefab];
    ++c.entries;
    if (e.obj) ++c.spawned;
  }
  for (auto& [name, list] : s.available) {
    Counts& c = out[name];
    // Empty references count here too: three waiting, one of them destroyed, give entries 3 and
    // available 2.
    c.entries += static_cast<int>(list.size());
    c.available += static_cast<int>(std::count_if(list.begin(), list.end(), [](auto& r) { return static_cast<bool>(r); }));
  }
  return out;
}

}  // namespace engine
