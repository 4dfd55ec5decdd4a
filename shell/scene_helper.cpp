/*
 * Forwards scene names to the engine's scene manager and leaves activation to a callback that runs
 * after the load call has returned.
 */
#include "shell/scene_helper.h"

#include "platform/engine/debug.h"
#include "platform/engine/scene.h"
#include "shell/call_after_delay.h"

void SceneHelper::LoadScene(const std::string& s, bool additive, bool setActive) {
  std::string name = s;
  if (name.empty()) {
    engine::Scene* active = engine::SceneManager::GetActiveScene();
    name = active ? active->name() : "";
  }
  if (!engine::SceneManager::LoadScene(name, additive ? engine::LoadSceneMode::Additive : engine::LoadSceneMode::Single))
    return;
  if (!setActive) return;
  CallAfterDelay::Create(0, [name] {
    // The scene is looked up by name only now, so one that is gone by then is skipped.
    if (engine::Scene* scene = engine::SceneManager::GetSceneByName(name)) engine::SceneManager::SetActiveScene(scene);
  });
}

void SceneHelper::UnloadScene(const std::string& s) { engine::SceneManager::UnloadSceneAsync(s); }
