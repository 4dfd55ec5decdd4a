#include "content/content.h"

#include "content/scenes/demo_scene.h"
#include "content/units/unit_prefabs.h"
#include "content/units/unit_skirmish.h"

namespace content {

void RegisterAll() {
  RegisterDemoScene();
  RegisterUnitPrefabs();
  RegisterSkirmishScene();
}

const char* StartScene() { return "Demo"; }

}  // namespace content
