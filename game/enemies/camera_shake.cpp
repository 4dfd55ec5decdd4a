#include "game/enemies/camera_shake.h"

#include "platform/engine/debug.h"
#include "platform/engine/random.h"

engine::Ref<CameraShake> CameraShake::_instance;

CameraShake* CameraShake::instance() { return _instance.Get(); }

void CameraShake::Shake(float duration, float amount) {
  CameraShake* shake = instance();
  if (!shake) {
    engine::Debug::LogWarning("CameraShake: no camera rig to shake");
    return;
  }
  shake->StartShake(duration, amount);
}

void CameraShake::Awake() {
  _instance = this;
  _lastRealtime = engine::Time::realtimeSinceStartupAsDouble();
}

void CameraShake::Update() {
  double now = engine::Time::realtimeSinceStartupAsDouble();
  _realFrameDuration = static_cast<float>(now - _lastRealtime);
  _lastRealtime = now;
}

void CameraShake::OnDisable() {
  // A shake cut short by deactivation must not leave the rig displaced.
  if (_shake.Running()) transform()->SetLocalPosition(_restPosition);
}

void CameraShake::StartShake(float duration, float amount) {
  // Overlapping shakes keep the rest position of the first one: taking the displaced
  // position instead would leave the camera off its place for good.
  if (!_shake.Running()) _restPosition = transform()->localPosition();
  StopCoroutine(_shake);
  _shake = StartCoroutine(ShakeRoutine(duration, amount));
}

engine::Coroutine CameraShake::ShakeRoutine(float duration, float amount) {
  float remaining = duration;
  while (remaining > 0.0f) {
    transform()->SetLocalPosition(_restPosition + engine::Random::insideUnitSphere() * amount);
    remaining -= _realFrameDuration;
    co_await engine::NextFrame();
  }
  transform()->SetLocalPosition(_restPosition);
}
