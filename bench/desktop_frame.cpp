// One desktop frame at 540x960 through the GL renderer on this machine's software GL
// (Mesa llvmpipe): 30 of the game's unit figures walking, 30 health bars, and a HUD-like
// canvas (top bar, counters, a scroll list, a bottom row of buttons), plain (argument 0)
// or drawn with the game's UI skin (argument 1); argument 2 is the skinned HUD over a busy
// fight's effects: 24 projectiles in flight with their trails and blob shadows, and merge
// pops, death puffs, hits and explosions bursting among the units (the game's own
// effects where it has them).
// Each frame is timed on the wall clock from the start of the engine step to the end of
// the buffer swap, with the GL finished (glFinish) so no queued drawing escapes the clock.
// "goal_share" is the share of the 8 ms desktop-frame goal one frame takes (median
// frame); "budget_pct" the per cent of a 60 fps frame (16.67 ms); "vs_plain" and
// "cpu_vs_plain" the median frame and the processor time against argument 0 of the same
// run.
// Run under a display: xvfb-run -a build/bench/bench_desktop_frame
// (without one it tries SDL's offscreen driver, and skips when that fails too).
// MB_BENCH_SHOT=file.png saves the last frame. MB_BENCH_SKIP=hud,units,bars,floor,effects
// (any of them) leaves those out, to see what each costs.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "content/units/unit_prefabs.h"
#include "game/config/const.h"
#include "platform/anim/animator.h"
#include "platform/desktop/desktop_window.h"
#include "platform/engine/engine.h"
#include "platform/gui/canvas.h"
#include "platform/gui/graphic.h"
#include "platform/gui/rect_transform.h"
#include "platform/gui/scroll_rect.h"
#include "platform/gui/selectable.h"
#include "platform/gui/ui_skin.h"
#include "platform/render/camera.h"
#include "platform/render/gl/gl_render_backend.h"
#include "platform/render/healthbar_overlay.h"
#include "platform/render/light.h"
#include "platform/render/blob_shadow.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/trail_renderer.h"
#include "platform/engine/resources.h"
#include "platform/engine/time.h"

