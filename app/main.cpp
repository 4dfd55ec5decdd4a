// mergebattle: the game in a desktop window, or --headless on a virtual clock driven by
// an automation script (docs/automation.md).
#include <fstream>
#include <iostream>

#include "app/desktop_program.h"
#include "app/headless_runner.h"
#include "app/program.h"
#include "app/recording.h"
#include "platform/cli/command_line.h"
#include "platform/engine/debug.h"
#include "platform/engine/wall_clock.h"

// Settles the options, then hands them to the window program or runs the headless one itself.
// Everything that can be refused with status 2 from the options alone is checked before an engine
// exists.
int main(int argc, char** argv) {
  engine::CommandLine cli{"Merge Battle"};
  app::ProgramOptions o;
  cli.Flag("--headless", o.headless, "run without a window on the virtual clock");
  cli.Option("--script", o.script, "automation script (JSON lines), - for standard input");
  cli.Option("--data-dir", o.dataDir, "folder of the preferences and other saved files");
  cli.Option("--seed", o.seed, "seed of the random source");
  cli.Option("--screen", o.screen, "screen size WxH");
  std::string safeArea;
  cli.Option("--safe-area", safeArea, "pixels a notch or rounded corners take from the edges: T,R,B,L");
  cli.Option("--scene", o.scene, "start scene");
  cli.Option("--frames", o.frames, "quit after this many frames");
  cli.Option("--now", o.now, "local wall-clock time the run starts at, YYYY-MM-DDTHH:MM:SS");
  cli.Flag("--skip-tutorials", o.skipTutorials, "tutorials do not run");
  cli.Option("--record", o.record, "the window: record the session into FILE (replay it with --headless --script FILE)");
  if (auto status = cli.Parse(argc, argv)) return *status;

  engine::EngineOptions eo;
  eo.virtualClock = true;
  // A phone-shaped window by default; headless runs use the full reference size.
  int width = o.headless ? 1080 : 540, height = o.headless ? 1920 : 960;
  // On success this replaces the default size; the safe area is checked next because it is
  // measured against the result.
  if (!o.screen.empty() && !app::ParseScreen(o.screen, width, height)) {
    std::cerr << "--screen must look like 1080x1920" << std::endl;
    return 2;
  }
  if (!safeArea.empty() && !app::ParseSafeArea(safeArea, width, height, o.safeArea)) {
    std::cerr << "--safe-area must look like 60,0,40,0 (top, right, bottom, left pixels) and leave part of the screen"
              << std::endl;
    return 2;
  }
  if (!o.now.empty()) {
    auto start = engine::WallClock::ParseLocal(o.now);
    if (!start) {
      std::cerr << "--now must be a local time like 2026-12-30T21:05:00" << std::endl;
      return 2;
    }
    engine::WallClock::StartAt(*start);
  }
  if (!o.headless && !o.record.empty() && !o.script.empty()) {
    std::cerr << "--record records what a player does in the window; it does not go with --script" << std::endl;
    return 2;
  }
  if (o.headless && !o.record.empty()) {
    std::cerr << "--record is for the window; a headless run is already its script" << std::endl;
    return 2;
  }
  // A recorded session starts as it did: its seed, screen, wall time and profile.
  if (!o.script.empty() && o.script != "-") {
    // Reads only as far as the first command. RunScript later opens the file again from its start,
    // so the "recording" line is also run as a command. Standard input cannot be read twice, which
    // is why "-" is left out above.
    std::ifstream in(o.script);
    std::string error;
    // A file that does not open gives no header and no error here; the later open reports it.
    std::optional<app::RecordingHeader> header = in ? app::ReadHeader(in, error) : std::nullopt;
    // A plain script also has no header, but its error stays empty and it runs as usual.
    if (!error.empty()) {
      std::cerr << "replay: " << error << std::endl;
      return 2;
    }
    // May replace width, height, the seed and the tutorial setting, so it has to come before the
    // sizes are copied into the engine options.
    if (header && !app::PrepareReplay(*header, o, width, height)) return 2;
  }
  eo.screenWidth = width;
  eo.screenHeight = height;
  // The window program builds engine options of its own; eo serves the headless run only.
  if (!o.headless) return app::RunDesktop(o, width, height);
  if (!app::StartProgram(o, eo)) return 1;

  int status = 0;
  if (!o.script.empty()) {
    if (o.script == "-") {
      status = app::RunScript(std::cin, std::cout, std::cerr);
    } else {
      std::ifstream in(o.script);
      if (!in) {
        std::cerr << "cannot read script " << o.script << std::endl;
        engine::Engine::Destroy();
        return 2;
      }
      status = app::RunScript(in, std::cout, std::cerr);
    }
  }
  // These frames come on top of those the script ran, and they run even when the script failed.
  // The default of -1 runs none here, while in the window it means no limit.
  if (o.frames > 0) engine::Engine::Get().RunFrames(o.frames);
  engine::Engine::Destroy();
  return status;
}
