// The result popups' automation: state.result (the open result popup with its gems,
// wheel and buttons) and {"do":"result","press":ROLE}, which presses that popup's button
// of the role through the UI, as a finger would.
#pragma once

#include <nlohmann/json.hpp>

nlohmann::ordered_json ResultState();
void RegisterResultAutomation();
