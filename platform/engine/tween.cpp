/*
 * Animates values over time: one manager holds the running tweens, and UpdateTweens steps them
 * with scaled or unscaled time. A step goes from Advance, which uses up the delay, to GoTo, which
 * turns elapsed time into a loop and a progress from 0 to 1, eases it, calls the type's Apply and
 * then the callbacks. Killing only marks a tween; the manager drops it after its walk. A Sequence
 * is itself a tween whose Apply calls GoTo on its children, which it takes out of the manager's
 * list.
 */
#include "platform/engine/tween.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <tweeny/easing.h>

#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"

namespace engine {

// ---------------------------------------------------------------- eases

float EaseValue(Ease ease, float t) {
  using E = tweeny::easing;
  t = std::clamp(t, 0.0f, 1.0f);
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return E::sinusoidalIn.run(t, 0.0f, 1.0f);
    case Ease::OutSine: return E::sinusoidalOut.run(t, 0.0f, 1.0f);
    case Ease::InOutSine: return E::sinusoidalInOut.run(t, 0.0f, 1.0f);
    case Ease::InQuad: return E::quadraticIn.run(t, 0.0f, 1.0f);
    case Ease::OutQuad: return E::quadraticOut.run(t, 0.0f, 1.0f);
    case Ease::InOutQuad: return E::quadraticInOut.run(t, 0.0f, 1.0f);
    case Ease::InCubic: return E::cubicIn.run(t, 0.0f, 1.0f);
    case Ease::OutCubic: return E::cubicOut.run(t, 0.0f, 1.0f);
    case Ease::InOutCubic: return E::cubicInOut.run(t, 0.0f, 1.0f);
    case Ease::InQuart: return E::quarticIn.run(t, 0.0f, 1.0f);
    case Ease::OutQuart: return E::quarticOut.run(t, 0.0f, 1.0f);
    case Ease::InOutQuart: return E::quarticInOut.run(t, 0.0f, 1.0f);
    case Ease::InQuint: return E::quinticIn.run(t, 0.0f, 1.0f);
    case Ease::OutQuint: return E::quinticOut.run(t, 0.0f, 1.0f);
    case Ease::InOutQuint: return E::quinticInOut.run(t, 0.0f, 1.0f);
    // An exponential is still about 0.001 (2 to the power of -10) off at its flat end, so those
    // ends are pinned.
    case Ease::InExpo: return t <= 0 ? 0 : E::exponentialIn.run(t, 0.0f, 1.0f);
    case Ease::OutExpo: return t >= 1 ? 1 : E::exponentialOut.run(t, 0.0f, 1.0f);
    case Ease::InOutExpo: return t <= 0 ? 0 : t >= 1 ? 1 : E::exponentialInOut.run(t, 0.0f, 1.0f);
    case Ease::InCirc: return E::circularIn.run(t, 0.0f, 1.0f);
    case Ease::OutCirc: return E::circularOut.run(t, 0.0f, 1.0f);
    case Ease::InOutCirc: return E::circularInOut.run(t, 0.0f, 1.0f);
    case Ease::InElastic: return E::elasticIn.run(t, 0.0f, 1.0f);
    case Ease::OutElastic: return E::elasticOut.run(t, 0.0f, 1.0f);
    case Ease::InOutElastic: return E::elasticInOut.run(t, 0.0f, 1.0f);
    case Ease::InBack: return E::backIn.run(t, 0.0f, 1.0f);
    case Ease::OutBack: return E::backOut.run(t, 0.0f, 1.0f);
    case Ease::InOutBack: return E::backInOut.run(t, 0.0f, 1.0f);
    case Ease::InBounce: return E::bounceIn.run(t, 0.0f, 1.0f);
    case Ease::OutBounce: return E::bounceOut.run(t, 0.0f, 1.0f);
    case Ease::InOutBounce: return E::bounceInOut.run(t, 0.0f, 1.0f);
  }
  return t;
}

// ---------------------------------------------------------------- manager

class TweenManager {
 public:
  static TweenManager& Get() {
    static TweenManager m;
    return m;
  }
  std::vector<TweenPtr> tweens;
  int updating = 0;

