/*
 * Awake starts a coroutine that requests each non-empty scene name in list order, making none of
 * them active, then waits one frame.
 */
#include "shell/scene_loader.h"

#include "platform/engine/game_object.h"
#include "shell/scene_helper.h"

void SceneLoader::Awake() { StartCoroutine(LoadAll()); }

void SceneLoader::Reset() { gameObject()->SetName("AdditiveSceneLoader"); }

engine::Coroutine SceneLoader::LoadAll() {
  for (const std::string& name : additiveScenes)
    if (!name.empty()) SceneHelper::LoadScene(name, true, false);
  co_await engine::NextFrame();
}
