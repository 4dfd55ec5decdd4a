/*
 * Gives controllers their shared plumbing: the destroyed flag kept by the life-cycle methods, one
 * cached route to the main controller, and null-tolerant helpers for loading, callbacks and
 * clearing children. The cache is a single file-level reference, so a lookup made by one
 * controller serves all the others.
 */
#include "shell/base_controller.h"

#include "shell/main_controller.h"

#include "platform/engine/debug.h"
#include "platform/image/sprite_assets.h"

namespace {
engine::Ref<MainController> g_mainController;
}

::MainController* BaseController::MainController() {
  // The search runs when the reference is empty or its object is gone; a failed search leaves it
  // empty, so the next call searches again.
  if (!g_mainController) g_mainController = engine::FindObjectOfType<::MainController>(true);
  return g_mainController.Get();
}

void BaseController::Awake() { IsDestroyed = false; }
void BaseController::Start() {}
void BaseController::OnDestroy() { IsDestroyed = true; }

engine::GameObject* BaseController::Instantiate(const std::string& resources) {
  auto prefab = engine::Resources::LoadPrefab(resources);
  if (!prefab) {
    engine::Debug::LogError("No prefab at resource path '" + resources + "'");
    return nullptr;
  }
  return engine::Instantiate(prefab);
}

engine::SpritePtr BaseController::LoadSprite(const std::string& resources) {
  return engine::SpriteAssets::Load(resources);
}

void BaseController::InvokeAction(const engine::UnityEvent<>* uiEvent) {
  if (uiEvent) uiEvent->Invoke();
}

void BaseController::InvokeAction(const std::function<void()>& action) {
  if (action) action();
}

void BaseController::InvokeAction(const std::vector<std::function<void()>>* actions) {
  if (!actions) return;
  // Empty entries are skipped, so a list may hold unset callbacks.
  for (auto& a : *actions)
    if (a) a();
}

void BaseController::RemoveAllChildren(engine::Transform* parent) {
  if (!parent) return;
  auto children = parent->children();  // destroying outside a frame detaches at once
  for (auto* child : children) engine::Destroy(child->gameObject());
}