  void Update(float dt, float udt) {
    updating++;
    // The count is taken up front, so a tween added by a callback waits for the next update. The
    // loop also checks the live size, because Sequence::Place can take tweens out during a
    // callback.
    size_t n = tweens.size();
    // A plain pointer: the list lets go of no tween while it is walked (killed ones go
    // after the walk, and a sequence that takes one over keeps it).
    for (size_t i = 0; i < n && i < tweens.size(); ++i) {
      Tween* t = tweens[i].get();
      if (t->_killed || t->_paused || t->_complete) continue;
      // Marked directly and not through Kill, so neither onComplete nor onKill runs for an object
      // that is gone.
      if (t->TargetGone()) { t->_killed = true; continue; }
      t->Advance(t->_unscaled ? udt : dt);
    }
    updating--;
    if (updating == 0)
      std::erase_if(tweens, [](const TweenPtr& t) { return t->_killed; });
  }
};

void UpdateTweens(float dt, float udt) { TweenManager::Get().Update(dt, udt); }

// Only sets the flag: no onKill or onComplete callback runs.
void KillAllTweens() {
  auto all = TweenManager::Get().tweens;
  for (auto& t : all) t->_killed = true;
  // Asked from inside a tween's callback, the walk in progress drops them when it is done.
  if (TweenManager::Get().updating == 0) TweenManager::Get().tweens.clear();
}

void Tweens::Add(const TweenPtr& t) { TweenManager::Get().tweens.push_back(t); }

int Tweens::ActiveCount() {
  int n = 0;
  for (auto& t : TweenManager::Get().tweens)
    if (!t->_killed) ++n;
  return n;
}

int Tweens::Kill(const void* target, bool complete) {
  // SetTarget(nullptr) stores a null key, so a null here would match tweens without a target.
  if (!target) return 0;
  if (auto* go = static_cast<const Object*>(target); go) {
    // A GameObject's tweens are registered on its Transform.
    if (auto* g = dynamic_cast<const GameObject*>(go)) target = g->transform();
  }
  int n = 0;
  // Walks a copy, because callbacks run by Kill may add tweens and so move the list's storage.
  auto all = TweenManager::Get().tweens;
  for (auto& t : all)
    if (!t->_killed && t->_targetKey == target) { t->Kill(complete); ++n; }
  return n;
}

int Tweens::KillById(const std::string& id, bool complete) {
  int n = 0;
  auto all = TweenManager::Get().tweens;
  for (auto& t : all)
    if (!t->_killed && t->_id == id) { t->Kill(complete); ++n; }
  return n;
}

bool Tweens::IsTweening(const void* target) {
  for (auto& t : TweenManager::Get().tweens)
    if (!t->_killed && !t->_complete && t->_targetKey == target) return true;
  return false;
}

// ---------------------------------------------------------------- tween

Tween& Tween::SetTarget(const Object* target) {
  // The raw pointer serves as a key to compare; the token tells whether the object still lives. An
  // empty token also reads as expired, so a separate flag marks tweens without a target.
  _targetKey = target;
  if (target) {
    _targetToken = target->LifeToken();
    _hasTargetToken = true;
  } else {
    _hasTargetToken = false;
  }
  return *this;
}

bool Tween::TargetGone() const { return _hasTargetToken && _targetToken.expired(); }

float Tween::Duration(bool includeLoops) const {
  if (!includeLoops) return _duration;
  if (_loops < 0) return INFINITY;
  return _duration * static_cast<float>(_loops);
}

bool Tween::Advance(float dt) {
  if (_delayElapsed < _delay) {
    _delayElapsed += dt;
    if (_delayElapsed < _delay) return false;
    // The part of the step past the delay carries over: with a delay of 0.5 and 0.48 waited, a
    // step of 0.05 leaves 0.03 for the tween.
    dt = _delayElapsed - _delay;
  }
  return GoTo(_elapsed + dt);
}

