/*
 * Hands out memory for a tree's tasks and child lists by moving an offset through the newest
 * chunk, and opens another when a request does not fit. Place and ChildSlots both draw on Take, so
 * the order of calls is the order in memory. Chunks are plain bytes, so placed tasks are also
 * listed for the destructor to end by hand.
 */
#include "platform/bt/task_block.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "platform/bt/task.h"
#include "platform/bt/task_registry.h"

namespace bt {

namespace {
constexpr size_t kLine = 64;  // chunks start on a cache line
constexpr size_t kMinChunk = 256;

size_t RoundUp(size_t n, size_t align) { return (n + align - 1) / align * align; }
}  // namespace

TaskBlock::TaskBlock(size_t bytes) {
  if (bytes > 0) _chunks.push_back({std::make_unique<std::byte[]>(bytes + kLine), bytes + kLine});
}

TaskBlock::~TaskBlock() {
  // The chunks are members and go after this body, so the memory is still there while these
  // destructors run.
  for (Task* t : _placed) t->~Task();
  _heap.clear();
}

size_t TaskBlock::Footprint(const TaskPlacement& placement, size_t children) {
  // Leaves room for the worst padding: with a max_align_t of 16 and 8-byte pointers, size 40,
  // align 8 and 2 children give 48 + 8 + 16 + 8 = 80.
  return RoundUp(placement.size, alignof(std::max_align_t)) + placement.align + children * sizeof(Task*) + alignof(Task*);
}

void* TaskBlock::Take(size_t size, size_t align) {
  for (int attempt = 0; attempt < 2; ++attempt) {
    if (!_chunks.empty()) {
      Chunk& c = _chunks.back();
      // The first usable byte: line-aligned start of the chunk, then `align` within it.
      auto base = reinterpret_cast<uintptr_t>(c.bytes.get());
      uintptr_t start = RoundUp(base, kLine);
      // Rounds the address, not the offset: with 20 bytes used and an align of 8 the piece starts
      // at 24, and a size of 40 leaves _used at 64.
      uintptr_t at = RoundUp(start + _used, align);
      if (at + size <= base + c.size) {
        _used = at + size - start;
        return reinterpret_cast<void*>(at);
      }
    }
    size_t bytes = std::max(kMinChunk, size + align) + kLine;
    _chunks.push_back({std::make_unique<std::byte[]>(bytes), bytes});
    _used = 0;
  }
  return nullptr;  // not reached: a fresh chunk always has room
}

Task* TaskBlock::Place(const TaskPlacement& placement) {
  void* at = Take(placement.size, placement.align);
  Task* task = placement.construct(at);
  _placed.push_back(task);
  return task;
}

Task* TaskBlock::Adopt(std::unique_ptr<Task> task) {
  _heap.push_back(std::move(task));
  return _heap.back().get();
}

Task** TaskBlock::ChildSlots(size_t count) {
  if (count == 0) return nullptr;
  auto** slots = static_cast<Task**>(Take(count * sizeof(Task*), alignof(Task*)));
  std::fill(slots, slots + count, nullptr);
  return slots;
}

void TaskBlock::Name(const Task* task, std::string type) { _names.emplace_back(task, std::move(type)); }

const std::string& TaskBlock::NameOf(const Task* task) const {
  static const std::string none;
  for (auto& [t, name] : _names)
    if (t == task) return name;
  return none;
}

}  // namespace bt
