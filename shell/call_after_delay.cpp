/*
 * Measures the delay from Start, not from Create, so Create can fill in the fields after the
 * component has been added.
 */
#include "shell/call_after_delay.h"

#include "platform/engine/debug.h"

CallAfterDelay* CallAfterDelay::Create(float delay, std::function<void()> action) {
  auto* go = engine::GameObject::Create("CallAfterDelay");
  auto* c = go->AddComponent<CallAfterDelay>();
  c->delay = delay;
  c->action = std::move(action);
  return c;
}

void CallAfterDelay::Start() { _startTime = engine::Time::timeAsDouble(); }

void CallAfterDelay::Update() {
  // The small tolerance lets a frame landing a rounding error short of the delay still count.
  if (_done || engine::Time::timeAsDouble() - _startTime < delay - 1e-9) return;
  // Set before the callback, so that a further Update cannot run it twice.
  _done = true;
  if (action) action();
  engine::Destroy(gameObject());
}