bool Tween::GoTo(float t) {
  if (_killed) return true;
  // Begin waits for the first step, so types that read their start value there see it as it is
  // then, not as it was at creation. The onStart callback may kill the tween, which the second
  // check catches.
  if (!_started) {
    _started = true;
    Begin();
    if (_onStart) _onStart();
    if (_killed) return true;
  }
  _elapsed = std::max(0.0f, t);
  bool finished = false;
  int loop = 0;
  float local = _elapsed;
  if (_duration <= 0) {
    finished = true;
    loop = _loops < 0 ? 0 : _loops - 1;
    local = 0;
  } else {
    // With a duration of 2 and 3 loops, 5 seconds is loop 2 (counted from 0), local 1, progress
    // 0.5. At 6.5 the raw loop is 3, so it is held at loop 2 with local 2, the very end.
    loop = static_cast<int>(std::floor(_elapsed / _duration));
    local = _elapsed - static_cast<float>(loop) * _duration;
    if (_loops > 0 && loop >= _loops) {
      finished = true;
      loop = _loops - 1;
      local = _duration;
    }
  }
  // Loops completed since the last step.
  int doneLoops = finished ? (_loops > 0 ? _loops : loop + 1) : loop;
  float p = _duration <= 0 ? 1.0f : local / _duration;
  // Odd loops run backwards, so a yoyo with an even number of loops ends where it began.
  if (_loopType == LoopType::Yoyo && (loop % 2 == 1)) p = 1.0f - p;
  float eased = AppliesEase() ? EaseValue(_ease, p) : p;
  Apply(eased, loop);
  if (_onUpdate) _onUpdate();
  // A long step can pass several loop ends; each gets its own callback, until one of them kills
  // the tween.
  while (_completedLoops < doneLoops && !_killed) {
    _completedLoops++;
    if (_onStepComplete) _onStepComplete();
  }
  if (finished && !_complete && !_killed) {
    _complete = true;
    if (_onComplete) _onComplete();
    // A tween inside a sequence is not killed at its end, since the sequence skips killed children
    // and could not replay it in its next loop.
    if (_autoKill && !_inSequence) Kill(false);
  }
  return finished;
}

void Tween::Restart() {
  _started = false;
  _complete = false;
  _paused = false;
  _elapsed = 0;
  _delayElapsed = 0;
  _completedLoops = 0;
  if (_killed) {
    _killed = false;
    Tweens::Add(shared_from_this());
  }
}

void Tween::Complete() {
  if (_killed || _complete) return;
  // With a duration of 2 and 5 seconds elapsed, the current loop of an endless tween ends at 6;
  // stopping just short of it keeps the step in loop 2 instead of wrapping to the start of loop 3.
  float end = _loops < 0 ? (std::floor(_elapsed / std::max(_duration, 1e-6f)) + 1) * _duration : Duration(true);
  if (_loops < 0) {
    // An endless tween cannot finish; show the end of its current loop and stop it.
    GoTo(end - 1e-5f);
    _complete = true;
    if (_onComplete) _onComplete();
    if (_autoKill) Kill(false);
    return;
  }
  GoTo(end);
}

void Tween::Kill(bool complete) {
  if (_killed) return;
  if (complete) Complete();
  // Complete may already have killed the tween through _autoKill; without this check onKill would
  // run twice.
  if (_killed) return;
  _killed = true;
  if (_onKill) _onKill();
}

// ---------------------------------------------------------------- values

namespace {
template <class T>
T Lerp(const T& a, const T& change, float p) { return a + change * p; }
template <>
int64_t Lerp<int64_t>(const int64_t& a, const int64_t& change, float p) {
  // A float holds about 7 digits, so the product is made in double. It is rounded, not cut: a
  // change of 10 at 0.25 is 2.5 and adds 3.
  return a + static_cast<int64_t>(std::llround(static_cast<double>(change) * p));
}
}  // namespace

template <class T>
T ValueTween<T>::Sub(const T& a, const T& b) { return a - b; }

template <class T>
void ValueTween<T>::Apply(float p, int loop) {
  T start = _start;
  // Each loop starts where the one before ended: from 0 with a change of 10, loop 2 at half way
  // gives 20 + 5 = 25. The factor is a float because glm's float vectors scale by a float.
  if (_loopType == LoopType::Incremental) start = _start + _change * static_cast<decltype(p)>(loop);
  if (_setter) _setter(Lerp<T>(start, _change, p));
}

