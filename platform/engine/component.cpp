/*
 * Answers identity questions from the component's GameObject and passes coroutine and enable
 * requests on to the Engine, which does the work.
 */
#include "platform/engine/component.h"

#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"

namespace engine {

Component::~Component() = default;

const std::string& Component::name() const { return _gameObject->name(); }
const std::string& Component::tag() const { return _gameObject->tag(); }
bool Component::CompareTag(const std::string& t) const { return _gameObject->CompareTag(t); }

bool Component::isActiveAndEnabled() const {
  return !_dead && _awoken && _enabled && _gameObject->activeInHierarchy();
}

CoroutineHandle Component::StartCoroutine(Coroutine routine) {
  return Engine::Get().StartCoroutine(this, std::move(routine));
}

void Component::StopCoroutine(CoroutineHandle handle) { Engine::Get().StopCoroutine(handle); }
void Component::StopAllCoroutines() { Engine::Get().StopCoroutinesOf(this); }

void Behaviour::SetEnabled(bool enabled) {
  if (_enabled == enabled || _dead) return;
  // Destroys that the hooks below ask for wait at least until this scope ends.
  Engine::DestroyDeferral deferral;
  _enabled = enabled;
  // The frame lists follow the new flag before any hook runs; on an inactive object no hook is
  // called now.
  Engine::Get().StateChanged(this);
  if (!gameObject()->activeInHierarchy()) return;
  if (enabled) Engine::Get().EnableComponent(this);
  else Engine::Get().DisableComponent(this);
}

}  // namespace engine
