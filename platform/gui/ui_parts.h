// UiParts: what the UI reads of an object's components (its first Canvas, RectTransform
// and RectMask2D, its CanvasGroups and Graphics in order), sorted out once per list of
// components and kept while that list stays the same, so walking a canvas every frame
// (drawing, pointer hit tests, rectangles) costs no type look-ups, and while no object or
// component came or went anywhere, not even a compare of the list. One per engine.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace engine {

class Canvas;
class CanvasGroup;
class Component;
class GameObject;
class Graphic;
class RectMask2D;
class RectTransform;

struct UiPartsOfObject {
  Canvas* canvas = nullptr;
  RectTransform* rect = nullptr;
  RectMask2D* mask = nullptr;
  std::vector<CanvasGroup*> groups;
  std::vector<Graphic*> graphics;

  // The object and component list these were read from (pointers and instance ids, so an
  // address taken over by a new object or component is not mistaken for the old one; 0 for
  // a component marked for destruction).
  unsigned long objectId = 0;
  std::vector<const Component*> components;
  std::vector<unsigned long> componentIds;
  // The engine's search version (Engine::SearchVersion) when the list was last found the
  // same: every change to a component list (a component added, marked for destruction or
  // destroyed, an object made or destroyed, the dead ones freed at the frame's end) moves
  // it, so while it stays there is nothing to compare.
  uint64_t checkedAt = 0;
  uint32_t lastUsed = 0;
};

class UiParts {
 public:
  // The running engine's.
  static UiParts& Get();

  // The parts of a live object. The reference stays valid during a walk (see Walk) and
  // otherwise until the next call: outside walks, a call may forget the objects nobody
  // asked about since the last time it did (destroyed ones among them).
  const UiPartsOfObject& Of(const GameObject* go);

  // Held while a walk keeps references from Of.
  class Walk {
   public:
    explicit Walk(UiParts& parts) : _parts(parts) { ++_parts._walks; }
    ~Walk() { --_parts._walks; }
    Walk(const Walk&) = delete;
    Walk& operator=(const Walk&) = delete;

   private:
    UiParts& _parts;
  };

  size_t size() const { return _byObject.size(); }

 private:
  void Sweep();

  std::unordered_map<const GameObject*, UiPartsOfObject> _byObject;
  // A direct-mapped cache in front of the map (its buckets cost a division a look-up);
  // emptied whenever the map forgets anything.
  struct Recent {
    const GameObject* object = nullptr;
    UiPartsOfObject* parts = nullptr;
  };
  static constexpr size_t kRecent = 4096;
  std::vector<Recent> _recent = std::vector<Recent>(kRecent);
  uint32_t _clock = 1;
  size_t _sweepAt = 4096;
  int _walks = 0;
};

}  // namespace engine
