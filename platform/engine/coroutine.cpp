/*
 * Connects suspended coroutines to the frame loop through the CoroutineEntry their promises point
 * at. An awaitable stores its wait and the suspended frame there, and the engine resumes that leaf
 * when the wait is over. Awaiting another Coroutine shares the entry with it, and its end
 * transfers control straight back to the awaiting one.
 */
#include "platform/engine/coroutine.h"

#include <exception>

#include "platform/engine/coroutine_entry.h"
#include "platform/engine/debug.h"
#include "platform/engine/engine.h"

namespace engine {

std::coroutine_handle<> Coroutine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
  auto& p = h.promise();
  p.done = true;
  // A nested coroutine continues its awaiter here; without a continuation it is the root, whose
  // end finishes the entry.
  if (p.continuation) return p.continuation;
  if (p.entry) p.entry->finished = true;
  return std::noop_coroutine();
}

// The exception stops here after being logged, so an awaiting coroutine carries on as after a
// normal end.
void Coroutine::promise_type::unhandled_exception() {
  try {
    throw;
  } catch (const std::exception& e) {
    Debug::LogError(std::string("Exception in coroutine: ") + e.what());
  } catch (...) {
    Debug::LogError("Exception in coroutine");
  }
}

Coroutine& Coroutine::operator=(Coroutine&& o) noexcept {
  if (this != &o) {
    if (_h) _h.destroy();
    _h = o._h;
    o._h = {};
  }
  return *this;
}

Coroutine::~Coroutine() {
  if (_h) _h.destroy();
}

std::coroutine_handle<> Coroutine::await_suspend(std::coroutine_handle<promise_type> parent) noexcept {
  _h.promise().entry = parent.promise().entry;
  _h.promise().continuation = parent;
  if (auto* e = parent.promise().entry) e->leaf = _h;
  return _h;
}

bool CoroutineHandle::Running() const {
  auto e = _entry.lock();
  return e && !e->finished && !e->stopped;
}

namespace {
CoroutineEntry* EntryOf(Coroutine::Handle h) { return h.promise().entry; }

void Suspend(Coroutine::Handle h, WaitKind kind, double until, std::function<bool()> cond = {}) {
  CoroutineEntry* e = EntryOf(h);
  if (!e) return;
  e->leaf = h;
  e->wait = kind;
  e->until = until;
  e->condition = std::move(cond);
  // Timed and condition waits need a later frame than this one, so even zero seconds waits for the
  // next frame.
  e->suspendedFrame = Time::frameCount();
}
}  // namespace

void WaitForSeconds::await_suspend(Coroutine::Handle h) const {
  // At time 10.0, a wait of 2.5 seconds ends at 12.5 on the scaled clock.
  Suspend(h, WaitKind::ScaledTime, Time::timeAsDouble() + seconds);
}
void WaitForSecondsRealtime::await_suspend(Coroutine::Handle h) const {
  Suspend(h, WaitKind::RealTime, Time::realtimeSinceStartupAsDouble() + seconds);
}
void NextFrame::await_suspend(Coroutine::Handle h) const { Suspend(h, WaitKind::NextFrame, 0); }
void EndOfFrame::await_suspend(Coroutine::Handle h) const { Suspend(h, WaitKind::EndOfFrame, 0); }
void WaitUntil::await_suspend(Coroutine::Handle h) const { Suspend(h, WaitKind::Condition, 0, predicate); }

}  // namespace engine
