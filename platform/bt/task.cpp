/*
 * Runs the life cycle of a single task and reads its plain parameters from JSON. `_running` marks
 * an open execution: Tick opens it with OnStart and closes it with OnEnd, and Abort closes it
 * early.
 */
#include "platform/bt/task.h"

#include "platform/bt/behavior_tree.h"
#include "platform/engine/game_object.h"

namespace bt {

const char* ToString(TaskStatus status) {
  switch (status) {
    case TaskStatus::Inactive: return "Inactive";
    case TaskStatus::Success: return "Success";
    case TaskStatus::Failure: return "Failure";
    case TaskStatus::Running: return "Running";
  }
  return "?";
}

TaskStatus Task::Tick() {
  if (!_running) {
    _running = true;
    OnStart();
  }
  TaskStatus status = OnUpdate();
  if (status == TaskStatus::Inactive) status = TaskStatus::Failure;
  _lastStatus = status;
  if (status != TaskStatus::Running) {
    // Cleared before OnEnd, so an Abort reached from that hook returns at once and OnEnd is not
    // run twice.
    _running = false;
    OnEnd();
  }
  return status;
}

void Task::Abort() {
  if (!_running) return;
  // Children end before their parent, so the parent's OnEnd sees them already stopped.
  for (Task* c : Children()) c->Abort();
  _running = false;
  OnEnd();
}

void Task::WakeRecursive() {
  OnAwake();
  for (Task* c : Children()) c->WakeRecursive();
}

const std::string& Task::TypeName() const { return _owner ? _owner->TaskTypeName(this) : BehaviorTree::NoName(); }

engine::GameObject* Task::gameObject() const { return _owner ? _owner->gameObject() : nullptr; }
engine::Transform* Task::transform() const { return _owner ? _owner->transform() : nullptr; }

template <class T>
void TaskParams::Plain(const char* key, T& field, const char* kind) {
  auto it = _node.find(key);
  if (it == _node.end()) return;
  bool fits = false;
  // The kind is checked first because get would convert silently, for example 2.5 to the integer
  // 2. Bool is tested before the integral case, which would also match it. A float field accepts a
  // whole number.
  if constexpr (std::is_same_v<T, bool>) fits = it->is_boolean();
  else if constexpr (std::is_same_v<T, std::string>) fits = it->is_string();
  else if constexpr (std::is_integral_v<T>) fits = it->is_number_integer();
  else fits = it->is_number();
  if (!fits) {
    Error(std::string("'") + key + "' must be " + kind);
    return;
  }
  field = it->get<T>();
}

void TaskParams::Float(const char* key, float& field) { Plain(key, field, "a number"); }
void TaskParams::Int(const char* key, int& field) { Plain(key, field, "an integer"); }
void TaskParams::Bool(const char* key, bool& field) { Plain(key, field, "true or false"); }
void TaskParams::String(const char* key, std::string& field) { Plain(key, field, "a text"); }

}  // namespace bt
