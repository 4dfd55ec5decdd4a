#include "content/content.h"

#include "content/scenes/demo_scene.h"

namespace content {

void RegisterAll() { RegisterDemoScene(); }

const char* StartScene() { return "Demo"; }

}  // namespace content
