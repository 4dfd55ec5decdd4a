// The names tree assets use: task types ("Sequence", "Attack", ...) and shared variable
// kinds ("SharedFloat", "SharedUnit", ...). The runtime registers its own on first use;
// other layers register theirs once at start-up (registering a name again replaces it).
// A type registered by class can also be built in place, inside a tree's task block.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "platform/bt/shared_variable.h"
#include "platform/bt/task.h"

namespace bt {

// How to build one task type inside memory a tree provides.
struct TaskPlacement {
  size_t size = 0;  // 0: the type has only a factory and is made on the heap
  size_t align = alignof(std::max_align_t);
  Task* (*construct)(void* at) = nullptr;

  template <class T>
  static TaskPlacement Of() {
    return {sizeof(T), alignof(T), [](void* at) -> Task* { return ::new (at) T(); }};
  }
};

class TaskRegistry {
 public:
  using TaskFactory = std::function<std::unique_ptr<Task>()>;
  using VariableFactory = std::function<std::shared_ptr<SharedVariableBase>()>;

  static void RegisterTask(const std::string& name, TaskFactory factory);
  template <class T>
  static void RegisterTask(const std::string& name) {
    RegisterTask(name, [] { return std::make_unique<T>(); }, TaskPlacement::Of<T>());
  }
  static void RegisterVariable(const std::string& kind, VariableFactory factory);
  template <class V>
  static void RegisterVariable(const std::string& kind) {
    RegisterVariable(kind, [] { return std::make_shared<V>(); });
  }

  // Nothing when the name is unknown.
  static std::unique_ptr<Task> CreateTask(const std::string& name);
  // The in-place form of a type; a zero size when it has none (or the name is unknown).
  static TaskPlacement Placement(const std::string& name);
  static std::shared_ptr<SharedVariableBase> CreateVariable(const std::string& kind);
  static bool HasTask(const std::string& name);
  static std::vector<std::string> TaskNames();

 private:
  static void RegisterTask(const std::string& name, TaskFactory factory, TaskPlacement placement);
};

}  // namespace bt
