// FrameQueue: runs callbacks at the start of a later frame (the engine's input stage),
// the way the outside clients hand their results back on the main thread. Held by a
// client subsystem, so it lives exactly as long as the engine.
#pragma once

#include <functional>
#include <vector>

namespace sdk {

class FrameQueue {
 public:
  FrameQueue();  // hooks into the running engine
  FrameQueue(const FrameQueue&) = delete;
  FrameQueue& operator=(const FrameQueue&) = delete;

  // Runs fn at the start of the frame that comes `frames` frames from now (at least 1).
  void Post(int frames, std::function<void()> fn);
  size_t Pending() const { return _items.size(); }

 private:
  void Run();

  struct Item {
    long dueFrame = 0;
    std::function<void()> fn;
  };
  std::vector<Item> _items;
};

}  // namespace sdk
