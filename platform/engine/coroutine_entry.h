// Internal: the scheduler's record of one started coroutine. Only the engine and the
// awaitables touch it.
#pragma once

#include <coroutine>
#include <functional>
#include <memory>

#include "platform/engine/coroutine.h"
#include "platform/engine/object.h"

namespace engine {

class Component;

struct CoroutineEntry {
  Coroutine::Handle root;
  std::coroutine_handle<> leaf;  // the innermost suspended frame, resumed next
  Component* owner = nullptr;
  std::weak_ptr<const void> ownerToken;
  WaitKind wait = WaitKind::None;
  double until = 0;
  long suspendedFrame = 0;
  std::function<bool()> condition;
  bool running = false;
  bool stopped = false;
  bool finished = false;

  ~CoroutineEntry() {
    if (root) root.destroy();
  }
};

}  // namespace engine
