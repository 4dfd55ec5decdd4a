/*
 * Turns a JSON tree asset into live tasks and runs them for one component. SetBehavior builds
 * variables and tasks aside through TreeBuilder, and swaps them in only if no error was collected;
 * until then the installed tree is untouched. StartTree wakes the tasks once per installed tree,
 * after which Tick drives the root and keeps its status. Flags shared by Tick, OnDisable and
 * SetBehavior keep the tree from being aborted or replaced while its own tasks are on the call
 * stack. Events reach the tasks' listeners first, then the outside ones.
 */
#include "platform/bt/behavior_tree.h"

#include <utility>

#include "platform/bt/task_registry.h"
#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"

namespace bt {

// Builds task instances from an asset's JSON, collecting every problem.
class TreeBuilder {
 public:
  TreeBuilder(BehaviorTree* owner, Variables& variables) : _owner(owner), _variables(variables) {}

  bool BuildVariables(const nlohmann::json& list) {
    if (list.is_null()) return true;
    if (!list.is_array()) {
      errors.push_back("'variables' must be a list");
      return false;
    }
    for (auto& v : list) {
      if (!v.is_object() || !v.contains("name") || !v["name"].is_string() || !v.contains("type") ||
          !v["type"].is_string()) {
        // A bad entry is skipped rather than ending the loop, so one attempt reports the problems
        // of the whole list.
        errors.push_back("a variable needs a text 'name' and 'type'");
        continue;
      }
      auto var = TaskRegistry::CreateVariable(v["type"].get<std::string>());
      if (!var) {
        errors.push_back("unknown variable type '" + v["type"].get<std::string>() + "'");
        continue;
      }
      var->SetName(v["name"].get<std::string>());
      if (v.contains("value") && !var->LoadValue(v["value"]))
        errors.push_back("variable '" + var->Name() + "' cannot take the value " + v["value"].dump());
      // A variable whose value did not fit is still added, so tasks naming it do not raise a
      // second, misleading error; the first one already blocks the install.
      _variables.Add(std::move(var));
    }
    return errors.empty();
  }

  // The bytes the tasks under `node` will take in the block (a little more, never less,
  // for a well-formed node; a broken one only costs a further chunk).
  static size_t Footprint(const nlohmann::json& node) {
    // Malformed nodes count as 0 here without a message; BuildTask reports them when it reaches
    // them.
    if (!node.is_object()) return 0;
    auto type = node.find("task");
    if (type == node.end() || !type->is_string()) return 0;
    auto children = node.find("children");
    const size_t n = children != node.end() && children->is_array() ? children->size() : 0;
    size_t bytes = TaskBlock::Footprint(TaskRegistry::Placement(type->get<std::string>()), n);
    if (n > 0)
      for (auto& c : *children) bytes += Footprint(c);
    return bytes;
  }

  // Builds the task of `node` and its subtree into `block`: the task, its child list,
  // then each child's subtree in order.
  Task* BuildTask(TaskBlock& block, const nlohmann::json& node, const std::string& path) {
    if (!node.is_object() || !node.contains("task") || !node["task"].is_string()) {
      errors.push_back(path + ": a task node needs a text 'task'");
      return nullptr;
    }
    std::string type = node["task"].get<std::string>();
    std::string label = path + "/" + type;
    Task* task = nullptr;
    TaskPlacement placement = TaskRegistry::Placement(type);
    // Types with a placement are constructed inside the block; the others are created on their own
    // and handed to the block.
    if (placement.construct) task = block.Place(placement);
    else if (auto made = TaskRegistry::CreateTask(type)) task = block.Adopt(std::move(made));
    if (!task) {
      errors.push_back(label + ": unknown task type");
      return nullptr;
    }
    task->_owner = _owner;
    // `type` is moved away here, which is why the label and the task were made from it first.
    block.Name(task, std::move(type));
    TaskParams params(node, _variables, label);
    task->Bind(params);
    // Parameter errors do not stop the build: the children are still visited, so their errors are
    // reported in the same pass.
    for (auto& e : params.Errors()) errors.push_back(e);

    const nlohmann::json empty = nlohmann::json::array();
    const nlohmann::json& children = node.contains("children") ? node["children"] : empty;
    if (!children.is_array()) {
      errors.push_back(label + ": 'children' must be a list");
      return nullptr;
    }
    int n = static_cast<int>(children.size());
    if (n < task->MinChildren() || n > task->MaxChildren()) {
      // The limits come from the task: a composite without children reads "takes 1 or more
      // children, has 0", a decorator with two "takes 1 children, has 2".
      errors.push_back(label + ": takes " + std::to_string(task->MinChildren()) + (task->MaxChildren() > task->MinChildren() ? " or more" : "") +
                       " children, has " + std::to_string(n));
      return nullptr;
    }
    Task** slots = block.ChildSlots(static_cast<size_t>(n));
    task->_children = slots;
    task->_childCount = static_cast<uint32_t>(n);
    // A child that fails leaves a null slot, but also an error, so SetBehavior drops the tree
    // before anything walks it. Labels grow with depth, as in "root/Sequence[1]/Wait".
    for (int i = 0; i < n; ++i) slots[i] = BuildTask(block, children[i], label + "[" + std::to_string(i) + "]");
    return task;
  }

