// Tweens: values animated over time on the frame loop (moves, rotations, scales, any
// value through a getter/setter, punches, paths, sequences, delayed calls), with eases,
// loops, delays, scaled or unscaled time and callbacks. A tween whose target object is
// destroyed ends silently. The default ease is OutQuad.
//
//   Tweens::Move(unit->transform(), cell, 0.25f)->SetEase(Ease::Linear).OnComplete([]{...});
//   Tweens::Kill(unit->transform());
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/engine/object.h"

namespace engine {

class Transform;

enum class Ease {
  Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc, InElastic, OutElastic, InOutElastic, InBack, OutBack, InOutBack,
  InBounce, OutBounce, InOutBounce
};
enum class LoopType { Restart, Yoyo, Incremental };

// Eased progress for t in [0, 1].
float EaseValue(Ease ease, float t);

class Tween : public std::enable_shared_from_this<Tween> {
 public:
  virtual ~Tween() = default;

  Tween& SetEase(Ease ease) { _ease = ease; return *this; }
  // loops: -1 repeats forever.
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart) { _loops = loops == 0 ? 1 : loops; _loopType = type; return *this; }
  Tween& SetDelay(float seconds) { _delay = seconds; return *this; }
  // true: runs on unscaled time, unaffected by a time scale of 0.
  Tween& SetUpdate(bool independentUpdate) { _unscaled = independentUpdate; return *this; }
  Tween& SetTarget(const Object* target);
  Tween& SetTargetKey(const void* key) { _targetKey = key; return *this; }
  Tween& SetId(std::string id) { _id = std::move(id); return *this; }
  Tween& SetAutoKill(bool autoKill) { _autoKill = autoKill; return *this; }
  Tween& OnStart(std::function<void()> fn) { _onStart = std::move(fn); return *this; }
  Tween& OnUpdate(std::function<void()> fn) { _onUpdate = std::move(fn); return *this; }
  Tween& OnStepComplete(std::function<void()> fn) { _onStepComplete = std::move(fn); return *this; }
  Tween& OnComplete(std::function<void()> fn) { _onComplete = std::move(fn); return *this; }
  Tween& OnKill(std::function<void()> fn) { _onKill = std::move(fn); return *this; }

  Tween& Pause() { _paused = true; return *this; }
  Tween& Play() { _paused = false; return *this; }
  // Back to the start (values re-read), playing.
  void Restart();
  // Jumps to the end (infinite loops: the end of the current loop) and completes.
  void Complete();
  void Kill(bool complete = false);

  bool IsActive() const { return !_killed; }
  bool IsPlaying() const { return !_killed && !_paused && !_complete; }
  bool IsComplete() const { return _complete; }
  float Duration(bool includeLoops = true) const;
  float Elapsed() const { return _elapsed; }
  const void* targetKey() const { return _targetKey; }
  const std::string& id() const { return _id; }

 protected:
  explicit Tween(float duration) : _duration(duration) {}
  // Read start values; called when the tween first starts (after its delay).
  virtual void Begin() {}
  // Show the state at eased progress p (0..1) of loop number `loop`.
  virtual void Apply(float p, int loop) = 0;
  virtual bool AppliesEase() const { return true; }

 protected:
  friend class TweenManager;
  friend class Sequence;
  friend class Tweens;
  friend void KillAllTweens();
  // Moves to time t (seconds since the end of the delay). Returns true when finished.
  bool GoTo(float t);
  bool Advance(float dt);
  bool TargetGone() const;

  float _duration;
  float _delay = 0;
  float _delayElapsed = 0;
  float _elapsed = 0;
  int _loops = 1;
  LoopType _loopType = LoopType::Restart;
  Ease _ease = Ease::OutQuad;
  bool _unscaled = false;
  bool _autoKill = true;
  bool _started = false;
  bool _complete = false;
  bool _killed = false;
  bool _paused = false;
  bool _inSequence = false;
  bool _hasTargetToken = false;
  int _completedLoops = 0;
  const void* _targetKey = nullptr;
  std::weak_ptr<const void> _targetToken;
  std::string _id;
  std::function<void()> _onStart, _onUpdate, _onStepComplete, _onComplete, _onKill;
};

using TweenPtr = std::shared_ptr<Tween>;

