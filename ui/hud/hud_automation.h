// The HUD's automation field: state.hud — the title and gem texts as shown, which
// buttons and captions are on screen, and the level progress markers.
#pragma once

#include <nlohmann/json.hpp>

class UIGameController;

nlohmann::ordered_json HudState(const UIGameController* hud);
void RegisterHudAutomation();
