// Delivers the results of asynchronous client calls on the main thread, at the start of a
// later frame, the way the outside libraries hand their task completions back to the game.
// One queue per engine; it goes with the engine.
#pragma once

#include <functional>
#include <vector>

namespace sdk {

class CompletionQueue {
 public:
  CompletionQueue();
  ~CompletionQueue();
  CompletionQueue(const CompletionQueue&) = delete;
  CompletionQueue& operator=(const CompletionQueue&) = delete;

  // The queue of the running engine.
  static CompletionQueue& Get();

  // Runs fn at the start of the next frame (or after `frames` frames).
  void Post(std::function<void()> fn, int frames = 1);
  size_t Pending() const { return _items.size(); }

 private:
  void Pump();
  struct Item { std::function<void()> fn; int frames; };
  std::vector<Item> _items;
  int _stageHandler = 0;
};

}  // namespace sdk
