// The UI's automation commands: "click" by object path through the UI rules (an error
// when the object is missing, inactive, not interactable or passed through by a canvas
// group), replacing the core command, and "tap" at a screen point through the event
// system ({"do":"tap","x":540,"y":960}). Call after Automation::RegisterCoreCommands.
#pragma once

#include "platform/engine/automation.h"

namespace engine {

class Button;
class Component;

void RegisterGuiAutomation();

// What the automation states report of a UI element: on screen (active in the hierarchy),
// and for a button whether a press would reach it now (interactable, no canvas group above
// it saying otherwise); a missing button is null.
bool IsShown(const Component* element);
bool IsClickable(const Button* button);
Automation::Json ButtonState(const Button* button);

}  // namespace engine