// A value tween through a getter and setter; T is float, double, int64, vec2, vec3, vec4.
template <class T>
class ValueTween : public Tween {
 public:
  ValueTween(std::function<T()> getter, std::function<void(const T&)> setter, T to, float duration)
      : Tween(duration), _getter(std::move(getter)), _setter(std::move(setter)), _to(to) {}
  ValueTween& From(T from) { _from = from; _hasFrom = true; return *this; }

 protected:
  void Begin() override {
    _start = _hasFrom ? _from : (_getter ? _getter() : T{});
    _change = Sub(_to, _start);
  }
  void Apply(float p, int loop) override;

 private:
  static T Sub(const T& a, const T& b);
  std::function<T()> _getter;
  std::function<void(const T&)> _setter;
  T _to{}, _from{}, _start{}, _change{};
  bool _hasFrom = false;
};

// Several tweens placed on one timeline.
class Sequence : public Tween {
 public:
  Sequence() : Tween(0) { SetEase(Ease::Linear); }
  Sequence& Append(const TweenPtr& t);
  Sequence& Join(const TweenPtr& t);  // starts with the previously appended tween
  Sequence& Insert(float at, const TweenPtr& t);
  Sequence& AppendInterval(float seconds);
  Sequence& AppendCallback(std::function<void()> fn);
  Sequence& InsertCallback(float at, std::function<void()> fn);

 protected:
  void Begin() override;
  void Apply(float p, int loop) override;

 private:
  struct Item { float at; TweenPtr tween; std::function<void()> callback; bool fired = false; };
  void Place(float at, const TweenPtr& t);
  std::vector<Item> _items;
  float _lastAppendStart = 0;
  float _lastTime = -1;
};

using SequencePtr = std::shared_ptr<Sequence>;

// Factories and control. Every factory starts the tween playing.
class Tweens {
 public:
  template <class T>
  static std::shared_ptr<ValueTween<T>> To(std::function<T()> getter, std::function<void(const T&)> setter, T to,
                                           float duration) {
    auto t = std::make_shared<ValueTween<T>>(std::move(getter), std::move(setter), to, duration);
    Add(t);
    return t;
  }
  // Animates a plain value from..to; the setter receives every step.
  static TweenPtr Float(float from, float to, float duration, std::function<void(float)> setter);
  static TweenPtr Int64(int64_t from, int64_t to, float duration, std::function<void(int64_t)> setter);

  static TweenPtr Move(Transform* t, const glm::vec3& to, float duration);
  static TweenPtr LocalMove(Transform* t, const glm::vec3& to, float duration);
  static TweenPtr MoveY(Transform* t, float to, float duration);
  static TweenPtr Scale(Transform* t, const glm::vec3& to, float duration);
  static TweenPtr Scale(Transform* t, float to, float duration);
  static TweenPtr Rotate(Transform* t, const glm::vec3& eulerDegrees, float duration);
  static TweenPtr LocalRotate(Transform* t, const glm::vec3& eulerDegrees, float duration);
  static TweenPtr PunchScale(Transform* t, const glm::vec3& punch, float duration, int vibrato = 10, float elasticity = 1);
  static TweenPtr PunchPosition(Transform* t, const glm::vec3& punch, float duration, int vibrato = 10, float elasticity = 1);
  static TweenPtr LocalPunchPosition(Transform* t, const glm::vec3& punch, float duration, int vibrato = 10, float elasticity = 1);
  // A linear path through the way points, starting from where the object is.
  static TweenPtr Path(Transform* t, const std::vector<glm::vec3>& wayPoints, float duration);

  static SequencePtr CreateSequence();
  // Runs fn after delay seconds; unscaled by default, like the platform's delayed call.
  static TweenPtr DelayedCall(float delay, std::function<void()> fn, bool ignoreTimeScale = true);

  // Kills every tween on the target (a Transform, a GameObject's tweens are on its
  // Transform, or any key given with SetTargetKey). Returns how many.
  static int Kill(const void* target, bool complete = false);
  static int KillById(const std::string& id, bool complete = false);
  static bool IsTweening(const void* target);
  static int ActiveCount();

  static void Add(const TweenPtr& t);
};

void UpdateTweens(float deltaTime, float unscaledDeltaTime);
void KillAllTweens();

}  // namespace engine
