// Drawing a unit's portrait from its figure in software (the avatars of the collection,
// unlock and offer popups): the biggest beast and ranger figures at the size the unit
// templates use, 160 pixels a side. Each kind is drawn once per run, on its first build.
#include <benchmark/benchmark.h>

#include "content/content.h"
#include "content/units/figure_portrait.h"
#include "content/units/unit_prefabs.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"

namespace {

void BM_FigurePortrait(benchmark::State& state) {
  engine::EngineOptions options;
  options.consoleLog = false;
  engine::Engine::Create(options);
  content::RegisterAll();
  auto* holder = engine::GameObject::Create("Holder");
  holder->SetActive(false);
  const Race race = state.range(0) == 0 ? Race::Melee : Race::Ranger;
  engine::GameObject* model = content::BuildUnitFigure(holder->transform(), race, 10);
  for (auto _ : state) benchmark::DoNotOptimize(content::RenderFigurePortrait(*model, 160, "bench"));
  state.SetLabel(ToString(race) + " 11");
  engine::Engine::Destroy();
}
BENCHMARK(BM_FigurePortrait)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
