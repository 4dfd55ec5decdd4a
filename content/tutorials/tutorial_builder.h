// Builds authored tutorials from their JSON assets (under assets/Tutorials/): one object
// per tutorial with a Tutorial component, one child per task with that task's component,
// the pointing hand on the given canvas and the 3D merge arrow. docs/content.md gives the
// format. Objects are named by path; a bad entry is logged and left out, never fatal.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {
class GameObject;
}
class Tutorial;
class TutorialManager;

namespace content {

struct TutorialNames {
  static constexpr const char* LevelAsset = "Tutorials/LevelTutorials";
  static constexpr const char* VictoryAsset = "Tutorials/VictoryTutorial";
  static constexpr const char* Root = "Tutorials";
  static constexpr const char* Hand = "TutorialHand";
  static constexpr const char* MergeArrow = "MergeArrow";
};

// The level's tutorials: a "Tutorials" object with a TutorialManager listing every
// tutorial of the asset; the hand goes on `canvas`. Null when the asset is missing.
TutorialManager* BuildLevelTutorials(engine::GameObject* canvas, const std::string& asset = TutorialNames::LevelAsset);

// One tutorial of an asset (its first), built under `parent`, with its hand as the last
// child of `handParent`; paths starting with "./" are looked up under `parent`'s scene
// root `relativeRoot`. Null when the asset is missing or has no tutorial.
Tutorial* BuildTutorialFromAsset(const std::string& asset, engine::GameObject* parent, engine::GameObject* handParent,
                                 engine::GameObject* relativeRoot);

// The tutorial described by one JSON entry (used by the two above and by tests).
Tutorial* BuildTutorial(const nlohmann::json& entry, engine::GameObject* parent, engine::GameObject* handParent,
                        engine::GameObject* relativeRoot = nullptr);

}  // namespace content
