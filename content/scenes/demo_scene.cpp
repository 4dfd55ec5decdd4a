#include "content/scenes/demo_scene.h"

#include "platform/engine/debug.h"
#include "platform/engine/engine.h"
#include "platform/engine/tween.h"

namespace content {

namespace {
using namespace engine;

// Turns its object at a steady rate and says so every second of game time.
class Spinner : public Behaviour {
 public:
  float degreesPerSecond = 90.0f;

  void Start() override { StartCoroutine(Report()); }
  void Update() override { transform()->Rotate({0, degreesPerSecond * Time::deltaTime(), 0}); }

 private:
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
    auto p = transform()->position();
    Tweens::Move(transform(), p + glm::vec3(0, 0.5f, 0), 0.75f)->SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
  }
};
}  // namespace

void RegisterDemoScene() {
  SceneManager::RegisterScene("Demo", [](Scene&) {
    for (int i = 0; i < 3; ++i) {
      auto* go = GameObject::Create("Cube" + std::to_string(i));
      go->transform()->SetPosition({static_cast<float>(i) * 2.0f - 2.0f, 0, 5});
      go->AddComponent<Spinner>()->degreesPerSecond = 45.0f * static_cast<float>(i + 1);
      go->AddComponent<Bobber>();
    }
    Debug::Log("Demo scene ready");
  });
}

}  // namespace content
