/*
 * Runs the boot step as a coroutine that polls the background load once a frame; a refused load is
 * logged and leaves the boot scene standing.
 */
#include "shell/boot_controller.h"

#include "platform/engine/debug.h"

void BootController::Start() { StartCoroutine(LoadLoadingScene()); }

engine::Coroutine BootController::LoadLoadingScene() {
  co_await engine::EndOfFrame();
  auto load = engine::SceneManager::LoadSceneAsync(kLoadingScene);
  if (!load) {
    engine::Debug::LogError("Boot: cannot load the scene \"Loading\"");
    co_return;
  }
  while (!load->isDone()) co_await engine::NextFrame();
}
