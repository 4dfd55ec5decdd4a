// C++20 coroutines that run on a component across frames, like timed game scripts:
//
//   Coroutine Fight() { co_await WaitForSeconds(2.5f); ShowResult(); }
//   StartCoroutine(Fight());
//
// A coroutine runs immediately up to its first co_await, then is resumed by the frame
// loop when its wait is over. Awaiting another Coroutine runs it to its end first.
// Write coroutines as member functions or free functions taking arguments by value:
// a lambda coroutine must outlive the coroutine, which a temporary lambda does not.
#pragma once

#include <coroutine>
#include <functional>
#include <memory>

namespace engine {

struct CoroutineEntry;

class Coroutine {
 public:
  struct promise_type {
    CoroutineEntry* entry = nullptr;
    std::coroutine_handle<> continuation;
    bool done = false;

    Coroutine get_return_object() { return Coroutine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };
  using Handle = std::coroutine_handle<promise_type>;

  Coroutine() = default;
  explicit Coroutine(Handle h) : _h(h) {}
  Coroutine(Coroutine&& o) noexcept : _h(o._h) { o._h = {}; }
  Coroutine& operator=(Coroutine&& o) noexcept;
  Coroutine(const Coroutine&) = delete;
  ~Coroutine();

  bool Valid() const { return static_cast<bool>(_h); }
  Handle Release() { auto h = _h; _h = {}; return h; }

  // Awaiting a coroutine from another one runs it as a nested step.
  bool await_ready() const noexcept { return !_h || _h.done(); }
  std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> parent) noexcept;
  void await_resume() const noexcept {}

 private:
  Handle _h;
};

// Identifies a started coroutine; empty once it has ended or been stopped.
class CoroutineHandle {
 public:
  CoroutineHandle() = default;
  explicit CoroutineHandle(std::weak_ptr<CoroutineEntry> e) : _entry(std::move(e)) {}
  bool Running() const;
  explicit operator bool() const { return Running(); }
  std::weak_ptr<CoroutineEntry> entry() const { return _entry; }

 private:
  std::weak_ptr<CoroutineEntry> _entry;
};

// What a suspended coroutine waits for.
enum class WaitKind { None, ScaledTime, RealTime, NextFrame, EndOfFrame, Condition };

// Awaitables. Each records its wait on the running coroutine's entry.
struct WaitBase {
  bool await_ready() const noexcept { return false; }
  void await_resume() const noexcept {}
};
struct WaitForSeconds : WaitBase {
  explicit WaitForSeconds(float s) : seconds(s) {}
  float seconds;
  void await_suspend(Coroutine::Handle h) const;
};
struct WaitForSecondsRealtime : WaitBase {
  explicit WaitForSecondsRealtime(float s) : seconds(s) {}
  float seconds;
  void await_suspend(Coroutine::Handle h) const;
};
struct NextFrame : WaitBase {
  void await_suspend(Coroutine::Handle h) const;
};
struct EndOfFrame : WaitBase {
  void await_suspend(Coroutine::Handle h) const;
};
struct WaitUntil : WaitBase {
  explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
  std::function<bool()> predicate;
  bool await_ready() const { return predicate && predicate(); }
  void await_suspend(Coroutine::Handle h) const;
};
struct WaitWhile : WaitUntil {
  explicit WaitWhile(std::function<bool()> p)
      : WaitUntil([p = std::move(p)] { return !p(); }) {}
};

}  // namespace engine