template <>
void ValueTween<int64_t>::Apply(float p, int loop) {
  int64_t start = _start;
  if (_loopType == LoopType::Incremental) start = _start + _change * loop;
  if (_setter) _setter(Lerp<int64_t>(start, _change, p));
}

template <>
void ValueTween<double>::Apply(float p, int loop) {
  double start = _start;
  if (_loopType == LoopType::Incremental) start = _start + _change * loop;
  if (_setter) _setter(start + _change * p);
}

// The template bodies are in a .cpp, so a value type needs a line here to link.
template class ValueTween<float>;
template class ValueTween<double>;
template class ValueTween<int64_t>;
template class ValueTween<glm::vec2>;
template class ValueTween<glm::vec3>;
template class ValueTween<glm::vec4>;

namespace {
// Rotations interpolate the shortest way between two orientations.
class RotationTween : public Tween {
 public:
  RotationTween(Transform* t, glm::quat to, bool local, float d) : Tween(d), _t(t), _to(to), _local(local) {}

 protected:
  void Begin() override { _from = _local ? _t->localRotation() : _t->rotation(); }
  void Apply(float p, int) override {
    glm::quat q = glm::slerp(_from, _to, p);
    if (_local) _t->SetLocalRotation(q);
    else _t->SetRotation(q);
  }

 private:
  Transform* _t;
  glm::quat _to, _from{1, 0, 0, 0};
  bool _local;
};

// A shake that springs back to where it began: vibrato swings, shrinking to rest.
class PunchTween : public Tween {
 public:
  enum Channel { kScale, kPosition, kLocalPosition };
  PunchTween(Transform* t, glm::vec3 punch, float d, int vibrato, float elasticity, Channel c)
      : Tween(d), _t(t), _punch(punch), _vibrato(std::max(vibrato, 1)), _elasticity(std::clamp(elasticity, 0.0f, 1.0f)), _c(c) {}

 protected:
  void Begin() override { _start = Read(); }
  bool AppliesEase() const override { return false; }
  void Apply(float p, int) override {
    float decay = 1.0f - p;
    // Vibrato counts half waves. With 4 of them and elasticity 0.5, progress 0.125 gives a swing
    // of 1 and 0.875 of the punch; progress 0.375 gives -1, halved to -0.5, times 0.625 is
    // -0.3125. At progress 1 the decay is 0, which lands on the start.
    float swing = std::sin(p * static_cast<float>(_vibrato) * 3.14159265f);
    // Elasticity 0 keeps the swings on one side of the start; 1 lets them go past it.
    if (swing < 0) swing *= _elasticity;
    Write(_start + _punch * swing * decay);
  }

 private:
  glm::vec3 Read() const {
    return _c == kScale ? _t->localScale() : _c == kPosition ? _t->position() : _t->localPosition();
  }
  void Write(const glm::vec3& v) {
    if (_c == kScale) _t->SetLocalScale(v);
    else if (_c == kPosition) _t->SetPosition(v);
    else _t->SetLocalPosition(v);
  }
  Transform* _t;
  glm::vec3 _punch, _start{0.0f};
  int _vibrato;
  float _elasticity;
  Channel _c;
};

// Constant speed along straight segments through the way points.
class PathTween : public Tween {
 public:
  PathTween(Transform* t, std::vector<glm::vec3> points, float d) : Tween(d), _t(t), _points(std::move(points)) {}

 protected:
  void Begin() override {
    // Rebuilt at every Begin, so a restarted path sets out from where the transform is now.
    // _lengths holds the distance from the start to each point, one entry per point of _path.
    _path.clear();
    _path.push_back(_t->position());
    for (auto& p : _points) _path.push_back(p);
    _lengths.assign(1, 0.0f);
    for (size_t i = 1; i < _path.size(); ++i) _lengths.push_back(_lengths.back() + glm::length(_path[i] - _path[i - 1]));
  }
  void Apply(float p, int) override {
    float total = _lengths.back();
    if (total <= 0 || _path.size() < 2) return;
    float d = p * total;
    // Finds the segment that holds distance d: with lengths 0, 3, 7 and progress 0.5, d is 3.5, i
    // becomes 2 and f is 0.5 / 4 = 0.125. Stopping at the last point keeps i in range.
    size_t i = 1;
    while (i + 1 < _path.size() && _lengths[i] < d) ++i;
    float seg = _lengths[i] - _lengths[i - 1];
    float f = seg > 0 ? (d - _lengths[i - 1]) / seg : 1.0f;
    _t->SetPosition(_path[i - 1] + (_path[i] - _path[i - 1]) * std::clamp(f, 0.0f, 1.0f));
  }

