// The ad manager's part of the automation protocol: the "ads" field of "state".
#pragma once

// Registers the "ads" state field: whether the manager is initialised, the networks of
// each format list in order, the show timestamps and whether a banner is on screen.
void RegisterAdsAutomation();
