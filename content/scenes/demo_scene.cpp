/*
 * Builds a scene in two passes, first the 3D world and then the canvas, out of engine components
 * and four small behaviours that animate them. Shape and Label create an object, place it and
 * return the part the caller goes on to set up. The behaviours move things by per-frame updates or
 * an endless tween, and a coroutine logs alongside. Background and button take their colours and
 * position from DemoLayout, so checks that read those constants follow a change to them.
 */
#include "content/scenes/demo_scene.h"

#include <cmath>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/engine/debug.h"
#include "platform/engine/engine.h"
#include "platform/engine/tween.h"
#include "platform/gui/canvas.h"
#include "platform/image/texture_assets.h"
#include "platform/gui/graphic.h"
#include "platform/gui/rect_transform.h"
#include "platform/gui/selectable.h"
#include "platform/render/camera.h"
#include "platform/render/healthbar_overlay.h"
#include "platform/render/light.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/text_mesh.h"
#include "platform/render/trail_renderer.h"

namespace content {

namespace {
using namespace engine;

// Turns its object at a steady rate and says so every second of game time.
class Spinner : public Behaviour {
 public:
  float degreesPerSecond = 90.0f;

  void Start() override { StartCoroutine(Report()); }
  // Scaled by the frame's time, so the speed does not depend on the frame rate: at 90 degrees a
  // second, a frame of 0.02 s turns 1.8 degrees.
  void Update() override { transform()->Rotate({0, degreesPerSecond * Time::deltaTime(), 0}); }

