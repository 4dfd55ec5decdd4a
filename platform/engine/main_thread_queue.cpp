/*
 * Holds posted callbacks in one list that a handler on the engine's input stage drains. Each item
 * carries a due time, a first allowed frame and a running number; Run splits the list by the first
 * two and sorts the due part by time, then number.
 */
#include "platform/engine/main_thread_queue.h"

#include <algorithm>
#include <exception>

#include "platform/engine/debug.h"
#include "platform/engine/engine.h"

namespace engine {

MainThreadQueue::MainThreadQueue(std::string label) : _label(std::move(label)) {
  _stageHandler = Engine::Get().AddStageHandler(FrameStage::Input, [this] { Run(); });
}

MainThreadQueue::~MainThreadQueue() {
  // The handler captures this, so it must be gone before the queue is.
  if (Engine::Exists()) Engine::Get().RemoveStageHandler(_stageHandler);
}

void MainThreadQueue::Post(std::function<void()> fn, int frames) {
  if (!fn) return;
  // Posted in frame 10 with frames 0, the item gets frame 11.
  _items.push_back({Time::realtimeSinceStartupAsDouble(), Time::frameCount() + std::max(frames, 1), _nextOrder++,
                    std::move(fn)});
}

void MainThreadQueue::After(double seconds, std::function<void()> fn) {
  if (!fn) return;
  _items.push_back({Time::realtimeSinceStartupAsDouble() + std::max(0.0, seconds), Time::frameCount() + 1,
                    _nextOrder++, std::move(fn)});
}

void MainThreadQueue::Run() {
  if (_items.empty()) return;
  double now = Time::realtimeSinceStartupAsDouble();
  long frame = Time::frameCount();
  std::vector<Item> due, later;
  // The clock may land a hair short of a due time; a microsecond is well under a frame.
  for (auto& item : _items) (item.at <= now + 1e-6 && item.notBeforeFrame <= frame ? due : later).push_back(std::move(item));
  // Replaced before any callback runs, so a Post made inside one lands in the new list and leaves
  // the loop over due undisturbed.
  _items = std::move(later);
  std::stable_sort(due.begin(), due.end(), [](const Item& a, const Item& b) {
    return a.at != b.at ? a.at < b.at : a.order < b.order;
  });
  for (auto& item : due) {
    try {
      item.fn();
    } catch (const std::exception& e) {
      Debug::LogError(_label + " callback failed: " + e.what());
    } catch (...) {
      Debug::LogError(_label + " callback failed");
    }
  }
}

}  // namespace engine
