/*
 * Caches one copy per prefab, parented to a static inactive holder that outlives scene loads;
 * later calls return that copy while its Ref still resolves.
 */
#include "ui/widgets/unit_templates.h"

#include <map>

#include "game/units/unit.h"
#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"

namespace UnitTemplates {

namespace {
struct Copy {
  engine::PrefabPtr prefab;  // held so the key is never reused
  engine::Ref<Unit> unit;
};

engine::Ref<engine::GameObject>& Holder() {
  static engine::Ref<engine::GameObject> holder;
  return holder;
}

std::map<const engine::Prefab*, Copy>& Copies() {
  static std::map<const engine::Prefab*, Copy> copies;
  return copies;
}
}  // namespace

const Unit* Get(const engine::PrefabPtr& prefab) {
  if (!prefab) return nullptr;
  auto& copies = Copies();
  if (auto it = copies.find(prefab.get()); it != copies.end()) {
    if (it->second.unit) return it->second.unit.Get();
    copies.erase(it);  // an engine of an earlier run took it
  }
  if (!Holder()) {
    // The copies are children of the holder, so once it is gone their entries are stale too.
    copies.clear();
    engine::GameObject* holder = engine::GameObject::Create("UnitTemplates");
    holder->SetActive(false);
    engine::DontDestroyOnLoad(holder);
    Holder() = engine::Ref<engine::GameObject>(holder);
  }
  // The parent is given at creation because a copy that started out active would wake.
  engine::GameObject* go = engine::Instantiate(prefab, Holder()->transform());
  Unit* unit = go ? go->GetComponent<Unit>() : nullptr;
  // A failure is not cached, so the next call for this prefab instantiates and warns again.
  if (!unit) {
    engine::Debug::LogWarning("UnitTemplates: " + prefab->name + " has no Unit");
    if (go) engine::Destroy(go);
    return nullptr;
  }
  copies[prefab.get()] = Copy{prefab, engine::Ref<Unit>(unit)};
  return unit;
}

}  // namespace UnitTemplates
