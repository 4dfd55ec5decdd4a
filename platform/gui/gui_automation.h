// The UI's automation commands: "click" by object path through the UI rules (an error
// when the object is missing, inactive, not interactable or passed through by a canvas
// group), replacing the core command, and "tap" at a screen point through the event
// system ({"do":"tap","x":540,"y":960}). Call after Automation::RegisterCoreCommands.
#pragma once

namespace engine {

void RegisterGuiAutomation();

}  // namespace engine
