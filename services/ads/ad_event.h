// AdEvent: a multicast callback field of the ad manager. Subscribers run in subscription
// order; one that unsubscribes (or subscribes another) while the event runs is safe.
#pragma once

#include <functional>
#include <utility>
#include <vector>

template <class... Args>
class AdEvent {
 public:
  using Handler = std::function<void(Args...)>;

  int Subscribe(Handler handler) {
    _handlers.push_back({++_nextId, std::move(handler)});
    return _nextId;
  }
  void Unsubscribe(int id) {
    std::erase_if(_handlers, [id](const Entry& e) { return e.id == id; });
  }
  void Clear() { _handlers.clear(); }
  bool HasSubscribers() const { return !_handlers.empty(); }

  void Raise(Args... args) const {
    if (_handlers.empty()) return;
    auto copy = _handlers;
    for (auto& e : copy)
      if (e.handler) e.handler(args...);
  }

 private:
  struct Entry {
    int id;
    Handler handler;
  };
  std::vector<Entry> _handlers;
  int _nextId = 0;
};
