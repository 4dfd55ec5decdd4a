// Automation of the shell (docs/automation.md): the state fields "shell", "wallet",
// "popups" and "loading", and the command "network" that sets the platform's reachability.
#pragma once

void RegisterShellAutomation();
