#include "app/desktop_program.h"

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iostream>

#include "app/headless_runner.h"
#include "app/session_recorder.h"
#include "platform/audio/audio_system.h"
#include "platform/audio/sdl_audio_backend.h"
#include "platform/desktop/debug_console.h"
#include "platform/desktop/desktop_window.h"
#include "platform/engine/application.h"
#include "platform/engine/automation.h"
#include "platform/engine/debug.h"
#include "platform/engine/wall_clock.h"
#include "platform/render/gl/gl_render_backend.h"
#include "services/common/kx_const.h"

namespace app {

namespace {
double MsSince(std::chrono::steady_clock::time_point t) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t).count();
}
}  // namespace

int RunDesktopWindow(const ProgramOptions& givenOptions, int screenWidth, int screenHeight) {
  const auto started = std::chrono::steady_clock::now();
  ProgramOptions options = givenOptions;
  engine::EngineOptions eo;
  // A script drives the window on the virtual clock too, so its runs replay exactly; so
  // does a recorded session (a frame is always 1/60 s, paced to the real clock).
  eo.virtualClock = !options.script.empty() || !options.record.empty();
  SessionRecorder recorder;
  if (!options.record.empty()) {
    RecordingHeader header;
    header.seed = options.seed;
    header.screen = std::to_string(screenWidth) + "x" + std::to_string(screenHeight);
    header.now = options.now.empty() ? engine::WallClock::FormatLocal(engine::WallClock::Now()) : options.now;
    // The session runs from that whole second, as its replay will.
    if (auto start = engine::WallClock::ParseLocal(header.now)) engine::WallClock::StartAt(*start);
    header.skipTutorials = options.skipTutorials;
    options.beforeStartScene = [&recorder, header, file = options.record](std::string& error) mutable {
      header.version = engine::Application::version();
      header.tables = TableDigests();
      header.prefs = PrefsSnapshot();
      return recorder.Open(file, header, error);
    };
  }
  eo.screenWidth = screenWidth;
  eo.screenHeight = screenHeight;
  if (!StartProgram(options, eo)) return 1;
  if (!options.record.empty()) recorder.Start();
  const double startupMs = MsSince(started);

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
  // Something on screen at once: the sky colour of the first scenery, while the shaders
  // compile and the first scene is built.
  window.PresentPlain(0.53f, 0.78f, 0.92f);
  const double plainMs = MsSince(started);
  auto renderer = std::make_unique<engine::GlRenderBackend>();
  if (!renderer->Init()) {
    std::cerr << "No renderer: " << renderer->error() << std::endl;
    window.Close();
    engine::Engine::Destroy();
    return 3;
  }
  engine::RenderSystem::Get().SetBackend(std::move(renderer));
  const double rendererMs = MsSince(started);
  // Without a sound device the backend falls back to silence and says so once in the log;
  // a dummy driver asked for outright gets its one line here.
  const char* env = std::getenv("SDL_AUDIODRIVER");
  const std::string asked = env ? env : "";  // copied: the backend may change the variable
  auto audio = std::make_unique<engine::SdlAudioBackend>();
  if (audio->isOpen() && audio->driver() == "dummy" && asked == "dummy")
    engine::Debug::Log("Audio: SDL_AUDIODRIVER=dummy, running silent");
  engine::AudioSystem::Get().SetBackend(std::move(audio));
  engine::DebugConsole console([] { return KXCONST::ShowInGameDebug(); });
  console.Attach(window);
  engine::Automation::RegisterCommand("console", [&console](const engine::Automation::Json& c) {
    if (!console.SetVisible(c.value("show", true))) throw engine::AutomationError("the debug console is disabled in this build");
    engine::Engine::Get().Step();
    return engine::Automation::Json{{"visible", console.visible()}};
  });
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
    console.RunPending();
    e.Step();
    if (++frames == 1)
      engine::Debug::Logf(
          "Desktop: first frame presented {:.0f} ms after start, the first game frame {:.0f} ms (program {:.0f} ms, "
          "window {:.0f} ms, renderer {:.0f} ms)",
          plainMs, MsSince(started), startupMs, plainMs - startupMs, rendererMs - plainMs);
    if (options.script.empty()) window.PaceFrame();
  }
  console.Detach();
  recorder.Finish();
  // The sound device and the GL objects go before the engine and the window they use.
  engine::AudioSystem::Get().SetBackend(nullptr);
  engine::RenderSystem::Get().SetBackend(nullptr);
  window.Close();
  engine::Engine::Destroy();
  return status;
}

}  // namespace app

extern "C" __attribute__((visibility("default"))) int MergeBattleRunDesktop(const app::ProgramOptions* options,
                                                                            int screenWidth, int screenHeight) {
  return app::RunDesktopWindow(*options, screenWidth, screenHeight);
}
