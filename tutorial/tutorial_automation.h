// Automation of the tutorials: "state" gains "tutorial" (the running tutorial, its task and
// where the hand points), and {"do":"tutorial_step"} plays the running task the way a
// player would, by touching or dragging where the hand points. docs/automation.md has both.
#pragma once

#include <nlohmann/json.hpp>

class Tutorial;

void RegisterTutorialAutomation();

// The running tutorial (the latest started one still short of its last task), or nullptr.
Tutorial* RunningTutorial();
nlohmann::ordered_json TutorialState();
