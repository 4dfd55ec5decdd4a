#include "content/content.h"

#include "content/scenes/demo_scene.h"
#include "content/units/unit_prefabs.h"

namespace content {

void RegisterAll() {
  RegisterDemoScene();
  RegisterUnitPrefabs();
}

const char* StartScene() { return "Demo"; }

}  // namespace content