namespace {
using namespace engine;

GameObject* Part(Transform* parent, PrimitiveType type, glm::vec3 at, glm::vec3 scale, const MaterialPtr& m) {
  auto* go = GameObject::Create("part", parent);
  go->transform()->SetLocalPosition(at);
  go->transform()->SetLocalScale(scale);
  auto* r = go->AddComponent<MeshRenderer>();
  r->SetPrimitive(type);
  r->SetSharedMaterial(m);
  return go;
}

// A figure of nine parts, about what a unit of the game draws.
GameObject* Figure(int i, const MaterialPtr& body, const MaterialPtr& trim) {
  auto* root = GameObject::Create("Unit" + std::to_string(i));
  root->transform()->SetPosition({(i % 6) * 1.2f - 3.0f, 0, 4.0f + (i / 6) * 1.5f});
  auto* t = root->transform();
  Part(t, PrimitiveType::Capsule, {0, 0.9f, 0}, {0.6f, 0.5f, 0.5f}, body);
  Part(t, PrimitiveType::Sphere, {0, 1.6f, 0}, glm::vec3(0.45f), body);
  Part(t, PrimitiveType::Cube, {0, 1.65f, 0.2f}, {0.3f, 0.1f, 0.1f}, trim);
  Part(t, PrimitiveType::Cylinder, {-0.2f, 0.3f, 0}, {0.18f, 0.3f, 0.18f}, trim);
  Part(t, PrimitiveType::Cylinder, {0.2f, 0.3f, 0}, {0.18f, 0.3f, 0.18f}, trim);
  Part(t, PrimitiveType::Capsule, {-0.4f, 1.0f, 0}, {0.15f, 0.35f, 0.15f}, body);
  Part(t, PrimitiveType::Capsule, {0.4f, 1.0f, 0}, {0.15f, 0.35f, 0.15f}, body);
  Part(t, PrimitiveType::Cube, {0.5f, 1.1f, 0.4f}, {0.08f, 0.08f, 0.9f}, trim);
  Part(t, PrimitiveType::Sphere, {0, 2.0f, 0}, glm::vec3(0.2f), trim);
  auto* anim = root->AddComponent<Animator>();
  anim->SetBool("Moving", true);
  return root;
}

double ProcessCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

RectTransform* Place(GameObject* go, glm::vec2 center, glm::vec2 size) {
  auto* rt = go->AddComponent<RectTransform>();
  rt->anchorMin = rt->anchorMax = {0, 0};
  rt->sizeDelta = size;
  rt->anchoredPosition = center;
  return rt;
}

Image* Box(GameObject* parent, glm::vec2 center, glm::vec2 size, glm::vec4 color) {
  auto* go = GameObject::Create("img", parent->transform());
  Place(go, center, size);
  auto* img = go->AddComponent<Image>();
  img->color = color;
  return img;
}

Text* Label(GameObject* parent, glm::vec2 center, glm::vec2 size, const std::string& s, int fontSize) {
  auto* go = GameObject::Create("txt", parent->transform());
  Place(go, center, size);
  auto* t = go->AddComponent<Text>();
  t->text = s;
  t->fontSize = fontSize;
  return t;
}

void BuildHud() {
  auto* canvas = GameObject::Create("HUD");
  canvas->AddComponent<Canvas>();
  Box(canvas, {540, 1840}, {1080, 160}, {0.1f, 0.1f, 0.2f, 0.85f});
  const char* counters[] = {"Coins 12,345", "Gems 678", "Level 12"};
  for (int i = 0; i < 3; ++i) {
    Box(canvas, {190.0f + i * 350, 1840}, {320, 100}, {0.2f, 0.2f, 0.35f, 1});
    Box(canvas, {70.0f + i * 350, 1840}, {70, 70}, {1, 0.8f, 0.2f, 1});
    Label(canvas, {210.0f + i * 350, 1840}, {260, 90}, counters[i], 40);
  }
  // A progress bar.
  Box(canvas, {540, 1700}, {900, 40}, {0, 0, 0, 0.6f});
  auto* fill = Box(canvas, {540, 1700}, {900, 40}, {0.3f, 0.9f, 0.3f, 1});
  fill->type = ImageType::Filled;
  fill->SetFillAmount(0.6f);
  // A radial timer, as offers show.
  auto* timer = Box(canvas, {980, 1560}, {120, 120}, {1, 1, 1, 0.9f});
  timer->type = ImageType::Filled;
  timer->fillMethod = FillMethod::Radial360;
  timer->SetFillAmount(0.7f);
  // A clipped scroll list of twelve rows.
  auto* view = GameObject::Create("List", canvas->transform());
  Place(view, {540, 520}, {1000, 500});
  view->AddComponent<Image>()->color = {0, 0, 0, 0.4f};
  view->AddComponent<RectMask2D>();
  auto* content = GameObject::Create("Content", view->transform());
  auto* crt = Place(content, {500, 0}, {1000, 1200});
  auto* scroll = view->AddComponent<ScrollRect>();
  scroll->content = Ref<RectTransform>(crt);
  for (int i = 0; i < 12; ++i) {
    Box(content, {500, 1150.0f - i * 100}, {960, 90}, {0.25f, 0.3f, 0.5f, 1});
    Label(content, {500, 1150.0f - i * 100}, {900, 80}, "Reward row " + std::to_string(i), 36);
  }
  // The bottom row of buttons.
  const char* names[] = {"Shop", "Heroes", "Battle", "Quests", "Settings"};
  for (int i = 0; i < 5; ++i) {
    auto* img = Box(canvas, {108.0f + i * 216, 110}, {200, 180}, {0.9f, 0.5f, 0.15f, 1});
    img->gameObject()->AddComponent<Button>()->interactable = i != 4;
    Label(img->gameObject(), {100, 40}, {200, 60}, names[i], 34);
  }
}

// The same HUD drawn with the game's UI skin: sliced panels and buttons, outlined texts,
// icons.
void BuildSkinnedHud() {
  auto* canvas = GameObject::Create("HUD");
  canvas->AddComponent<Canvas>();
  auto* bar = GameObject::Create("TopBar", canvas->transform());
  Place(bar, {540, 1840}, {1080, 160});
  UiSkin::AddPanel(bar, PanelStyle::Dark);
  const char* counters[] = {"12,345", "678", "Level 12"};
  const char* icons[] = {"Star", "Gem", "Lock"};
  for (int i = 0; i < 3; ++i) {
    auto* pill = GameObject::Create("Counter", canvas->transform());
    Place(pill, {190.0f + i * 350, 1840}, {320, 100});
    UiSkin::AddPanel(pill, PanelStyle::Inset);
    UiSkin::AddIcon(pill, "Icon", icons[i], {50, 50}, {80, 80}, {0, 0});
    UiSkin::AddLabel(pill, "Text", counters[i], 44, i == 1 ? TextStyle::Gold : TextStyle::Light);
  }
  auto* track = GameObject::Create("Progress", canvas->transform());
  Place(track, {540, 1700}, {900, 44});
  UiSkin::AddPanel(track, PanelStyle::BarBack);
  auto* fill = GameObject::Create("Fill", track->transform());
  Place(fill, {270, 22}, {540, 44});
  UiSkin::AddPanel(fill, PanelStyle::BarFill)->color = {0.4f, 0.9f, 0.3f, 1};
  auto* view = GameObject::Create("List", canvas->transform());
  Place(view, {540, 520}, {1000, 500});
  UiSkin::AddPanel(view, PanelStyle::Light);
  view->AddComponent<RectMask2D>();
  auto* content = GameObject::Create("Content", view->transform());
  auto* crt = Place(content, {500, 0}, {1000, 1200});
  view->AddComponent<ScrollRect>()->content = Ref<RectTransform>(crt);
  for (int i = 0; i < 12; ++i) {
    auto* row = GameObject::Create("Row", content->transform());
    Place(row, {500, 1150.0f - i * 100}, {940, 90});
    UiSkin::AddPanel(row, PanelStyle::Inset);
    UiSkin::AddLabel(row, "Text", "Reward row " + std::to_string(i), 36, TextStyle::Dark);
  }
  const char* names[] = {"Shop", "Heroes", "Battle", "Quests", "Settings"};
  const SkinColor colors[] = {SkinColor::Blue, SkinColor::Purple, SkinColor::Orange, SkinColor::Green, SkinColor::Grey};
  for (int i = 0; i < 5; ++i) {
    GameObject* b = UiSkin::MakeButton(canvas, names[i], colors[i], {0, 0}, {108.0f + i * 216, 110}, {200, 180}, names[i], 34);
    b->GetComponent<Button>()->interactable = i != 4;
  }
}

// A projectile flying an arc from one army to the other, again and again.
class Flight : public Behaviour {
 public:
  glm::vec3 from{0.0f}, to{0.0f};
  float duration = 0.8f, t = 0.0f;
  TrailRenderer* trail = nullptr;
  void Update() override {
    t += Time::deltaTime() / duration;
    if (t >= 1.0f) {
      t -= 1.0f;
      if (trail) trail->Clear();
    }
    glm::vec3 p = from + (to - from) * t;
    p.y += 2.0f * t * (1.0f - t) * 2.0f;
    transform()->SetPosition(p);
  }
};

// Bursts among the units: every few frames one of the effects at a unit's place.
class Bursts : public Behaviour {
 public:
  std::vector<PrefabPtr> effects;
  std::vector<glm::vec3> places;
  float every = 0.05f;
  void Update() override {
    _wait -= Time::deltaTime();
    while (_wait <= 0.0f && !effects.empty() && !places.empty()) {
      _wait += every;
      if (GameObject* go = Instantiate(effects[_next % effects.size()]))
        go->transform()->SetPosition(places[(_next * 7) % places.size()] + glm::vec3(0, 0.8f, 0));
      ++_next;
    }
  }

