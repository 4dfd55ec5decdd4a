#include "platform/bt/task_registry.h"

#include <map>

#include "platform/bt/composites.h"

namespace bt {

namespace {
struct Registry {
  std::map<std::string, TaskRegistry::TaskFactory> tasks;
  std::map<std::string, TaskRegistry::VariableFactory> variables;

  Registry() {
    tasks["Sequence"] = [] { return std::make_unique<Sequence>(); };
    tasks["Selector"] = [] { return std::make_unique<Selector>(); };
    tasks["Parallel"] = [] { return std::make_unique<Parallel>(); };
    tasks["Repeater"] = [] { return std::make_unique<Repeater>(); };
    tasks["Inverter"] = [] { return std::make_unique<Inverter>(); };
    tasks["HasReceivedEvent"] = [] { return std::make_unique<HasReceivedEvent>(); };
    tasks["Wait"] = [] { return std::make_unique<Wait>(); };
    variables["SharedBool"] = [] { return std::make_shared<SharedBool>(); };
    variables["SharedInt"] = [] { return std::make_shared<SharedInt>(); };
    variables["SharedFloat"] = [] { return std::make_shared<SharedFloat>(); };
    variables["SharedString"] = [] { return std::make_shared<SharedString>(); };
  }
};

Registry& R() {
  static Registry r;
  return r;
}
}  // namespace

void TaskRegistry::RegisterTask(const std::string& name, TaskFactory factory) { R().tasks[name] = std::move(factory); }

void TaskRegistry::RegisterVariable(const std::string& kind, VariableFactory factory) {
  R().variables[kind] = std::move(factory);
}

std::unique_ptr<Task> TaskRegistry::CreateTask(const std::string& name) {
  auto it = R().tasks.find(name);
  return it == R().tasks.end() ? nullptr : it->second();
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