 private:
  Transform* _t;
  std::vector<glm::vec3> _points, _path;
  std::vector<float> _lengths;
};

// A bare timer: it changes nothing, and its duration is the wait before onComplete.
class CallTween : public Tween {
 public:
  explicit CallTween(float d) : Tween(d) { SetEase(Ease::Linear); }

 protected:
  void Apply(float, int) override {}
};

template <class T>
std::shared_ptr<ValueTween<T>> On(Transform* t, std::function<T()> g, std::function<void(const T&)> s, T to, float d) {
  auto tw = Tweens::To<T>(std::move(g), std::move(s), to, d);
  // The getter and setter hold a bare Transform pointer; with the target set, the manager drops
  // the tween once the Transform is gone, before stepping it.
  tw->SetTarget(t);
  return tw;
}
}  // namespace

TweenPtr Tweens::Float(float from, float to, float duration, std::function<void(float)> setter) {
  auto t = To<float>(nullptr, [setter](const float& v) { if (setter) setter(v); }, to, duration);
  t->From(from);
  return t;
}

TweenPtr Tweens::Int64(int64_t from, int64_t to, float duration, std::function<void(int64_t)> setter) {
  auto t = To<int64_t>(nullptr, [setter](const int64_t& v) { if (setter) setter(v); }, to, duration);
  t->From(from);
  return t;
}

TweenPtr Tweens::Move(Transform* t, const glm::vec3& to, float d) {
  return On<glm::vec3>(t, [t] { return t->position(); }, [t](const glm::vec3& v) { t->SetPosition(v); }, to, d);
}
TweenPtr Tweens::LocalMove(Transform* t, const glm::vec3& to, float d) {
  return On<glm::vec3>(t, [t] { return t->localPosition(); }, [t](const glm::vec3& v) { t->SetLocalPosition(v); }, to, d);
}
// Reads the position anew at every step and replaces only y, so x and z stay free for others to
// move.
TweenPtr Tweens::MoveY(Transform* t, float to, float d) {
  return On<float>(t, [t] { return t->position().y; },
                   [t](const float& y) { auto p = t->position(); p.y = y; t->SetPosition(p); }, to, d);
}
TweenPtr Tweens::Scale(Transform* t, const glm::vec3& to, float d) {
  return On<glm::vec3>(t, [t] { return t->localScale(); }, [t](const glm::vec3& v) { t->SetLocalScale(v); }, to, d);
}
TweenPtr Tweens::Scale(Transform* t, float to, float d) { return Scale(t, glm::vec3(to), d); }

// The turn takes the shorter way: 270 degrees about Y from no rotation goes 90 degrees the other
// way.
TweenPtr Tweens::Rotate(Transform* t, const glm::vec3& e, float d) {
  auto tw = std::make_shared<RotationTween>(t, glm::quat(glm::radians(e)), false, d);
  tw->SetTarget(t);
  Add(tw);
  return tw;
}
TweenPtr Tweens::LocalRotate(Transform* t, const glm::vec3& e, float d) {
  auto tw = std::make_shared<RotationTween>(t, glm::quat(glm::radians(e)), true, d);
  tw->SetTarget(t);
  Add(tw);
  return tw;
}

namespace {
TweenPtr Punch(Transform* t, const glm::vec3& punch, float d, int v, float e, PunchTween::Channel c) {
  auto tw = std::make_shared<PunchTween>(t, punch, d, v, e, c);
  tw->SetTarget(t);
  Tweens::Add(tw);
  return tw;
}
}  // namespace

