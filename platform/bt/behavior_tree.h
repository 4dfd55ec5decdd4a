// BehaviorTree: the runner component. It installs a tree asset (building its own task
// instances and shared variables), wakes the tasks when it is first enabled with a tree,
// ticks the root once per frame while enabled, and delivers named events (SendEvent).
// Disabling it aborts the running branch; enabling it again starts over from the root.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/bt/shared_variable.h"
#include "platform/bt/task.h"
#include "platform/bt/task_block.h"
#include "platform/bt/tree_asset.h"
#include "platform/engine/component.h"

namespace bt {

// Aligned to a cache line: the engine's frame walk reads the component's first two lines,
// and what a frame reads of this one follows in the second.
class alignas(64) BehaviorTree : public engine::Behaviour {
 public:
  // Starts over when the root has finished (else the tree stops with its result).
  bool restartWhenComplete = false;

  // Builds the tree from the asset. A broken asset (unknown task, bad parameter, missing
  // variable) is logged as an error and nothing is installed: false. Refused while the
  // runner's own tree is being ticked.
  bool SetBehavior(std::shared_ptr<const TreeAsset> asset);
  std::shared_ptr<const TreeAsset> ExternalBehavior() const { return _asset; }
  bool HasTree() const { return _root != nullptr; }

  // Result of the root's last tick (Inactive before the first one).
  TaskStatus ExecutionStatus() const { return _status; }
  Task* Root() const { return _root; }
  // The type name a task of the installed tree was built under ("" for any other task).
  const std::string& TaskTypeName(const Task* task) const { return _tasks ? _tasks->NameOf(task) : NoName(); }
  static const std::string& NoName() {
    static const std::string none;
    return none;
  }

  // ---- shared variables
  Variables& variables() { return _variables; }
  SharedVariableBase* GetVariable(const std::string& name) const { return _variables.Get(name); }
  template <class V>
  V* GetVariable(const std::string& name) const { return _variables.Get<V>(name); }

  // ---- events: delivered at once to every listener of the name
  void SendEvent(const std::string& name);
  int RegisterEvent(const std::string& name, std::function<void()> fn);
  void UnregisterEvent(int id);
  // For tasks of the installed tree; dropped when another tree is installed.
  void RegisterTaskEvent(const std::string& name, std::function<void()> fn);

  // Ticks the root once now (the frame loop does this in Update).
  void Tick();

  void OnEnable() override;
  void OnDisable() override;
  void Update() override { Tick(); }

 private:
  void StartTree();

  // What a frame's tick reads, together.
  Task* _root = nullptr;
  bool _awake = false;
  bool _stopped = false;
  // A task may disable the runner from inside a tick (a unit's victory does): the abort
  // then waits until the tick has unwound.
  bool _ticking = false;
  bool _abortAfterTick = false;
  TaskStatus _status = TaskStatus::Inactive;

  std::shared_ptr<const TreeAsset> _asset;
  std::unique_ptr<TaskBlock> _tasks;  // owns every task of the tree
  Variables _variables;

  struct Listener { int id; std::string name; std::function<void()> fn; };
  std::vector<Listener> _listeners;
  std::multimap<std::string, std::function<void()>> _taskListeners;
  int _nextListener = 1;
};

}  // namespace bt
