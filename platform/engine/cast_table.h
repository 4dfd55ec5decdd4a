// Remembered casts of components to a wanted class, for the look-ups a frame makes many
// times (GetComponent<T> and friends): dynamic_cast compares class names when a cast
// fails, so each dynamic class is cast once and its answer (no, or the offset) kept.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>

namespace engine {

// One wanted class's answers, keyed by the address of the dynamic class's type_info. A
// class seen through two modules (the window module) may have two type_info objects: each
// gets its own entry, both found by dynamic_cast itself. Main thread only, like the rest
// of the engine; the tables live as long as the program (no module holding a class that
// was cast is ever unloaded).
class CastTable {
 public:
  static constexpr std::ptrdiff_t kNoCast = PTRDIFF_MIN;

  // True with the offset (or kNoCast) when this dynamic class was met before.
  bool Find(const std::type_info* type, std::ptrdiff_t& offset) const {
    if (!_slots) return false;
    for (uint32_t i = Hash(type) & _mask;; i = (i + 1) & _mask) {
      const Slot& s = _slots[i];
      if (s.type == type) { offset = s.offset; return true; }
      if (!s.type) return false;
    }
  }
  void Add(const std::type_info* type, std::ptrdiff_t offset);
  int size() const { return static_cast<int>(_count); }

 private:
  struct Slot {
    const std::type_info* type;
    std::ptrdiff_t offset;
  };
  static uint32_t Hash(const std::type_info* type) {
    auto bits = reinterpret_cast<uintptr_t>(type);
    return static_cast<uint32_t>((bits >> 3) * 0x9E3779B97F4A7C15ull >> 32);
  }
  void Grow();

  Slot* _slots = nullptr;
  uint32_t _mask = 0;
  uint32_t _count = 0;
};

// The table of one wanted class cast from one static class (the offset to add depends on
// both): constant-initialised, so reading it needs no guard.
template <class T, class From>
inline CastTable g_castTable;

// dynamic_cast<T*>(p) for a complete object p (a component in its object's list), with the
// answer for p's dynamic class remembered.
template <class T, class From>
T* CachedCast(From* p) {
  if constexpr (std::is_base_of_v<T, From>) {
    return p;  // an upcast needs no look-up
  } else {
    if (!p) return nullptr;
    const std::type_info* type = &typeid(*p);
    std::ptrdiff_t offset;
    CastTable& table = g_castTable<T, std::remove_cv_t<From>>;
    if (!table.Find(type, offset)) {
      T* t = dynamic_cast<T*>(p);
      offset = t ? reinterpret_cast<const char*>(t) - reinterpret_cast<const char*>(p) : CastTable::kNoCast;
      table.Add(type, offset);
      return t;
    }
    if (offset == CastTable::kNoCast) return nullptr;
    return reinterpret_cast<T*>(const_cast<char*>(reinterpret_cast<const char*>(p)) + offset);
  }
}

}  // namespace engine
