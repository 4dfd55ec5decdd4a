// The "data" field of the automation state: the player profile, the progress counters
// and the board layout exactly as stored.
#pragma once

void RegisterDataAutomation();
