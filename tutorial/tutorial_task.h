// TutorialTask: one step of a tutorial, laid out as a component on the tutorial's object or
// one of its children. The tutorial hands every task its pointing hand and, as OnComplete,
// its next-task step; Process() starts the task, which calls Complete() once it is done.
#pragma once

#include <functional>
#include <string>

#include <glm/vec2.hpp>

#include "platform/engine/engine.h"

class TutorialHand;

// Where the hand points while a task runs, in screen pixels (origin bottom-left, as
// touches are given): a tap at `at`, or a drag from `from` to `to`.
struct TutorialPointing {
  enum class Gesture { None, Tap, Drag };
  Gesture gesture = Gesture::None;
  glm::vec2 at{0.0f};
  glm::vec2 from{0.0f};
  glm::vec2 to{0.0f};
};

class TutorialTask : public engine::Behaviour {
 public:
  TutorialHand* hand = nullptr;
  std::function<void(TutorialTask*)> OnComplete;

  virtual void Process() = 0;
  // The class name, as scripts and the log see it.
  virtual const char* Kind() const = 0;
  // What the hand shows while this task runs.
  virtual TutorialPointing Pointing() const { return {}; }

 protected:
  void Complete();
};
