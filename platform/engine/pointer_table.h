// PointerTable: a hash table keyed by pointers, its entries in one array (open addressing,
// linear probing), for look-ups made on every move: one probe usually reads one cache
// line, where a node-based map reads its bucket, then its node. The physics world and
// the unit grid key what they know of a transform by its address with it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace engine {

template <class Key, class Value>
class PointerTable {
 public:
  // The entry's value, or null; valid until the next insertion.
  Value* Find(const Key* key) {
    if (_size == 0) return nullptr;
    for (size_t i = Home(key);; i = (i + 1) & _mask) {
      Slot& s = _slots[i];
      if (s.key == key) return &s.value;
      if (!s.key) return nullptr;
    }
  }
  const Value* Find(const Key* key) const { return const_cast<PointerTable*>(this)->Find(key); }

  // The entry's value, made from `value` when there was none; second: whether it was made.
  std::pair<Value*, bool> TryEmplace(const Key* key, Value value) {
    if ((_size + 1) * 2 > _slots.size()) Grow();
    for (size_t i = Home(key);; i = (i + 1) & _mask) {
      Slot& s = _slots[i];
      if (s.key == key) return {&s.value, false};
      if (!s.key) {
        s.key = key;
        s.value = std::move(value);
        ++_size;
        return {&s.value, true};
      }
    }
  }
  Value& operator[](const Key* key) { return *TryEmplace(key, Value{}).first; }

  void Erase(const Key* key) {
    if (_size == 0) return;
    size_t i = Home(key);
    while (_slots[i].key != key) {
      if (!_slots[i].key) return;
      i = (i + 1) & _mask;
    }
    // Entries after it in its run move back, so every one stays reachable from its home.
    for (size_t j = (i + 1) & _mask; _slots[j].key; j = (j + 1) & _mask) {
      size_t home = Home(_slots[j].key);
      bool between = i <= j ? (home > i && home <= j) : (home > i || home <= j);
      if (between) continue;  // its home lies after the hole: it stays
      _slots[i] = std::move(_slots[j]);
      i = j;
    }
    _slots[i] = Slot{};
    --_size;
  }

  void Clear() {
    _slots.clear();
    _mask = 0;
    _size = 0;
  }
  bool Empty() const { return _size == 0; }
  size_t Size() const { return _size; }

 private:
  struct Slot {
    const Key* key = nullptr;
    Value value{};
  };

  size_t Home(const Key* key) const {
    auto bits = reinterpret_cast<uintptr_t>(key);
    return static_cast<size_t>((bits >> 4) * 0x9e3779b97f4a7c15ull >> 20) & _mask;
  }

  void Grow() {
    std::vector<Slot> old = std::move(_slots);
    _slots.assign(old.empty() ? 16 : old.size() * 2, Slot{});
    _mask = _slots.size() - 1;
    _size = 0;
    for (Slot& s : old)
      if (s.key) TryEmplace(s.key, std::move(s.value));
  }

  std::vector<Slot> _slots;
  size_t _mask = 0;
  size_t _size = 0;
};

}  // namespace engine
