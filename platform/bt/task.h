// Tasks: the nodes of a behaviour tree. Leaves are actions or conditionals; each task is
// woken once when its tree starts (OnAwake), begins an execution (OnStart), is ticked
// (OnUpdate -> Success, Failure or Running) and ends (OnEnd, also when aborted).
// Bind() reads a task's parameters from its tree asset node through TaskParams.
// A tree's tasks live in its TaskBlock; what a tick reads sits at the front of each task.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/bt/shared_variable.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace bt {

class BehaviorTree;

enum class TaskStatus : uint8_t { Inactive, Success, Failure, Running };
const char* ToString(TaskStatus status);

class TaskParams;

class Task {
 public:
  virtual ~Task() = default;

  // ---- hooks for task authors
  virtual void OnAwake() {}
  virtual void OnStart() {}
  virtual TaskStatus OnUpdate() { return TaskStatus::Success; }
  virtual void OnEnd() {}
  // Declares the task's parameters (fields and shared variables).
  virtual void Bind(TaskParams& /*params*/) {}

  // ---- driven by the runtime and by composites
  // One tick: OnStart when an execution begins, OnUpdate, OnEnd when it finishes.
  TaskStatus Tick();
  // Ends a running execution (and its running children) without a result.
  void Abort();
  bool IsRunning() const { return _running; }
  TaskStatus LastStatus() const { return _lastStatus; }

  // Children (composites and decorators only).
  virtual int MinChildren() const { return 0; }
  virtual int MaxChildren() const { return 0; }
  // The tree's builder sets them; they live in the tree's task block.
  std::span<Task* const> Children() const { return {_children, _childCount}; }
  size_t ChildCount() const { return _childCount; }
  Task* Child(size_t i) const { return _children[i]; }

  BehaviorTree* Owner() const { return _owner; }
  engine::GameObject* gameObject() const;
  engine::Transform* transform() const;
  const std::string& TypeName() const;

 private:
  friend class TreeBuilder;
  friend class BehaviorTree;
  void WakeRecursive();
  Task* const* _children = nullptr;
  BehaviorTree* _owner = nullptr;
  uint32_t _childCount = 0;
  bool _running = false;
  TaskStatus _lastStatus = TaskStatus::Inactive;
};

// The two leaf kinds; game tasks derive from them.
class Action : public Task {};
class Conditional : public Task {};

// Reads one task node's parameters while the tree is built; every problem is collected
// as an error text so a broken asset is reported as a whole and never half-installed.
class TaskParams {
 public:
  TaskParams(const nlohmann::json& node, Variables& variables, std::string label)
      : _node(node), _variables(variables), _label(std::move(label)) {}

  // Optional plain fields: left as they are when the key is absent.
  void Float(const char* key, float& field);
  void Int(const char* key, int& field);
  void Bool(const char* key, bool& field);
  void String(const char* key, std::string& field);

  // A required shared field: the parameter names a variable of the tree of kind V.
  template <class V>
  void Shared(const char* key, V*& field) {
    auto it = _node.find(key);
    if (it == _node.end() || !it->is_string()) {
      Error(std::string("needs the shared variable name '") + key + "'");
      return;
    }
    auto* base = _variables.Get(it->get<std::string>());
    if (!base) {
      Error(std::string("names no variable '") + it->get<std::string>() + "' for '" + key + "'");
      return;
    }
    field = dynamic_cast<V*>(base);
    if (!field) Error(std::string("variable '") + it->get<std::string>() + "' has the wrong kind for '" + key + "'");
  }

  const std::vector<std::string>& Errors() const { return _errors; }

 private:
  void Error(const std::string& text) { _errors.push_back(_label + ": " + text); }
  template <class T>
  void Plain(const char* key, T& field, const char* kind);

  const nlohmann::json& _node;
  Variables& _variables;
  std::string _label;
  std::vector<std::string> _errors;
};

}  // namespace bt
