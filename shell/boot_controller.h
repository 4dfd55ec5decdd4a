// BootController: the one component of the boot scene. At the end of its first frame it
// loads "Loading" in the background, which replaces the boot scene.
#pragma once

#include <memory>

#include "platform/engine/component.h"
#include "platform/engine/coroutine.h"
#include "platform/engine/scene.h"

class BootController : public engine::Behaviour {
 public:
  static constexpr const char* kLoadingScene = "Loading";
  void Start() override;

 private:
  engine::Coroutine LoadLoadingScene();
};
