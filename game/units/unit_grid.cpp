#include "game/units/unit_grid.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>

#include <glm/gtx/norm.hpp>

#include "game/units/unit.h"
#include "platform/engine/engine.h"
#include "platform/engine/transform.h"
#include "platform/engine/pointer_table.h"

using engine::Transform;

namespace {
constexpr float kCell = 2.0f;  // world units a side; about two ranks of a formation
constexpr size_t kScanBelow = 24;  // lists this long or shorter are scanned

int CellOf(float v) {
  float c = std::floor(v / kCell);
  return std::isfinite(c) ? static_cast<int>(std::clamp(c, -1e8f, 1e8f)) : 0;
}
int64_t Key(int x, int z) { return (static_cast<int64_t>(x) << 32) ^ static_cast<uint32_t>(z); }

struct Slot {
  Unit* unit = nullptr;  // null once the unit went away
  Transform* transform = nullptr;
  glm::vec3 position{0.0f};
  int x = 0, z = 0;  // its cell
  const Transform* parent = nullptr;  // the transform's parent when the ones above it were noted
};

struct Grid {
  std::vector<Unit*> members;  // the list as the slots mirror it
  std::vector<Slot> slots;
  std::unordered_map<int64_t, std::vector<int>> cells;
  int minX = 0, maxX = -1, minZ = 0, maxZ = -1;  // cells that may hold slots

  void Place(int i) {
    Slot& s = slots[i];
    s.x = CellOf(s.position.x);
    s.z = CellOf(s.position.z);
    cells[Key(s.x, s.z)].push_back(i);
    if (maxX < minX) {
      minX = maxX = s.x;
      minZ = maxZ = s.z;
    } else {
      minX = std::min(minX, s.x), maxX = std::max(maxX, s.x);
      minZ = std::min(minZ, s.z), maxZ = std::max(maxZ, s.z);
    }
  }
  void Unplace(int i) {
    auto it = cells.find(Key(slots[i].x, slots[i].z));
    if (it == cells.end()) return;
    std::erase(it->second, i);
    if (it->second.empty()) cells.erase(it);
  }
  void Move(int i) {
    Slot& s = slots[i];
    glm::vec3 p = s.transform->position();
    if (p == s.position) return;
    s.position = p;
    if (CellOf(p.x) == s.x && CellOf(p.z) == s.z) return;
    Unplace(i);
    Place(i);
  }

  // The best of slot i against the best so far: nearer, or as near and earlier in the list,
  // and living. The unit itself (its health) is read only for a slot that would win.
  void Consider(int i, const glm::vec3& from, int& best, float& bestDistance) const {
    const Slot& s = slots[i];
    if (!s.unit) return;
    float d = glm::distance2(from, s.position);
    if (best >= 0 && !(d < bestDistance || (d == bestDistance && i < best))) return;
    if (s.unit->CurrentHealth() <= 0) return;
    best = i;
    bestDistance = d;
  }

  int Scan(const glm::vec3& from) const {
    int best = -1;
    float bestDistance = 0;
    for (int i = 0; i < static_cast<int>(slots.size()); ++i) Consider(i, from, best, bestDistance);
    return best;
  }

  // Rings of cells around the searcher's cell, nearest first, until no cell further out
  // can hold anything nearer than the best found. Only the part of each ring inside the
  // cells that may hold slots is looked at, from the first ring that reaches them: a
  // searcher far behind a long column walks a few cells a ring, not the whole ring.
  int Search(const glm::vec3& from) const {
    if (maxX < minX) return -1;
    const int cx = CellOf(from.x), cz = CellOf(from.z);
    const int budget = 2 * static_cast<int>(slots.size()) + 16;  // cells worth visiting before a scan is cheaper
    int visited = 0;
    int best = -1;
    float bestDistance = 0;
    auto visit = [&](int x, int z) {
      ++visited;
      auto it = cells.find(Key(x, z));
      if (it == cells.end()) return;
      for (int i : it->second) Consider(i, from, best, bestDistance);
    };
    // Rings nearer than the box of cells are empty; the last ring covers the whole box.
    const int first = std::max({0, minX - cx, cx - maxX, minZ - cz, cz - maxZ});
    const int last = std::max({cx - minX, maxX - cx, cz - minZ, maxZ - cz});
    for (int r = first; r <= last; ++r) {
      // Every point of a cell r rings out is at least (r - 1) cells away across the ground.
      float reach = static_cast<float>(std::max(r - 1, 0)) * kCell;
      if (best >= 0 && reach * reach > bestDistance) break;
      if (visited > budget) return Scan(from);
      const int x0 = std::max(cx - r, minX), x1 = std::min(cx + r, maxX);
      if (r == 0) {
        visit(cx, cz);
        continue;
      }
      for (int z : {cz - r, cz + r})
        if (z >= minZ && z <= maxZ)
          for (int x = x0; x <= x1; ++x) visit(x, z);
      const int z0 = std::max(cz - r + 1, minZ), z1 = std::min(cz + r - 1, maxZ);
      for (int x : {cx - r, cx + r})
        if (x >= minX && x <= maxX)
          for (int z = z0; z <= z1; ++z) visit(x, z);
    }
    return best;
  }
};
}  // namespace

struct UnitGrid::Impl {
  std::unordered_map<const UnitList*, Grid> grids;
  // The grid searched last (a frame's searches go to two lists, each many times in a row);
  // map entries stay where they are until erased.
  const UnitList* lastList = nullptr;
  Grid* lastGrid = nullptr;

