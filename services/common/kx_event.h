// KXEvent: the multicast events of the service singletons (KXMOD.OnRemoteFetchDoneEvent,
// ...). Handlers run in the order they were added; one that throws is logged and the
// others still run, since events are raised from frame hooks and client completions.
#pragma once

#include <exception>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/debug.h"

template <class... Args>
class KXEvent {
 public:
  using Handler = std::function<void(Args...)>;

  // Returns an id for Remove.
  int Add(Handler handler) {
    if (!handler) return 0;
    _handlers.push_back({++_nextId, std::move(handler)});
    return _nextId;
  }
  void Remove(int id) {
    std::erase_if(_handlers, [id](const Entry& e) { return e.id == id; });
  }
  void Clear() { _handlers.clear(); }
  bool HasHandlers() const { return !_handlers.empty(); }
  size_t Count() const { return _handlers.size(); }

  void Invoke(Args... args) {
    auto snapshot = _handlers;  // handlers may add or remove handlers
    for (auto& e : snapshot) {
      try {
        e.fn(args...);
      } catch (const std::exception& ex) {
        engine::Debug::LogError(std::string("Event handler failed: ") + ex.what());
      } catch (...) {
        engine::Debug::LogError("Event handler failed");
      }
    }
  }

 private:
  struct Entry { int id; Handler fn; };
  std::vector<Entry> _handlers;
  int _nextId = 0;
};
