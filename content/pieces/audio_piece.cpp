/*
 * Hands back the live AudioController if there is one; otherwise builds it on a new object, with
 * the AudioSource added before the controller.
 */
#include "content/pieces/audio_piece.h"

#include "platform/audio/audio_source.h"
#include "platform/engine/engine.h"
#include "ui/audio/audio_controller.h"

namespace content {

AudioController* BuildAudioController() {
  if (AudioController::Instance) return AudioController::Instance;
  engine::Engine::ConstructionScope scope;
  auto* go = engine::GameObject::Create("AudioController");
  go->AddComponent<engine::AudioSource>();
  return go->AddComponent<AudioController>();
}

}  // namespace content
