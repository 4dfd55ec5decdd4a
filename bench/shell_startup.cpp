// Start-up of the real game on the embedded defaults (no remote server, the simulated ad
// network, a fresh data folder each time): from creating the engine, as the program does,
// to the first frame of the first level under the shell. The benchmark's time is the wall
// clock; "frames" counts the frames it took and "game_seconds" the virtual time they cover
// (1/60 s a frame, as headless runs play).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "app/program.h"
#include "game/battle/game_controller.h"
#include "platform/engine/engine.h"
#include "platform/engine/scene.h"
#include "shell/main_controller.h"

namespace {

bool LevelUnderTheShell() {
  engine::Scene* active = engine::SceneManager::GetActiveScene();
  MainController* main = MainController::Instance;
  return active && active->name() == "LevelBase" && main && main->Game && main->Game->FightStarted() == false &&
         engine::FindObjectOfType<GameController>() == main->Game.Get();
}

void BM_StartToFirstLevelFrame(benchmark::State& state) {
  const std::filesystem::path data = std::filesystem::temp_directory_path() / "mb-bench-startup";
  int frames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    std::filesystem::remove_all(data);
    state.ResumeTiming();

    app::ProgramOptions options;
    options.headless = true;
    options.dataDir = data.string();
    engine::EngineOptions eo;
    eo.consoleLog = false;
    eo.screenWidth = 1080;
    eo.screenHeight = 1920;
    if (!app::StartProgram(options, eo)) {
      state.SkipWithError("the program did not start");
      return;
    }
    frames = 0;
    // The level's first frame: its scene is active under the shell and its controller ran.
    while (!LevelUnderTheShell() && frames < 60 * 30) {
      engine::Engine::Get().Step();
      ++frames;
    }
    engine::Engine::Get().Step();
    ++frames;

    state.PauseTiming();
    bool reached = LevelUnderTheShell();
    engine::Engine::Destroy();
    state.ResumeTiming();
    if (!reached) {
      state.SkipWithError("the level under the shell was not reached within 30 game seconds");
      return;
    }
  }
  state.counters["frames"] = frames;
  state.counters["game_seconds"] = frames / 60.0;
  std::filesystem::remove_all(data);
}
BENCHMARK(BM_StartToFirstLevelFrame)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
