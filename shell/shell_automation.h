// Automation of the shell (docs/automation.md): the state fields "shell", "wallet",
// "popups" and "loading"; the command "network" that sets the platform's reachability and
// "goto_level" that jumps to a level through the level scene manager; "back" that presses
// the back key (Escape) for one frame.
#pragma once

void RegisterShellAutomation();