 private:
  float _wait = 0.0f;
  size_t _next = 0;
};

// A burst as the game's effects are made, for one the benchmark has no prefab of.
PrefabPtr BurstPrefab(const std::string& name, glm::vec4 color, int count, float speed, float size, float life) {
  if (PrefabPtr p = Resources::LoadPrefab(name)) return p;
  Resources::RegisterPrefab(name, [=](GameObject& root) {
    auto* ps = root.AddComponent<ParticleSystem>();
    ps->loop = false;
    ps->duration = 0.3f;
    ps->startLifetime = life;
    ps->startSpeed = speed;
    ps->startSize = size;
    ps->startColor = color;
    ps->rateOverTime = 0;
    ps->burstCount = count;
    ps->coneAngle = 60.0f;
    ps->maxParticles = count;
    ps->OnStopped = [](ParticleSystem& s) { Destroy(s.gameObject()); };
  });
  return Resources::LoadPrefab(name);
}

// A busy fight's effects over the two armies.
void BuildFightEffects(const std::vector<glm::vec3>& places) {
  // Projectiles: arrows, bullets and shells, each with its trail and blob shadow.
  struct Look {
    PrimitiveType shape;
    glm::vec3 scale;
    glm::vec4 color;
    float trailWidth;
  };
  const Look looks[] = {{PrimitiveType::Cube, {0.04f, 0.04f, 0.35f}, {0.55f, 0.4f, 0.24f, 1}, 0.03f},
                        {PrimitiveType::Sphere, {0.1f, 0.1f, 0.1f}, {1, 0.86f, 0.31f, 1}, 0.05f},
                        {PrimitiveType::Sphere, {0.2f, 0.2f, 0.2f}, {1, 0.47f, 0.16f, 1}, 0.1f}};
  for (int i = 0; i < 24; ++i) {
    const Look& look = looks[i % 3];
    auto* shot = GameObject::Create("Projectile");
    auto* shape = GameObject::Create("Shape", shot->transform());
    shape->transform()->SetLocalScale(look.scale);
    auto* r = shape->AddComponent<MeshRenderer>();
    r->SetPrimitive(look.shape);
    r->SetSharedMaterial(std::make_shared<Material>("Shot", look.color));
    auto* trail = GameObject::Create("Trail", shot->transform())->AddComponent<TrailRenderer>();
    trail->time = 0.2f;
    trail->SetWidth(look.trailWidth);
    trail->startColor = look.color;
    trail->endColor = glm::vec4(glm::vec3(look.color), 0.0f);
    auto* shadow = shot->AddComponent<BlobShadow>();
    shadow->radius = std::max(0.12f, std::max(look.scale.x, look.scale.z) * 0.5f);
    shadow->opacity = 0.3f;
    auto* flight = shot->AddComponent<Flight>();
    flight->from = places[i % places.size()] + glm::vec3(0, 1.0f, 0);
    flight->to = glm::vec3(flight->from.x * 0.5f, 0.5f, 12.5f);
    flight->t = static_cast<float>(i) / 24.0f;
    flight->trail = trail;
  }
  auto* bursts = GameObject::Create("Bursts")->AddComponent<Bursts>();
  bursts->places = places;
  // The game's death puff, hit and explosion; the level's merge pop.
  for (const char* name : {"Effects/DeathPuff", "Effects/MeleeHit", "Effects/Explosion"})
    if (PrefabPtr p = Resources::LoadPrefab(name)) bursts->effects.push_back(p);
  bursts->effects.push_back(BurstPrefab("Bench/MergePop", {1.0f, 0.85f, 0.3f, 1.0f}, 28, 3.0f, 0.15f, 0.5f));
  bursts->effects.push_back(BurstPrefab("Bench/DeathPuff", {0.92f, 0.9f, 0.86f, 1.0f}, 14, 1.2f, 0.45f, 0.55f));
}

// The plain case's figures of this run, for the other cases' ratios.
double gPlainFrameMs = 0.0, gPlainCpuMs = 0.0;

bool Skipped(const char* part) {
  const char* skip = std::getenv("MB_BENCH_SKIP");
  return skip && std::string(skip).find(part) != std::string::npos;
}

void BM_DesktopFrame(benchmark::State& state) {
  EngineOptions o;
  o.consoleLog = false;
  o.dataDir = "/tmp/mb-bench-desktop";
  o.screenWidth = 540;
  o.screenHeight = 960;
  Engine::Create(o);
  auto window = std::make_unique<DesktopWindow>();
  DesktopWindowOptions wo;
  wo.vsync = false;
  bool open = window->Open(wo);
  if (!open && !std::getenv("SDL_VIDEODRIVER")) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    open = window->Open(wo);
  }
  if (!open) {
    std::string why = "no display to draw on (" + window->error() + "); run under xvfb-run -a";
    window.reset();
    Engine::Destroy();
    state.SkipWithError(why.c_str());
    return;
  }
  auto backend = std::make_unique<GlRenderBackend>();
  if (!backend->Init()) {
    window.reset();
    Engine::Destroy();
    state.SkipWithError("the GL renderer did not start");
    return;
  }
  GlRenderBackend* gl = backend.get();
  RenderSystem::Get().SetBackend(std::move(backend));

