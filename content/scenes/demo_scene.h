// "Demo": a small scene that shows the engine at work (objects turning and bobbing on
// tweens and coroutines) until the game's own scenes take over the start.
#pragma once

namespace content {

void RegisterDemoScene();

}  // namespace content