 private:
  // Ends after the third report, while the turning goes on in Update.
  Coroutine Report() {
    for (int i = 1; i <= 3; ++i) {
      co_await WaitForSeconds(1.0f);
      Debug::Log(name() + " has turned for " + std::to_string(i) + " s");
    }
  }
};

// Bobs up and down without end.
class Bobber : public Behaviour {
 public:
  void Start() override {
    // The target is worked out once from the position at start, so the object must be placed
    // before then. One way takes 0.75 s, a full bob 1.5 s.
    auto p = transform()->position();
    Tweens::Move(transform(), p + glm::vec3(0, 0.5f, 0), 0.75f)->SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
  }
};

// Drains and refills its health bar, to show the overlay moving with its target.
class Pulse : public Behaviour {
 public:
  Healthbar* bar = nullptr;
  void Update() override {
    if (!bar) return;
    float t = Time::time();
    // Stays within the 100 given to SetupUI: full at t = 0, half at about 1.57 s, empty at about
    // 3.14 s.
    bar->UpdateUI(50.0f + 50.0f * std::cos(t));
  }
};

// Circles a centre, leaving its trail behind.
class Orbiter : public Behaviour {
 public:
  glm::vec3 center{0, 0, 0};
  float radius = 1.5f;
  void Update() override {
    // At 2.5 radians a second a lap takes about 2.5 s; the doubled angle below makes the height
    // rise and fall twice in each lap.
    float a = Time::time() * 2.5f;
    transform()->SetPosition(center + glm::vec3(std::cos(a) * radius, 0.4f * std::sin(a * 2.0f), std::sin(a) * radius));
  }
};

// Two greens in squares, eight to a side.
TexturePtr CheckerTexture() {
  auto t = std::make_shared<Texture>();
  t->width = t->height = 128;
  t->pixels.resize(128 * 128 * 4);
  for (int y = 0; y < 128; ++y)
    for (int x = 0; x < 128; ++x) {
      // Integer division gives the square's column and row, and an even sum is dark: x = 20, y = 5
      // gives 1 + 0, a light square.
      bool dark = ((x / 16) + (y / 16)) % 2 == 0;
      uint8_t* p = &t->pixels[(y * 128 + x) * 4];
      p[0] = dark ? 70 : 95;
      p[1] = dark ? 130 : 160;
      p[2] = dark ? 70 : 90;
      p[3] = 255;
    }
  return t;
}

// Takes an array of exactly three, so a colour of another length does not compile; alpha is set to
// 1.
glm::vec4 Rgb(const float (&c)[3]) { return {c[0], c[1], c[2], 1.0f}; }

GameObject* Shape(const std::string& name, PrimitiveType type, const glm::vec3& at, const glm::vec3& scale,
                  const glm::vec4& color) {
  auto* go = GameObject::Create(name);
  go->transform()->SetPosition(at);
  go->transform()->SetLocalScale(scale);
  auto* r = go->AddComponent<MeshRenderer>();
  r->SetPrimitive(type);
  // A fresh material for each shape, so a change to one, such as the comet's shader, leaves the
  // others alone.
  r->SetSharedMaterial(std::make_shared<Material>(name, color));
  return go;
}

// Anchors to the parent's bottom-left corner, so center is measured from that corner of the
// parent, not of the screen. A rect the object already has is reused.
RectTransform* Place(GameObject* go, glm::vec2 center, glm::vec2 size) {
  auto* rt = go->GetComponent<RectTransform>();
  if (!rt) rt = go->AddComponent<RectTransform>();
  rt->anchorMin = rt->anchorMax = {0, 0};
  rt->sizeDelta = size;
  rt->anchoredPosition = center;
  return rt;
}

Text* Label(GameObject* parent, const std::string& name, const std::string& text, int size, glm::vec2 center,
            glm::vec2 box) {
  auto* go = GameObject::Create(name, parent->transform());
  Place(go, center, box);
  auto* t = go->AddComponent<Text>();
  t->text = text;
  t->fontSize = size;
  t->raycastTarget = false;
  return t;
}

void BuildWorld() {
  auto* cam = GameObject::Create("Main Camera");
  cam->SetTag("MainCamera");
  cam->transform()->SetPosition({0, 2.2f, -3.5f});
  cam->transform()->LookAt({0, 0.3f, 5});
  auto* camera = cam->AddComponent<Camera>();
  camera->backgroundColor = Rgb(DemoLayout::kBackground);

  auto* sun = GameObject::Create("Directional Light");
  sun->transform()->SetEulerAngles({50, -30, 0});
  sun->AddComponent<Light>()->intensity = 1.0f;

  // The floor's picture comes through the renderer's property block, as a board cell's
  // frame does; assets/Textures/DemoFloor.png would replace the generated one.
  auto* floor = Shape("Floor", PrimitiveType::Plane, {0, -1.0f, 6}, {0.8f, 1, 0.8f}, {1, 1, 1, 1});
  MaterialPropertyBlock block;
  block.SetTexture("_MainTex", LoadTextureOr("Textures/DemoFloor", CheckerTexture));
  floor->GetComponent<MeshRenderer>()->SetPropertyBlock(block);
  const glm::vec4 colors[3] = {{0.85f, 0.25f, 0.25f, 1}, {0.25f, 0.75f, 0.95f, 1}, {0.95f, 0.85f, 0.25f, 1}};
  const PrimitiveType types[3] = {PrimitiveType::Cube, PrimitiveType::Cube, PrimitiveType::Cube};
  for (int i = 0; i < 3; ++i) {
    // x runs -2, 0, 2, and the speeds set below are 45, 90 and 135 degrees a second.
    auto* go = Shape("Cube" + std::to_string(i), types[i], {static_cast<float>(i) * 2.0f - 2.0f, 0, 5}, glm::vec3(1.2f),
                     colors[i]);
    go->AddComponent<Spinner>()->degreesPerSecond = 45.0f * static_cast<float>(i + 1);
    go->AddComponent<Bobber>();
  }
  Shape("Ball", PrimitiveType::Sphere, {0, -0.3f, 8}, glm::vec3(1.4f), {0.75f, 0.45f, 0.95f, 1});

  auto* overlay = GameObject::Create("Healthbars")->AddComponent<HealthbarOverlay>();
  auto* bar = overlay->RequestHealthbar();
  // Found by the name the loop gave it; if the cubes are renamed, the check below skips the health
  // bar's setup.
  auto* middle = GameObject::Find("Cube1");
  if (bar && middle) {
    bar->SetupUI(100, 100, middle->transform(), {0, 1.1f, 0});
    middle->AddComponent<Pulse>()->bar = bar;
  }

  auto* comet = Shape("Comet", PrimitiveType::Sphere, {0, 1.2f, 8}, glm::vec3(0.3f), {1.0f, 0.95f, 0.6f, 1});
  comet->GetComponent<MeshRenderer>()->material()->shader = "Unlit";
  auto* orbit = comet->AddComponent<Orbiter>();
  orbit->center = {0, 1.2f, 8};
  auto* trail = comet->AddComponent<TrailRenderer>();
  trail->time = 0.6f;
  trail->startWidth = 0.25f;
  // Zero width here and zero alpha in the end colour let the tail thin out and vanish instead of
  // ending in a hard edge.
  trail->endWidth = 0.0f;
  trail->startColor = {1.0f, 0.9f, 0.4f, 0.9f};
  trail->endColor = {1.0f, 0.3f, 0.1f, 0.0f};

  auto* sign = GameObject::Create("Sign");
  sign->transform()->SetPosition({0, 2.6f, 8});
  auto* text = sign->AddComponent<TextMesh>();
  text->text = "the engine\nat work";
  text->characterSize = 0.5f;
  text->color = {1.0f, 1.0f, 1.0f, 1.0f};

  auto* sparks = GameObject::Create("Sparks");
  sparks->transform()->SetPosition({1.0f, -0.9f, 6.0f});
  sparks->transform()->SetEulerAngles({-90, 0, 0});
  auto* ps = sparks->AddComponent<ParticleSystem>();
  ps->startLifetime = 1.2f;
  ps->startSpeed = 3.0f;
  ps->startSize = 0.25f;
  ps->gravityModifier = 0.5f;
  ps->rateOverTime = 25.0f;
  ps->startColor = {1.0f, 0.8f, 0.3f, 1.0f};
}

void BuildUi() {
  auto* canvas = GameObject::Create("Canvas");
  canvas->AddComponent<Canvas>();
  auto* title = Label(canvas, "Title", "Merge Battle", 84, {540, 1760}, {1000, 140});
  title->color = {1, 1, 1, 1};

  auto* buttonGo = GameObject::Create("Button", canvas->transform());
  Place(buttonGo, {DemoLayout::kButtonCenter[0], DemoLayout::kButtonCenter[1]},
        {DemoLayout::kButtonSize[0], DemoLayout::kButtonSize[1]});
  auto* image = buttonGo->AddComponent<Image>();
  image->color = Rgb(DemoLayout::kButton);
  auto* button = buttonGo->AddComponent<Button>();
  button->targetGraphic = Ref<Graphic>(image);
  // The centre is half the button's size, 260 and 85, because Place measures from the button's own
  // corner.
  auto* label = Label(buttonGo, "Label", "Tap me", 56, {DemoLayout::kButtonSize[0] / 2, DemoLayout::kButtonSize[1] / 2},
                      {DemoLayout::kButtonSize[0], DemoLayout::kButtonSize[1]});
  label->color = {0.15f, 0.08f, 0.02f, 1};
  auto* source = buttonGo->AddComponent<AudioSource>();
  // The count lives on the heap because it must outlast this function; the listener's captured
  // pointer keeps it alive.
  auto taps = std::make_shared<int>(0);
  // Refs rather than raw pointers, so that each tap can check that the label and the source still
  // exist.
  Ref<Text> labelRef(label);
  Ref<AudioSource> sourceRef(source);
  button->onClick.AddListener([taps, labelRef, sourceRef] {
    ++*taps;
    if (auto* l = labelRef.Get()) l->text = "Tapped " + std::to_string(*taps);
    // The clip is asked for at each tap; without one the tap is silent but still counted.
    if (auto clip = AudioClip::Load("Audios/Click"); clip && sourceRef.Get()) sourceRef->PlayOneShot(clip);
    Debug::Log("Demo button tapped " + std::to_string(*taps));
  });
}
}  // namespace

void RegisterDemoScene() {
  SceneManager::RegisterScene("Demo", [](Scene&) {
    BuildWorld();
    BuildUi();
    Debug::Log("Demo scene ready");
  });
}

}  // namespace content
