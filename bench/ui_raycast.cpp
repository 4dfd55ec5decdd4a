// Cost of a UI ray cast (IsPointerOverUI runs one every frame of a touch) against HUD-sized
// and popup-heavy trees, and of collecting the draw list.
#include <benchmark/benchmark.h>

#include "platform/engine/engine.h"
#include "platform/gui/canvas.h"
#include "platform/gui/event_system.h"
#include "platform/gui/graphic.h"
#include "platform/gui/rect_transform.h"
#include "platform/gui/selectable.h"

namespace {

// panels x buttons-per-panel, each button with a label.
void Build(int panels, int buttons) {
  engine::EngineOptions o;
  o.consoleLog = false;
  o.dataDir = "/tmp/mb-bench-ui";
  engine::Engine::Create(o);
  auto* canvas = engine::GameObject::Create("Canvas");
  canvas->AddComponent<engine::Canvas>();
  for (int p = 0; p < panels; ++p) {
    auto* panel = engine::GameObject::Create("Panel", canvas->transform());
    // A panel gets only a rect, no graphic of its own; what there is to draw comes from its
    // buttons and labels.
    panel->AddComponent<engine::RectTransform>()->Stretch();
    for (int b = 0; b < buttons; ++b) {
      auto* go = engine::GameObject::Create("Button", panel->transform());
      auto* rt = go->AddComponent<engine::RectTransform>();
      rt->anchorMin = rt->anchorMax = {0, 0};
      // Rows of eight: button 15 lands at x = 100 + 7 * 110 = 870, y = 100 + 1 * 110 = 210. Each
      // panel repeats the same grid, so buttons of different panels stack up.
      rt->anchoredPosition = {float(100 + (b % 8) * 110), float(100 + (b / 8) * 110)};
      go->AddComponent<engine::Image>();
      go->AddComponent<engine::Button>();
      auto* label = engine::GameObject::Create("Label", go->transform());
      label->AddComponent<engine::RectTransform>()->Stretch();
      label->AddComponent<engine::Text>()->text = "OK";
    }
  }
  // One frame runs here, ahead of the caller's timed loop, so first-frame work stays out of the
  // figures.
  engine::Engine::Get().Step();
}

void BM_RaycastMiss(benchmark::State& state) {
  Build(static_cast<int>(state.range(0)), 16);
  // The point lies far from the last button's centre at (870, 210), so no button ends the search
  // early.
  for (auto _ : state) benchmark::DoNotOptimize(engine::EventSystem::current->Raycast({1070, 1910}));
  engine::Engine::Destroy();
}
BENCHMARK(BM_RaycastMiss)->Arg(1)->Arg(8)->Arg(32);

// Build makes a new engine for each run, so it must be destroyed after the loop.
void BM_CollectDrawList(benchmark::State& state) {
  Build(static_cast<int>(state.range(0)), 16);
  for (auto _ : state) benchmark::DoNotOptimize(engine::CollectUiDrawList());
  engine::Engine::Destroy();
}
// The argument counts panels: 32 gives 32 * 16 = 512 buttons, each with an image and a text.
BENCHMARK(BM_CollectDrawList)->Arg(1)->Arg(8)->Arg(32);

}  // namespace
