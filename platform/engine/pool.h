// The object pool: spawn copies of a prefab (by prefab or by registered name) at a
// position and rotation, give one back, or give back every spawned copy. Returned copies
// are deactivated and kept for the next spawn, never destroyed; a copy destroyed by its
// scene's unload simply drops out of the pool.
#pragma once

#include <map>
#include <string>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/engine/resources.h"

namespace engine {

class GameObject;
class Transform;

class Pool {
 public:
  static GameObject* Spawn(const PrefabPtr& prefab, const glm::vec3& position, const glm::quat& rotation,
                           Transform* parent = nullptr);
  static GameObject* Spawn(const std::string& prefabName, const glm::vec3& position, const glm::quat& rotation,
                           Transform* parent = nullptr);
  // Gives a spawned copy back. An object that did not come from the pool is destroyed.
  static void Despawn(GameObject* obj, float delaySeconds = 0.0f);
  static void DespawnAll();
  static bool IsSpawned(const GameObject* obj);
  static int SpawnedCount();
  static int AvailableCount(const std::string& prefabName);

  // What the pool holds, by prefab name: copies out in the scenes, copies kept for reuse,
  // and the bookkeeping entries behind both (a destroyed copy's entry stays until the
  // next DespawnAll or reuse sweeps it). A soak checks none of them grows without bound.
  struct Counts {
    int spawned = 0;
    int available = 0;
    int entries = 0;
  };
  static std::map<std::string, Counts> CountsByPrefab();
};

}  // namespace engine
