/*
 * Registers a builder that sets up the splash backdrop and then an object whose BootController
 * carries the start-up on from there.
 */
#include "content/scenes/boot_scene.h"

#include "content/scenes/splash_backdrop.h"
#include "platform/engine/engine.h"
#include "shell/boot_controller.h"

namespace content {

void RegisterBootScene() {
  engine::SceneManager::RegisterScene("Boot", [](engine::Scene&) {
    engine::Engine::ConstructionScope scope;
    BuildSplashBackdrop("BootCanvas");
    engine::GameObject::Create("BootController")->AddComponent<BootController>();
  });
}

}  // namespace content
