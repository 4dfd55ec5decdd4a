// Animator: named parameters (bools, triggers, floats) set by game code, by name or by
// the id from Animator::StringToHash, and a procedural presentation state that a renderer
// reads to pose a figure: moving, attacking, dying, winning, with times for simple
// procedural motion. Parameters come into being on first use. Triggers stay set until
// the presentation consumes them (after each frame's updates) or ResetTrigger.
//
//   static const int kMoving = Animator::StringToHash("Moving");
//   animator->SetBool(kMoving, true);
//   animator->SetTrigger("Attacking");
#pragma once

#include <atomic>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/component.h"

namespace engine {

enum class AnimatorParameterType { Bool, Trigger, Float };

struct AnimatorParameter {
  std::string name;
  AnimatorParameterType type = AnimatorParameterType::Bool;
  bool boolValue = false;  // bools and triggers
  float floatValue = 0.0f;
};

// What the figure shows now, for a renderer's procedural animation.
struct AnimationPresentation {
  float stateTime = 0.0f;  // seconds in the state last played
  bool moving = false;
  bool attacking = false;
  bool dying = false;
  bool winning = false;
  float movePhase = 0.0f;       // seconds spent moving, for a walk cycle
  float attackProgress = 0.0f;  // 0..1 through the current attack swing
  float dieTime = 0.0f;         // seconds since dying began
  float winTime = 0.0f;         // seconds since the win began
  std::string state = "Idle";   // the state last played
};

// Aligned to a cache line: the engine's frame walk reads the component's first two lines,
// and what a frame reads of this one follows in the second.
class alignas(64) Animator : public Behaviour {
 public:
  static int StringToHash(std::string_view name);

  // A parameter's name with its id, worked out when the name is set. Every assignment
  // is counted, so an animator sees a renamed binding without comparing the ids.
  class ParameterName {
   public:
    ParameterName(std::string_view name) : _name(name), _id(StringToHash(name)) {}
    ParameterName(const ParameterName&) = default;
    ParameterName& operator=(const ParameterName& other) {
      _name = other._name;
      _id = other._id;
      Renamed();
      return *this;
    }
    ParameterName& operator=(std::string_view name) {
      _name = std::string(name);
      _id = StringToHash(name);
      Renamed();
      return *this;
    }
    const std::string& str() const { return _name; }
    operator const std::string&() const { return _name; }
    int id() const { return _id; }
    bool operator==(std::string_view other) const { return _name == other; }
    // Grows with every assignment of any name.
    static uint64_t Renames() { return s_renames.load(std::memory_order_relaxed); }

   private:
    static void Renamed() { s_renames.fetch_add(1, std::memory_order_relaxed); }
    static inline std::atomic<uint64_t> s_renames{0};
    std::string _name;
    int _id;
  };

  // Which parameters drive the presentation, and how long an attack swing lasts.
  struct Binding {
    float attackDuration = 0.4f;  // first: read every frame of a swing, the names only when they change
    ParameterName moving{"Moving"};
    ParameterName dying{"Die"};
    ParameterName attack{"Attacking"};
    ParameterName win{"Win"};
  };
  // What a frame's Advance reads comes first (the binding's names are read only when they
  // change).
  float speed = 1.0f;

  void SetBool(std::string_view name, bool value);
  void SetBool(int id, bool value);
  bool GetBool(std::string_view name) const;
  bool GetBool(int id) const;
  void SetTrigger(std::string_view name);
  void SetTrigger(int id);
  void ResetTrigger(std::string_view name);
  void ResetTrigger(int id);
  void SetFloat(std::string_view name, float value);
  void SetFloat(int id, float value);
  float GetFloat(std::string_view name) const;
  float GetFloat(int id) const;
  bool HasParameter(std::string_view name) const;
  bool HasParameter(int id) const;
  // Every parameter by id, for inspection.
  std::map<int, AnimatorParameter> parameters() const;

  // Starts a state by name: its time restarts, and a running attack or win pose ends.
  void Play(std::string_view stateName);
  // Every parameter back to false/0 and the presentation to idle.
  void Rebind();

  const AnimationPresentation& presentation() const { return _presentation; }
  // Advances the presentation by dt seconds; the engine calls it after each frame's
  // updates with the frame's time.
  void Advance(float dt);

  void LateUpdate() override;

 private:
  // A parameter's value; its name is kept apart (_names), read only for messages.
  struct Value {
    int id = 0;
    AnimatorParameterType type = AnimatorParameterType::Bool;
    bool boolValue = false;
    float floatValue = 0.0f;
  };
  static constexpr int kInline = 4;  // a unit's figure has four

  Value* Find(int id, AnimatorParameterType type, bool create, std::string_view name = {});
  const Value* Find(int id) const;
  Value& At(int index) { return index < kInline ? _values[index] : _moreValues[index - kInline]; }
  const Value& At(int index) const { return index < kInline ? _values[index] : _moreValues[index - kInline]; }
  // The parameters the binding names, looked up again only when a name is assigned or a
  // parameter comes into being (a value keeps its place once made).
  enum Slot { kMovingSlot, kDyingSlot, kAttackSlot, kWinSlot, kSlots };
  void ResolveBinding() {
    if (_boundAt == _count && _boundRenames == ParameterName::Renames()) return;
    LookUpBinding();
  }
  void LookUpBinding();
  Value* Bound(Slot slot) { return _bound[slot] < 0 ? nullptr : &At(_bound[slot]); }
  static bool Bool(const Value* p) { return p && p->type != AnimatorParameterType::Float && p->boolValue; }
  static bool Consume(Value* p);
  const std::string& NameOf(const Value& v) const;

  // ---- read by every Advance
  int _count = 0;        // parameters made
  int _boundAt = -1;     // _count when the binding was looked up
  int _bound[kSlots] = {-1, -1, -1, -1};  // index of each bound parameter, -1 none
  uint64_t _boundRenames = 0;  // ParameterName::Renames() then
  Value _values[kInline];
  AnimationPresentation _presentation;

 public:
  Binding binding;

 private:
  std::vector<Value> _moreValues;  // past the inline ones
  std::map<int, std::string> _names;
};

}  // namespace engine