TweenPtr Tweens::PunchScale(Transform* t, const glm::vec3& p, float d, int v, float e) { return Punch(t, p, d, v, e, PunchTween::kScale); }
TweenPtr Tweens::PunchPosition(Transform* t, const glm::vec3& p, float d, int v, float e) { return Punch(t, p, d, v, e, PunchTween::kPosition); }
TweenPtr Tweens::LocalPunchPosition(Transform* t, const glm::vec3& p, float d, int v, float e) {
  return Punch(t, p, d, v, e, PunchTween::kLocalPosition);
}

TweenPtr Tweens::Path(Transform* t, const std::vector<glm::vec3>& points, float d) {
  auto tw = std::make_shared<PathTween>(t, points, d);
  tw->SetTarget(t);
  Add(tw);
  return tw;
}

SequencePtr Tweens::CreateSequence() {
  auto s = std::make_shared<Sequence>();
  Add(s);
  return s;
}

TweenPtr Tweens::DelayedCall(float delay, std::function<void()> fn, bool ignoreTimeScale) {
  // The wait is the tween's duration, not its delay; with 0 the call still comes at the next
  // update, not from here.
  auto t = std::make_shared<CallTween>(delay);
  t->SetUpdate(ignoreTimeScale);
  t->OnComplete(std::move(fn));
  Add(t);
  return t;
}

// ---------------------------------------------------------------- sequence

void Sequence::Place(float at, const TweenPtr& t) {
  if (!t) return;
  // The sequence drives the tween from now on.
  auto& all = TweenManager::Get().tweens;
  // Left in the list, the tween would be stepped by both the manager and the sequence; from here
  // _items keeps it alive.
  std::erase(all, t);
  t->_inSequence = true;
  _items.push_back({at, t, nullptr});
  // An endless child counts as a single loop, as its full duration is infinite. A child at 3 with
  // delay 0.5, duration 1 and 2 loops ends at 5.5.
  float end = at + t->_delay + (t->_loops < 0 ? t->_duration : t->Duration(true));
  _duration = std::max(_duration, end);
}

Sequence& Sequence::Append(const TweenPtr& t) {
  // Remembered for Join: after appending A (1 s) and B (2 s), a joined C starts at 1 together with
  // B. The next Append starts after the longer of the two.
  _lastAppendStart = _duration;
  Place(_duration, t);
  return *this;
}
Sequence& Sequence::Join(const TweenPtr& t) {
  Place(_lastAppendStart, t);
  return *this;
}
Sequence& Sequence::Insert(float at, const TweenPtr& t) {
  Place(at, t);
  return *this;
}
Sequence& Sequence::AppendInterval(float s) {
  _duration += std::max(0.0f, s);
  return *this;
}
Sequence& Sequence::AppendCallback(std::function<void()> fn) {
  _items.push_back({_duration, nullptr, std::move(fn)});
  return *this;
}
Sequence& Sequence::InsertCallback(float at, std::function<void()> fn) {
  _items.push_back({at, nullptr, std::move(fn)});
  // Grown so that the sequence's time reaches the callback.
  _duration = std::max(_duration, at);
  return *this;
}

void Sequence::Begin() { _lastTime = -1; }

void Sequence::Apply(float p, int loop) {
  float t = p * _duration;
  (void)loop;
  if (t < _lastTime) {
    // A new loop (or a yoyo going back): children start over.
    for (auto& item : _items) {
      item.fired = false;
      if (item.tween) {
        item.tween->_started = false;
        item.tween->_complete = false;
        item.tween->_completedLoops = 0;
      }
    }
  }
  _lastTime = t;
  for (auto& item : _items) {
    if (item.tween) {
      if (item.tween->_killed) continue;
      // The child's delay is taken off here, since GoTo does not look at it: for a child at 1 with
      // delay 0.5, sequence time 2 is 0.5 into the child.
      float local = t - item.at - item.tween->_delay;
      if (local < 0) continue;
      // A finished child is not applied again, so a later one can drive the same property.
      if (item.tween->_complete) continue;
      item.tween->GoTo(local);
    } else if (!item.fired && t >= item.at) {
      item.fired = true;
      if (item.callback) item.callback();
    }
  }
}

}  // namespace engine
