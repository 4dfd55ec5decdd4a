// ListenerList<Args...>: listeners raised together, in the order they were added — a
// button's onClick, a service's OnRemoteFetchDoneEvent. A listener may add or remove
// listeners while the list is raised (the raise walks a copy); one that throws is logged
// and the others still run, since lists are raised from frame hooks and completions.
// The UI toolkit knows it as UnityEvent, the service layer as KXEvent.
#pragma once

#include <cstddef>
#include <exception>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/debug.h"

namespace engine {

template <class... Args>
class ListenerList {
 public:
  using Listener = std::function<void(Args...)>;

  // Adds a listener and returns its id for RemoveListener; an empty one is not added (0).
  int AddListener(Listener fn) {
    if (!fn) return 0;
    _listeners.push_back({++_nextId, std::move(fn)});
    return _nextId;
  }
  void RemoveListener(int id) {
    std::erase_if(_listeners, [id](const Entry& e) { return e.id == id; });
  }
  void RemoveAllListeners() { _listeners.clear(); }
  int ListenerCount() const { return static_cast<int>(_listeners.size()); }

  void Invoke(Args... args) const {
    auto listeners = _listeners;
    for (auto& e : listeners) {
      try {
        e.fn(args...);
      } catch (const std::exception& ex) {
        Debug::LogError(std::string("Listener failed: ") + ex.what());
      } catch (...) {
        Debug::LogError("Listener failed");
      }
    }
  }

  // The service layer's short names for the same operations.
  int Add(Listener fn) { return AddListener(std::move(fn)); }
  void Remove(int id) { RemoveListener(id); }
  void Clear() { RemoveAllListeners(); }
  size_t Count() const { return _listeners.size(); }
  bool HasHandlers() const { return !_listeners.empty(); }

 private:
  struct Entry {
    int id;
    Listener fn;
  };
  std::vector<Entry> _listeners;
  int _nextId = 0;
};

}  // namespace engine
