// MainThreadQueue: hands results back to the game on the main thread, at the start of a
// later frame (the input stage), the way outside client libraries deliver their task
// completions. Work can wait for a number of frames or for real time; due work runs in
// order of its due time, then in the order it was posted. A callback that throws is logged
// and the ones after it still run. Work posted while the queue runs waits for a later frame.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

class MainThreadQueue {
 public:
  // `label` names the queue's owner in error lines ("Ad network callback failed: ...").
  explicit MainThreadQueue(std::string label);
  ~MainThreadQueue();
  MainThreadQueue(const MainThreadQueue&) = delete;
  MainThreadQueue& operator=(const MainThreadQueue&) = delete;

  // Runs fn at the start of the frame `frames` frames from now (at least the next one).
  void Post(std::function<void()> fn, int frames = 1);
  // Runs fn at the start of the first later frame at least `seconds` of real time from now.
  void After(double seconds, std::function<void()> fn);
  size_t Pending() const { return _items.size(); }

 private:
  void Run();

  struct Item {
    double at = 0;            // real time
    long notBeforeFrame = 0;  // frame count
    long order = 0;
    std::function<void()> fn;
  };
  std::string _label;
  std::vector<Item> _items;
  long _nextOrder = 0;
  int _stageHandler = 0;
};

}  // namespace engine
