// The waiting scene "LevelComingSoon", shown once the player has passed the last level of
// the level table: the battlefield's colours and a message that new levels are on the way.
#pragma once

namespace content {

void RegisterComingSoonScene();

}  // namespace content
