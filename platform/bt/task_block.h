// TaskBlock: the memory one installed tree's tasks live in. The builder places the tasks
// one after another in the order a tick visits them (a task, its list of children, then
// each child's subtree), so ticking a tree reads a few neighbouring cache lines instead of
// a dozen scattered allocations. Tasks of types that only have a factory live on the heap
// and are owned here all the same. Tasks built in place are destroyed in the order they were
// made, then those made on the heap in theirs.
#pragma once

#include <cstddef>
#include <utility>
#include <memory>
#include <string>
#include <vector>

namespace bt {

class Task;
struct TaskPlacement;

class TaskBlock {
 public:
  // `bytes` is what the builder expects to need; more is taken in further chunks.
  explicit TaskBlock(size_t bytes);
  ~TaskBlock();
  TaskBlock(const TaskBlock&) = delete;
  TaskBlock& operator=(const TaskBlock&) = delete;

  // Builds a task in place (or adopts one made on the heap); owned by the block.
  Task* Place(const TaskPlacement& placement);
  Task* Adopt(std::unique_ptr<Task> task);
  // Room for `count` child pointers, null-filled.
  Task** ChildSlots(size_t count);
  // The type name a task was built under (kept apart from the tasks: only inspection reads it).
  void Name(const Task* task, std::string type);
  const std::string& NameOf(const Task* task) const;

  // The bytes a tree of these placements takes at most (the builder's first estimate).
  static size_t Footprint(const TaskPlacement& placement, size_t children);

 private:
  void* Take(size_t size, size_t align);

  struct Chunk {
    std::unique_ptr<std::byte[]> bytes;
    size_t size = 0;
  };
  std::vector<Chunk> _chunks;
  size_t _used = 0;  // bytes taken from the last chunk
  std::vector<Task*> _placed;  // in the order made
  std::vector<std::unique_ptr<Task>> _heap;
  std::vector<std::pair<const Task*, std::string>> _names;
};

}  // namespace bt
