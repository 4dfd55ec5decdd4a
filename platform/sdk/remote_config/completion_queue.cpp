/*
 * Holds callbacks with a frame countdown and runs those that reach zero from the engine's Input
 * stage.
 */
#include "platform/sdk/remote_config/completion_queue.h"

#include <exception>

#include "platform/engine/debug.h"
#include "platform/engine/engine.h"

namespace sdk {

CompletionQueue::CompletionQueue() {
  _stageHandler = engine::Engine::Get().AddStageHandler(engine::FrameStage::Input, [this] { Pump(); });
}

CompletionQueue::~CompletionQueue() {
  // When the engine no longer exists there is no handler to remove.
  if (engine::Engine::Exists()) engine::Engine::Get().RemoveStageHandler(_stageHandler);
}

CompletionQueue& CompletionQueue::Get() { return engine::Engine::Get().Subsystem<CompletionQueue>(); }

void CompletionQueue::Post(std::function<void()> fn, int frames) {
  if (fn) _items.push_back({std::move(fn), frames < 1 ? 1 : frames});
}

void CompletionQueue::Pump() {
  // Completions may post more work; that waits for a later frame.
  std::vector<Item> due;
  std::vector<Item> later;
  for (auto& item : _items) {
    // With frames 1 an item is due at the next Pump; with 3 it goes 2, 1, 0 and runs at the third.
    if (--item.frames <= 0) due.push_back(std::move(item));
    else later.push_back(std::move(item));
  }
  // Set before any handler runs, so a Post from inside one joins the new list without disturbing
  // the loop.
  _items = std::move(later);
  for (auto& item : due) {
    try {
      item.fn();
    } catch (const std::exception& e) {
      engine::Debug::LogError(std::string("Completion handler failed: ") + e.what());
    } catch (...) {
      engine::Debug::LogError("Completion handler failed");
    }
  }
}

}  // namespace sdk
