// FractureBreakEff: on the "fragments" object of a unit with a custom death; its direct
// children are the mesh pieces. RunEff bursts them apart as physical bodies, freezes them
// after a while of real time, sinks the whole effect into the ground and hides it.
#pragma once

#include <vector>

#include "platform/engine/engine.h"

namespace engine { class Rigidbody; }

class FractureBreakEff : public engine::Behaviour {
 public:
  static constexpr float kSinkDistance = 1.0f;
  static constexpr float kSinkDuration = 1.0f;

  float TimeDestroyPieces = 1.5f;  // real seconds before the pieces stop being physical
  float PieceMass = 0.5f;
  float RangeMinX = 10.0f, RangeMaxX = 20.0f;  // sideways push
  float RangeMinY = 25.0f, RangeMaxY = 50.0f;  // upward push
  float TorqueMin = 3.0f;                      // spin about the depth axis, up to this
  bool EnableSelfCollider = true;              // false: pieces pass through each other

  FractureBreakEff() { _bodies.reserve(20); }

  void RunEff();

  // The pieces' bodies of the last run (empty again once they froze).
  const std::vector<engine::Ref<engine::Rigidbody>>& bodies() const { return _bodies; }

 private:
  engine::Coroutine FreezeAndSink(float delay);

  std::vector<engine::Ref<engine::Rigidbody>> _bodies;
};
