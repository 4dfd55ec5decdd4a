// SceneLoader: loads its list of scenes additively, in order, when it first becomes active.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/coroutine.h"
#include "platform/engine/component.h"

class SceneLoader : public engine::Behaviour {
 public:
  std::vector<std::string> additiveScenes;

  void Awake() override;
  // The editor's reset: the object is named "AdditiveSceneLoader".
  void Reset();

 private:
  engine::Coroutine LoadAll();
};
