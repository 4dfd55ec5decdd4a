// The floating damage number of the fight: the pooled "FloatGem", a bold gold number with a
// dark outline that turns to the camera.
#pragma once

namespace content {

void RegisterFloatGem();

}  // namespace content