  auto* cam = GameObject::Create("Main Camera");
  cam->SetTag("MainCamera");
  cam->transform()->SetPosition({0, 6, -4});
  cam->transform()->LookAt({0, 0, 7});
  cam->AddComponent<Camera>();
  GameObject::Create("Sun")->AddComponent<Light>()->transform()->SetEulerAngles({50, -30, 0});
  auto floorMat = std::make_shared<Material>("Floor", glm::vec4(0.3f, 0.55f, 0.3f, 1));
  auto* floor = GameObject::Create("Floor");
  floor->transform()->SetLocalScale({1.5f, 1, 1.5f});
  floor->transform()->SetPosition({0, 0, 7});
  auto* fr = floor->AddComponent<MeshRenderer>();
  fr->SetPrimitive(PrimitiveType::Plane);
  fr->SetSharedMaterial(floorMat);

  auto body = std::make_shared<Material>("Body", glm::vec4(0.8f, 0.3f, 0.3f, 1));
  auto trim = std::make_shared<Material>("Trim", glm::vec4(0.9f, 0.85f, 0.6f, 1));
  auto* overlay = GameObject::Create("Bars")->AddComponent<HealthbarOverlay>();
  // The game's own figures, both races over the levels; a figure of nine parts where a
  // prefab is missing.
  content::RegisterUnitPrefabs();
  std::vector<glm::vec3> places;
  for (int i = 0; i < 30 && !Skipped("units"); ++i) {
    Race race = i % 2 ? Race::Ranger : Race::Melee;
    int level = (i / 2) % CONST::MAX_UNIT_LEVEL;
    GameObject* unit = Instantiate(content::UnitPrefabName(race, level));
    if (unit) {
      unit->transform()->SetPosition({(i % 6) * 1.2f - 3.0f, 0, 4.0f + (i / 6) * 1.5f});
      if (auto* anim = unit->GetComponentInChildren<Animator>()) anim->SetBool("Moving", true);
    } else {
      unit = Figure(i, body, trim);
    }
    places.push_back(unit->transform()->position());
    if (!Skipped("bars")) overlay->RequestHealthbar()->SetupUI(100, 30.0f + i * 2, unit->transform(), {0, 2.4f, 0});
  }
  if (Skipped("floor")) floor->SetActive(false);
  if (!Skipped("hud")) {
    if (state.range(0)) BuildSkinnedHud();
    else BuildHud();
  }
  if (state.range(0) == 2 && !Skipped("effects")) {
    if (places.empty()) places.push_back({0, 0, 6});
    BuildFightEffects(places);
  }

