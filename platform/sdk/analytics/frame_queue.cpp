#include "platform/sdk/analytics/frame_queue.h"

#include <algorithm>
#include <exception>

#include "platform/engine/debug.h"
#include "platform/engine/engine.h"

namespace sdk {

FrameQueue::FrameQueue() {
  // Never removed: the engine drops its stage handlers together with its subsystems.
  engine::Engine::Get().AddStageHandler(engine::FrameStage::Input, [this] { Run(); });
}

void FrameQueue::Post(int frames, std::function<void()> fn) {
  long now = engine::Engine::Get().time().frameCount;
  _items.push_back({now + std::max(frames, 1), std::move(fn)});
}

void FrameQueue::Run() {
  if (_items.empty()) return;
  long now = engine::Engine::Get().time().frameCount;
  std::vector<Item> due;
  std::vector<Item> later;
  for (auto& item : _items) (item.dueFrame <= now ? due : later).push_back(std::move(item));
  _items = std::move(later);
  for (auto& item : due) {
    // A failing handler must not stop the frame nor the handlers after it.
    try {
      item.fn();
    } catch (const std::exception& e) {
      engine::Debug::LogError(std::string("Client callback failed: ") + e.what());
    } catch (...) {
      engine::Debug::LogError("Client callback failed");
    }
  }
}

}  // namespace sdk
