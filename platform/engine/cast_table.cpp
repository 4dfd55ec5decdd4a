#include "platform/engine/cast_table.h"

namespace engine {

void CastTable::Add(const std::type_info* type, std::ptrdiff_t offset) {
  if ((_count + 1) * 2 > _mask + 1 || !_slots) Grow();
  for (uint32_t i = Hash(type) & _mask;; i = (i + 1) & _mask) {
    Slot& s = _slots[i];
    if (s.type == type) { s.offset = offset; return; }
    if (!s.type) {
      s = {type, offset};
      ++_count;
      return;
    }
  }
}

void CastTable::Grow() {
  // Kept for the program's life (a global points at it): never freed, never reported.
  const uint32_t oldSize = _slots ? _mask + 1 : 0;
  const uint32_t size = oldSize ? oldSize * 2 : 16;
  Slot* old = _slots;
  _slots = new Slot[size]();
  _mask = size - 1;
  _count = 0;
  for (uint32_t i = 0; i < oldSize; ++i)
    if (old[i].type) Add(old[i].type, old[i].offset);
  delete[] old;
}

}  // namespace engine
