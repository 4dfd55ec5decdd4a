// AutoDisableOnPlay: a placeholder seen only while a scene is laid out: it hides its object
// as soon as the object first becomes active, and destroys it when IsDestroy is set.
#pragma once

#include "platform/engine/engine.h"

class AutoDisableOnPlay : public engine::Behaviour {
 public:
  bool IsDestroy = false;

  void Start() override;
};
