#include "app/desktop_program.h"

#include <fstream>
#include <iostream>

#include "app/headless_runner.h"
#include "platform/desktop/desktop_window.h"
#include "platform/engine/application.h"
#include "platform/engine/automation.h"
#include "platform/engine/debug.h"

namespace app {

int RunDesktop(const ProgramOptions& options, int screenWidth, int screenHeight) {
  engine::EngineOptions eo;
  // A script drives the window on the virtual clock too, so its runs replay exactly.
  eo.virtualClock = !options.script.empty();
  eo.screenWidth = screenWidth;
  eo.screenHeight = screenHeight;
  if (!StartProgram(options, eo)) return 1;

  engine::DesktopWindow window;
  engine::DesktopWindowOptions wo;
  wo.width = screenWidth;
  wo.height = screenHeight;
  wo.vsync = options.script.empty();
  if (!window.Open(wo)) {
    std::cerr << "No window: " << window.error() << std::endl;
    engine::Engine::Destroy();
    return 3;
  }
  engine::Automation::RegisterCommand("screenshot", [&window](const engine::Automation::Json& c) {
    std::string file = c.value("file", "");
    if (file.empty()) throw engine::AutomationError("screenshot needs \"file\"");
    window.RequestScreenshot(file);
    engine::Engine::Get().Step();
    return engine::Automation::Json{{"file", file}, {"width", window.width()}, {"height", window.height()}};
  });

  int status = 0;
  if (!options.script.empty()) {
    if (options.script == "-") {
      status = RunScript(std::cin, std::cout, std::cerr);
    } else {
      std::ifstream in(options.script);
      if (!in) {
        std::cerr << "cannot read script " << options.script << std::endl;
        status = 2;
      } else {
        status = RunScript(in, std::cout, std::cerr);
      }
    }
  }
  auto& e = engine::Engine::Get();
  int frames = 0;
  while (status != 2 && !e.quitRequested() && (options.frames < 0 || frames < options.frames)) {
    e.Step();
    ++frames;
    if (options.script.empty()) window.PaceFrame();
  }
  window.Close();
  engine::Engine::Destroy();
  return status;
}

}  // namespace app
