// The boot scene "Boot", where the programs start: a plain backdrop and the BootController
// that hands over to the loading scene.
#pragma once

namespace content {

void RegisterBootScene();

}  // namespace content
