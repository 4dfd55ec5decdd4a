/*
 * Show and Hide walk the same object list, skipping null entries, and record the state IsShown
 * reports even when the list is empty.
 */
#include "ui/widgets/win_confetti_effect.h"

#include "platform/render/particle_system.h"

void WinConfettiEffect::Show(bool loop) {
  _shown = true;
  for (auto* go : ConfettiObjects) {
    if (!go) continue;
    go->SetActive(true);
    auto* system = go->GetComponent<engine::ParticleSystem>();
    if (!system) continue;
    // Passing false leaves the system's current loop setting untouched.
    if (loop) system->loop = true;
    system->Play();
  }
}

void WinConfettiEffect::Hide() {
  _shown = false;
  for (auto* go : ConfettiObjects) {
    if (!go) continue;
    if (auto* system = go->GetComponent<engine::ParticleSystem>()) system->Stop(true);
    go->SetActive(false);
  }
}
