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

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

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
  std::string state = "Idle";  // the state last played
  float stateTime = 0.0f;      // seconds in that state
  bool moving = false;
  bool attacking = false;
  bool dying = false;
  bool winning = false;
  float movePhase = 0.0f;       // seconds spent moving, for a walk cycle
  float attackProgress = 0.0f;  // 0..1 through the current attack swing
  float dieTime = 0.0f;         // seconds since dying began
  float winTime = 0.0f;         // seconds since the win began
};

class Animator : public Behaviour {
 public:
  static int StringToHash(std::string_view name);

  // A parameter's name with its id, worked out when the name is set.
  class ParameterName {
   public:
    ParameterName(std::string_view name) : _name(name), _id(StringToHash(name)) {}
    ParameterName& operator=(std::string_view name) {
      _name = std::string(name);
      _id = StringToHash(name);
      return *this;
    }
    const std::string& str() const { return _name; }
    operator const std::string&() const { return _name; }
    int id() const { return _id; }
    bool operator==(std::string_view other) const { return _name == other; }

   private:
    std::string _name;
    int _id;
  };

  // Which parameters drive the presentation, and how long an attack swing lasts.
  struct Binding {
    ParameterName moving{"Moving"};
    ParameterName dying{"Die"};
    ParameterName attack{"Attacking"};
    ParameterName win{"Win"};
    float attackDuration = 0.4f;
  };
  Binding binding;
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
  const std::map<int, AnimatorParameter>& parameters() const { return _params; }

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
  AnimatorParameter* Find(int id, AnimatorParameterType type, bool create, std::string_view name = {});
  const AnimatorParameter* Find(int id) const;
  // The parameters the binding names, looked up again only when a name (its id) changes
  // or a parameter comes into being (map entries stay where they are).
  enum Slot { kMovingSlot, kDyingSlot, kAttackSlot, kWinSlot, kSlots };
  void ResolveBinding() {
    if (_boundAt == _paramsAdded && _bound[kMovingSlot].id == binding.moving.id() &&
        _bound[kDyingSlot].id == binding.dying.id() && _bound[kAttackSlot].id == binding.attack.id() &&
        _bound[kWinSlot].id == binding.win.id())
      return;
    LookUpBinding();
  }
  void LookUpBinding();
  static bool Bool(const AnimatorParameter* p) { return p && p->type != AnimatorParameterType::Float && p->boolValue; }
  static bool Consume(AnimatorParameter* p);

  std::map<int, AnimatorParameter> _params;
  uint64_t _paramsAdded = 0;  // grows with every parameter that comes into being
  struct Bound {
    int id = 0;
    AnimatorParameter* parameter = nullptr;
  };
  Bound _bound[kSlots];
  uint64_t _boundAt = UINT64_MAX;  // _paramsAdded when the parameters were looked up
  AnimationPresentation _presentation;
};

}  // namespace engine