  Grid& GridOf(const UnitList& list) {
    if (&list != lastList) {
      lastGrid = &grids[&list];
      lastList = &list;
    }
    return *lastGrid;
  }
  engine::PointerTable<Transform, std::vector<std::pair<Grid*, int>>> byTransform;
  // Every transform above a slot's transform, with the parent it had when noted. A changed
  // transform that is neither a slot's nor one of these has no slot below it: the walk
  // does not go down into it (a unit's figure parts, its label). Entries are only keys;
  // one left by a transform gone or moved elsewhere costs a needless walk, nothing more.
  engine::PointerTable<Transform, const Transform*> above;
  std::vector<Transform*> changed, walk;

  void NoteAbove(const Transform* t) {
    for (const Transform* p = t->parent(); p; p = p->parent()) {
      auto [noted, added] = above.TryEmplace(p, p->parent());
      if (!added && *noted == p->parent()) break;  // noted with the same chain above it
      *noted = p->parent();
    }
  }

  void Release(Grid& g, int i) {
    Slot& s = g.slots[i];
    if (!s.transform) return;
    if (auto* slots = byTransform.Find(s.transform)) {
      std::erase(*slots, std::pair<Grid*, int>(&g, i));
      if (slots->empty()) byTransform.Erase(s.transform);
    }
    s.transform->Watch(Transform::SpatialChanges, false);
    s.transform = nullptr;
    s.unit = nullptr;
  }

  void Rebuild(Grid& g, const UnitList& list) {
    for (int i = 0; i < static_cast<int>(g.slots.size()); ++i) Release(g, i);
    g.members = list;
    g.slots.assign(list.size(), Slot{});
    g.cells.clear();
    g.minX = g.minZ = 0;
    g.maxX = g.maxZ = -1;
    for (int i = 0; i < static_cast<int>(list.size()); ++i) {
      Unit* u = list[i];
      if (!u) continue;
      Slot& s = g.slots[i];
      s.unit = u;
      s.transform = u->transform();
      s.transform->Watch(Transform::SpatialChanges, true);
      byTransform[s.transform].emplace_back(&g, i);
      s.parent = s.transform->parent();
      NoteAbove(s.transform);
      s.position = s.transform->position();
      g.Place(i);
    }
  }

  // Brings every slot whose transform (or a parent of it) changed up to date.
  void Drain() {
    Transform::TakeChanged(Transform::SpatialChanges, changed);
    for (Transform* root : changed) {
      if (!root) continue;
      walk.clear();
      walk.push_back(root);
      while (!walk.empty()) {
        Transform* t = walk.back();
        walk.pop_back();
        if (t->watched(Transform::SpatialChanges))
          if (auto* slots = byTransform.Find(t))
            for (auto& [g, i] : *slots) {
              g->Move(i);
              if (g->slots[i].parent != t->parent()) {  // moved to another parent
                g->slots[i].parent = t->parent();
                NoteAbove(t);
              }
            }
        const Transform** noted = above.Find(t);
        if (!noted) continue;
        if (*noted != t->parent()) {
          *noted = t->parent();
          NoteAbove(t);
        }
        for (Transform* child : t->children()) walk.push_back(child);
      }
    }
  }
};

namespace {
UnitGrid* g_current = nullptr;  // the engine's grid set, once made (one engine at a time)
}  // namespace

UnitGrid::UnitGrid() : _impl(std::make_unique<Impl>()) {
  Transform::Listen(Transform::SpatialChanges, true);
  g_current = this;
}

UnitGrid::~UnitGrid() {
  // Units let go of themselves as they are destroyed; what is left belongs to objects
  // already gone, whose transforms must not be reached.
  Transform::Listen(Transform::SpatialChanges, false);
  if (g_current == this) g_current = nullptr;
}

UnitGrid& UnitGrid::Get() { return g_current ? *g_current : engine::Engine::Get().Subsystem<UnitGrid>(); }

Unit* UnitGrid::Nearest(const UnitList& list, const glm::vec3& from) {
  if (list.empty()) return nullptr;
  _impl->Drain();
  Grid& g = _impl->GridOf(list);
  if (g.members != list) _impl->Rebuild(g, list);
  // A small army is quicker scanned than searched.
  int best = g.slots.size() <= kScanBelow ? g.Scan(from) : g.Search(from);
  return best >= 0 ? g.slots[best].unit : nullptr;
}

void UnitGrid::Forget(Unit* unit) {
  for (auto it = _impl->grids.begin(); it != _impl->grids.end();) {
    Grid& g = it->second;
    bool anyLeft = false;
    for (int i = 0; i < static_cast<int>(g.slots.size()); ++i) {
      if (g.slots[i].unit == unit) {
        g.Unplace(i);
        _impl->Release(g, i);
      }
      anyLeft = anyLeft || g.slots[i].unit;
    }
    // A grid whose members have all gone (its level unloaded with the team lists) goes
    // too; kept, every level would leave two behind. A later search of a list at that
    // address builds a fresh one.
    if (anyLeft) ++it;
    else {
      if (&it->second == _impl->lastGrid) _impl->lastList = nullptr, _impl->lastGrid = nullptr;
      it = _impl->grids.erase(it);
    }
  }
  if (_impl->grids.empty()) _impl->above.Clear();
}

size_t UnitGrid::GridCount() const { return _impl->grids.size(); }
