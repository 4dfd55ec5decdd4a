/*
 * Keeps a figure's parameters and turns them, frame by frame, into the presentation state a
 * renderer reads. The setters go through the creating Find, which makes a value on first use and
 * refuses a write of another type; the getters use the const Find, which creates nothing.
 * LateUpdate passes the frame's time to Advance, which refreshes the cached binding indices, reads
 * moving and dying as levels, and uses up the win and attack triggers as one-time events. Values
 * are only appended, so a stored index stays good for the animator's life.
 */
#include "platform/anim/animator.h"

#include <algorithm>

#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/engine/time.h"

namespace engine {

namespace {
const char* TypeName(AnimatorParameterType t) {
  switch (t) {
    case AnimatorParameterType::Bool: return "bool";
    case AnimatorParameterType::Trigger: return "trigger";
    case AnimatorParameterType::Float: return "float";
  }
  return "?";
}
}  // namespace

int Animator::StringToHash(std::string_view name) {
  // FNV-1a: stable across runs and builds, so ids can be kept in statics.
  uint32_t h = 2166136261u;
  for (char c : name) {
    // Going through uint8_t keeps a byte of 0x80 or more from being sign-extended where char is
    // signed, which would give another id for the same name.
    h ^= static_cast<uint8_t>(c);
    h *= 16777619u;
  }
  return static_cast<int>(h);
}

// Falls back to a static empty string, so the returned reference stays valid when the id has no
// name.
const std::string& Animator::NameOf(const Value& v) const {
  static const std::string none;
  auto it = _names.find(v.id);
  return it == _names.end() ? none : it->second;
}

// Linear search by id; with create, a missing id is appended with the caller's type. The first use
// therefore fixes the type, and a later call with another type logs a warning and gets null, which
// makes the setters skip their write. The pointer is for immediate use: a later creation can grow
// _moreValues and move its elements.
Animator::Value* Animator::Find(int id, AnimatorParameterType type, bool create, std::string_view name) {
  Value* found = nullptr;
  for (int i = 0; i < _count; ++i)
    if (At(i).id == id) {
      found = &At(i);
      break;
    }
  if (!found) {
    if (!create) return nullptr;
    Value v;
    v.id = id;
    v.type = type;
    if (_count < kInline) _values[_count] = v;
    else _moreValues.push_back(v);
    // _count still holds the new value's index here, so it may grow only after this line. With
    // four values made, the fifth has index 4 and is _moreValues[0].
    found = &At(_count);
    ++_count;
    // The leading '#' marks a placeholder, which the branch below replaces once a call brings the
    // real name.
    _names[id] = name.empty() ? "#" + std::to_string(id) : std::string(name);
  } else if (!name.empty()) {
    std::string& known = _names[id];
    if (known.empty() || known[0] == '#') known = std::string(name);  // first set by id, now we know its name
  }
  // Bools and triggers read alike; writing one kind through the other is a mistake.
  bool compatible = found->type == type;
  if (!compatible) {
    Debug::LogWarning("Animator on '" + (gameObject() ? Component::name() : std::string()) + "': parameter '" +
                      NameOf(*found) + "' is a " + TypeName(found->type) + ", not a " + TypeName(type));
    return nullptr;
  }
  return found;
}

const Animator::Value* Animator::Find(int id) const {
  for (int i = 0; i < _count; ++i)
    if (At(i).id == id) return &At(i);
  return nullptr;
}

std::map<int, AnimatorParameter> Animator::parameters() const {
  std::map<int, AnimatorParameter> out;
  for (int i = 0; i < _count; ++i) {
    const Value& v = At(i);
    out[v.id] = {NameOf(v), v.type, v.boolValue, v.floatValue};
  }
  return out;
}

void Animator::SetBool(std::string_view name, bool value) {
  if (auto* p = Find(StringToHash(name), AnimatorParameterType::Bool, true, name)) p->boolValue = value;
}
void Animator::SetBool(int id, bool value) {
  if (auto* p = Find(id, AnimatorParameterType::Bool, true)) p->boolValue = value;
}
bool Animator::GetBool(std::string_view name) const { return GetBool(StringToHash(name)); }
// Reads a set trigger as true without using it up, and gives false for a float or an unknown id.
bool Animator::GetBool(int id) const { return Bool(Find(id)); }
void Animator::SetTrigger(std::string_view name) {
  if (auto* p = Find(StringToHash(name), AnimatorParameterType::Trigger, true, name)) p->boolValue = true;
}
void Animator::SetTrigger(int id) {
  if (auto* p = Find(id, AnimatorParameterType::Trigger, true)) p->boolValue = true;
}
void Animator::ResetTrigger(std::string_view name) { ResetTrigger(StringToHash(name)); }
void Animator::ResetTrigger(int id) {
  // Passes create as false, so resetting a trigger that was never set does not bring it into
  // being.
  if (auto* p = Find(id, AnimatorParameterType::Trigger, false)) p->boolValue = false;
}
void Animator::SetFloat(std::string_view name, float value) {
  if (auto* p = Find(StringToHash(name), AnimatorParameterType::Float, true, name)) p->floatValue = value;
}
void Animator::SetFloat(int id, float value) {
  if (auto* p = Find(id, AnimatorParameterType::Float, true)) p->floatValue = value;
}
float Animator::GetFloat(std::string_view name) const { return GetFloat(StringToHash(name)); }
float Animator::GetFloat(int id) const {
  const auto* p = Find(id);
  return p && p->type == AnimatorParameterType::Float ? p->floatValue : 0.0f;
}
bool Animator::HasParameter(std::string_view name) const { return HasParameter(StringToHash(name)); }
bool Animator::HasParameter(int id) const { return Find(id) != nullptr; }

void Animator::Play(std::string_view stateName) {
  _presentation.state = std::string(stateName);
  _presentation.stateTime = 0.0f;
  _presentation.attacking = false;
  _presentation.attackProgress = 0.0f;
  _presentation.winning = false;
  _presentation.winTime = 0.0f;
}

// Clears the values but keeps the parameters, their types and their order, so the cached binding
// indices still hold.
void Animator::Rebind() {
  for (int i = 0; i < _count; ++i) {
    At(i).boolValue = false;
    At(i).floatValue = 0.0f;
  }
  _presentation = AnimationPresentation{};
}

bool Animator::Consume(Value* p) {
  if (!p || p->type != AnimatorParameterType::Trigger || !p->boolValue) return false;
  p->boolValue = false;
  return true;
}

void Animator::LookUpBinding() {
  // The order must match the Slot enum, since position i here fills _bound[i].
  const int ids[kSlots] = {binding.moving.id(), binding.dying.id(), binding.attack.id(), binding.win.id()};
  for (int i = 0; i < kSlots; ++i) {
    _bound[i] = -1;
    for (int j = 0; j < _count; ++j)
      if (At(j).id == ids[i]) {
        _bound[i] = j;
        break;
      }
  }
  _boundAt = _count;
  _boundRenames = ParameterName::Renames();
}

// The scaled dt drives every timer, so a speed of 0 freezes them while flags and triggers are
// still handled.
void Animator::Advance(float dt) {
  dt *= speed;
  auto& s = _presentation;
  s.stateTime += dt;
  ResolveBinding();
  bool dying = Bool(Bound(kDyingSlot));
  // Restarts the clock only on the change from alive to dying; it needs last frame's s.dying, so
  // it must come before the assignment below.
  if (dying && !s.dying) s.dieTime = 0.0f;
  s.dying = dying;
  if (s.dying) s.dieTime += dt;

  s.moving = Bool(Bound(kMovingSlot)) && !s.dying;
  if (s.moving) s.movePhase += dt;

  if (Consume(Bound(kWinSlot))) {
    s.winning = true;
    s.winTime = 0.0f;
  } else if (s.winning) {
    s.winTime += dt;
  }

  if (Consume(Bound(kAttackSlot))) {
    s.attacking = true;
    s.attackProgress = 0.0f;
  } else if (s.attacking) {
    // A dt of 0.1 with a duration of 0.4 adds 0.25. A duration of zero or less adds 1, ending the
    // swing on the first Advance after its start and avoiding the division.
    s.attackProgress += binding.attackDuration > 0 ? dt / binding.attackDuration : 1.0f;
    if (s.attackProgress >= 1.0f) {
      s.attacking = false;
      s.attackProgress = 0.0f;
    }
  }
}

void Animator::LateUpdate() { Advance(Time::deltaTime()); }

}  // namespace engine