  std::vector<std::string> errors;

 private:
  BehaviorTree* _owner;
  Variables& _variables;
};

bool BehaviorTree::SetBehavior(std::shared_ptr<const TreeAsset> asset) {
  if (!asset) {
    engine::Debug::LogError("BehaviorTree on " + name() + ": no tree asset to install");
    return false;
  }
  // Installing destroys the old tasks, and during a tick one of them is still executing.
  if (_ticking) {
    engine::Debug::LogError("BehaviorTree on " + name() + ": cannot install '" + asset->name + "' from inside its own tick");
    return false;
  }
  Variables variables;
  TreeBuilder builder(this, variables);
  std::unique_ptr<TaskBlock> block;
  Task* root = nullptr;
  // Listeners of the new tree's tasks are registered on wake-up, so old ones can go now.
  if (!asset->json.is_object()) {
    builder.errors.push_back("the asset is not a JSON object");
  } else {
    builder.BuildVariables(asset->json.contains("variables") ? asset->json["variables"] : nlohmann::json());
    if (!asset->json.contains("root")) builder.errors.push_back("no 'root' task");
    else {
      const nlohmann::json& rootNode = asset->json["root"];
      block = std::make_unique<TaskBlock>(TreeBuilder::Footprint(rootNode));
      root = builder.BuildTask(*block, rootNode, "root");
    }
  }
  if (!builder.errors.empty() || !root) {
    for (auto& e : builder.errors)
      engine::Debug::LogError("Behavior tree '" + asset->name + "' on " + name() + ": " + e);
    return false;
  }
  // Running tasks get their OnEnd while their variables and listeners still exist.
  if (_root) _root->Abort();
  // These callbacks can capture a raw pointer to their task, as HasReceivedEvent does, so they
  // must go before the old tasks are destroyed.
  _taskListeners.clear();
  _asset = std::move(asset);
  // The old tasks go before the old variables, and never while the root still names one.
  std::unique_ptr<TaskBlock> old = std::exchange(_tasks, std::move(block));
  _root = root;
  old.reset();
  // Tasks hold raw pointers to variables from Bind. They survive this move because the map owns
  // each variable through a shared_ptr, so the objects stay at their addresses.
  _variables = std::move(variables);
  _awake = false;
  _stopped = false;
  _status = TaskStatus::Inactive;
  // On a disabled runner the tree stays asleep until OnEnable starts it.
  if (isActiveAndEnabled()) StartTree();
  return true;
}

void BehaviorTree::StartTree() {
  if (!_root) return;
  if (!_awake) {
    _awake = true;
    _root->WakeRecursive();
  }
  // Cleared on every start, so disabling and enabling a finished tree runs it again.
  _stopped = false;
}

void BehaviorTree::OnEnable() { StartTree(); }

void BehaviorTree::OnDisable() {
  if (!_root) return;
  // Aborting now would call OnEnd on tasks whose OnUpdate has not returned; Tick does it after the
  // root is back.
  if (_ticking) _abortAfterTick = true;
  else _root->Abort();
}

void BehaviorTree::Tick() {
  // The `_ticking` test makes a Tick called from inside a task do nothing.
  if (!_root || !_awake || _stopped || _ticking) return;
  _ticking = true;
  _status = _root->Tick();
  _ticking = false;
  if (_abortAfterTick) {
    _abortAfterTick = false;
    _root->Abort();
  }
  // With restartWhenComplete the next Tick simply begins a new execution of the root; otherwise
  // ticks are ignored until a new start or install.
  if (_status != TaskStatus::Running && !restartWhenComplete) _stopped = true;
}

void BehaviorTree::SendEvent(const std::string& eventName) {
  auto range = _taskListeners.equal_range(eventName);
  for (auto it = range.first; it != range.second; ++it) it->second();
  // Copy: a listener may unregister itself.
  auto listeners = _listeners;
  // Listeners added or removed during delivery take effect from the next event, since this loop
  // walks the copy.
  for (auto& l : listeners)
    if (l.name == eventName && l.fn) l.fn();
}

int BehaviorTree::RegisterEvent(const std::string& eventName, std::function<void()> fn) {
  int id = _nextListener++;
  _listeners.push_back({id, eventName, std::move(fn)});
  return id;
}

void BehaviorTree::UnregisterEvent(int id) {
  std::erase_if(_listeners, [id](const Listener& l) { return l.id == id; });
}

void BehaviorTree::RegisterTaskEvent(const std::string& eventName, std::function<void()> fn) {
  _taskListeners.emplace(eventName, std::move(fn));
}

}  // namespace bt
