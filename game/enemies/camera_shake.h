// CameraShake: shakes the camera rig for a while (behaviour trees trigger it on heavy
// hits). It runs on real time, so a raised game speed does not shorten it.
#pragma once

#include <glm/vec3.hpp>

#include "platform/engine/engine.h"

class CameraShake : public engine::Behaviour {
 public:
  // The rig's shake of the loaded scene, or nullptr.
  static CameraShake* instance();
  // Shakes the rig by up to `amount` world units for `duration` seconds of real time.
  static void Shake(float duration, float amount);

  bool IsShaking() const { return _shake.Running(); }
  const glm::vec3& restPosition() const { return _restPosition; }

  void Awake() override;
  void Update() override;
  void OnDisable() override;

 private:
  void StartShake(float duration, float amount);
  engine::Coroutine ShakeRoutine(float duration, float amount);

  static engine::Ref<CameraShake> _instance;
  glm::vec3 _restPosition{0.0f};
  float _realFrameDuration = 0.0f;
  double _lastRealtime = 0.0;
  engine::CoroutineHandle _shake;
};
