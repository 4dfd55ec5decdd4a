// The names tree assets use: task types ("Sequence", "Attack", ...) and shared variable
// kinds ("SharedFloat", "SharedUnit", ...). The runtime registers its own on first use;
// other layers register theirs once at start-up (registering a name again replaces it).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/bt/shared_variable.h"
#include "platform/bt/task.h"

namespace bt {

class TaskRegistry {
 public:
  using TaskFactory = std::function<std::unique_ptr<Task>()>;
  using VariableFactory = std::function<std::shared_ptr<SharedVariableBase>()>;

  static void RegisterTask(const std::string& name, TaskFactory factory);
  template <class T>
  static void RegisterTask(const std::string& name) {
    RegisterTask(name, [] { return std::make_unique<T>(); });
  }
  static void RegisterVariable(const std::string& kind, VariableFactory factory);
  template <class V>
  static void RegisterVariable(const std::string& kind) {
    RegisterVariable(kind, [] { return std::make_shared<V>(); });
  }

  // Nothing when the name is unknown.
  static std::unique_ptr<Task> CreateTask(const std::string& name);
  static std::shared_ptr<SharedVariableBase> CreateVariable(const std::string& kind);
  static bool HasTask(const std::string& name);
  static std::vector<std::string> TaskNames();
};

}  // namespace bt
