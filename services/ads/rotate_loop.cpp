/*
 * Turns the object about z by speed times frame time: at -200, a 0.02-second frame gives -4
 * degrees.
 */
#include "services/ads/rotate_loop.h"

#include "platform/engine/time.h"
#include "platform/engine/transform.h"

namespace KXMobileAds {

void RotateLoop::Start() { _rect = transform(); }

void RotateLoop::Update() {
  if (_rect) _rect->Rotate({0.0f, 0.0f, rotateSpeed * engine::Time::deltaTime()});
}

}  // namespace KXMobileAds
