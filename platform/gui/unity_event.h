// UnityEvent<Args...>: the listener list UI elements raise (a button's onClick, a toggle's
// onValueChanged). Listeners may add or remove listeners while it is raised; a listener
// that throws is logged and the others still run.
#pragma once

#include <exception>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/debug.h"

namespace engine {

template <class... Args>
class UnityEvent {
 public:
  using Listener = std::function<void(Args...)>;

  // Returns an id for RemoveListener.
  int AddListener(Listener fn) {
    int id = ++_nextId;
    _listeners.push_back({id, std::move(fn)});
    return id;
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
        Debug::LogError(std::string("UI listener failed: ") + ex.what());
      } catch (...) {
        Debug::LogError("UI listener failed");
      }
    }
  }

 private:
  struct Entry {
    int id;
    Listener fn;
  };
  std::vector<Entry> _listeners;
  int _nextId = 0;
};

}  // namespace engine
