/*
 * Keeps the current manager reachable through Instance and starts the tutorials whose id matches a
 * level.
 */
#include "tutorial/tutorial_manager.h"

#include "tutorial/tutorial.h"

namespace {
engine::Ref<TutorialManager> g_instance;
}

TutorialManager* TutorialManager::Instance() { return g_instance.Get(); }

void TutorialManager::Awake() { g_instance = engine::Ref<TutorialManager>(this); }

void TutorialManager::OnDestroy() {
  // Another manager may have registered since; its entry must survive this one's destruction.
  if (g_instance.Get() == this) g_instance.Reset();
}

void TutorialManager::CheckTutorial(int currentLevel) {
  // Copied: a tutorial's first tasks may change the scene.
  std::vector<engine::Ref<Tutorial>> list(tutorials.begin(), tutorials.end());
  for (auto& ref : list)
    if (Tutorial* t = ref.Get(); t && t->tutorialId == currentLevel) t->Run();
}