  Engine::Get().RunFrames(3);  // uploads and text textures happen here, not in the timing
  GlRenderBackend::WaitForGpu();
  std::vector<double> frames;
  const double cpuStart = ProcessCpuMs();
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    Engine::Get().Step();  // ends with the buffer swap
    GlRenderBackend::WaitForGpu();
    frames.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    state.SetIterationTime(frames.back() / 1000.0);
  }
  // All threads' processor time (the software GL rasterises on its own threads): the
  // work a frame costs, steadier than the wall clock on a busy machine.
  state.counters["cpu_ms"] = (ProcessCpuMs() - cpuStart) / static_cast<double>(std::max<size_t>(frames.size(), 1));
  std::sort(frames.begin(), frames.end());
  const double median = frames.empty() ? 0.0 : frames[frames.size() / 2];
  const double cpuMs = state.counters["cpu_ms"];
  if (state.range(0) == 0) {
    gPlainFrameMs = median;
    gPlainCpuMs = cpuMs;
  } else if (gPlainFrameMs > 0.0 && gPlainCpuMs > 0.0) {
    state.counters["vs_plain"] = median / gPlainFrameMs;
    state.counters["cpu_vs_plain"] = cpuMs / gPlainCpuMs;
  }
  state.counters["frame_ms"] = median;
  state.counters["goal_share"] = median / 8.0;
  state.counters["budget_pct"] = 100.0 * median / (1000.0 / 60.0);
  state.counters["draw_calls"] = static_cast<double>(gl->lastFrame().drawCalls);
  state.counters["meshes"] = static_cast<double>(gl->lastFrame().meshes);
  state.counters["triangles"] = static_cast<double>(gl->lastFrame().triangles);
  state.counters["healthbars"] = static_cast<double>(gl->lastFrame().healthbars);
  state.counters["ui_items"] = static_cast<double>(gl->lastFrame().uiItems);
  state.counters["particles"] = static_cast<double>(gl->lastFrame().particles);
  // MB_BENCH_SHOT=file.png keeps a picture of the scene, to see what was measured.
  if (const char* shot = std::getenv("MB_BENCH_SHOT")) {
    window->RequestScreenshot(shot);
    Engine::Get().Step();
  }
  RenderSystem::Get().SetBackend(nullptr);
  window.reset();
  Engine::Destroy();
}
// 0: the plain HUD (as measured before the skin); 1: the HUD in the game's skin; 2: the
// skinned HUD over a busy fight's effects.
BENCHMARK(BM_DesktopFrame)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseManualTime();

}  // namespace
