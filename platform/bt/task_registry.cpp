/*
 * Keeps two maps for the whole process, from task names and from variable kinds to what builds
 * them, filled with the runtime's own types when a call first reaches R(). A task entry has two
 * halves, a heap factory and an in-place form; CreateTask reads the one and Placement the other,
 * and both answer an unknown name with an empty result.
 */
#include "platform/bt/task_registry.h"

#include <map>

#include "platform/bt/composites.h"

namespace bt {

namespace {
struct TaskType {
  TaskRegistry::TaskFactory factory;
  TaskPlacement placement;
};

// Both halves come from the same T, so a task is of the same class whichever way it is built.
template <class T>
TaskType Kind() {
  return {[] { return std::make_unique<T>(); }, TaskPlacement::Of<T>()};
}

struct Registry {
  std::map<std::string, TaskType> tasks;
  std::map<std::string, TaskRegistry::VariableFactory> variables;

  Registry() {
    tasks["Sequence"] = Kind<Sequence>();
    tasks["Selector"] = Kind<Selector>();
    tasks["Parallel"] = Kind<Parallel>();
    tasks["Repeater"] = Kind<Repeater>();
    tasks["Inverter"] = Kind<Inverter>();
    tasks["HasReceivedEvent"] = Kind<HasReceivedEvent>();
    tasks["Wait"] = Kind<Wait>();
    variables["SharedBool"] = [] { return std::make_shared<SharedBool>(); };
    variables["SharedInt"] = [] { return std::make_shared<SharedInt>(); };
    variables["SharedFloat"] = [] { return std::make_shared<SharedFloat>(); };
    variables["SharedString"] = [] { return std::make_shared<SharedString>(); };
  }
};

// Built on first call, so code that registers types during static initialisation finds the maps
// ready.
Registry& R() {
  static Registry r;
  return r;
}
}  // namespace

// The empty placement matters when a name is replaced: it drops the old in-place form, which would
// otherwise still build the former class.
void TaskRegistry::RegisterTask(const std::string& name, TaskFactory factory) { R().tasks[name] = {std::move(factory), {}}; }

void TaskRegistry::RegisterTask(const std::string& name, TaskFactory factory, TaskPlacement placement) {
  R().tasks[name] = {std::move(factory), placement};
}

void TaskRegistry::RegisterVariable(const std::string& kind, VariableFactory factory) {
  R().variables[kind] = std::move(factory);
}

std::unique_ptr<Task> TaskRegistry::CreateTask(const std::string& name) {
  auto it = R().tasks.find(name);
  // An entry can hold an empty factory, and calling an empty std::function throws.
  return it == R().tasks.end() || !it->second.factory ? nullptr : it->second.factory();
}

TaskPlacement TaskRegistry::Placement(const std::string& name) {
  auto it = R().tasks.find(name);
  return it == R().tasks.end() || !it->second.placement.construct ? TaskPlacement{} : it->second.placement;
}

std::shared_ptr<SharedVariableBase> TaskRegistry::CreateVariable(const std::string& kind) {
  auto it = R().variables.find(kind);
  return it == R().variables.end() ? nullptr : it->second();
}

bool TaskRegistry::HasTask(const std::string& name) { return R().tasks.count(name) > 0; }

std::vector<std::string> TaskRegistry::TaskNames() {
  std::vector<std::string> out;
  for (auto& [n, f] : R().tasks) out.push_back(n);
  return out;
}

}  // namespace bt
