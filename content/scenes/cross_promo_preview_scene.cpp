#include "content/scenes/cross_promo_preview_scene.h"

#include "content/pieces/cross_promo_piece.h"
#include "platform/engine/engine.h"
#include "platform/engine/scene.h"
#include "platform/gui/canvas.h"
#include "platform/gui/graphic.h"
#include "platform/gui/rect_transform.h"
#include "services/bootstrap/kx_mod.h"
#include "services/cross_promo/cross_promo_const.h"
#include "services/cross_promo/kx_cross_promo.h"

namespace content {

namespace {
using engine::GameObject;

// Starts the services and shows the area once cross promotion has started.
class CrossPromoPreview : public engine::Behaviour {
 public:
  engine::Ref<GameObject> area;

  void Start() override {
    auto* mod = KXMOD::Instance();
    if (!mod) return;
    engine::Ref<CrossPromoPreview> self(this);
    mod->OnRemoteFetchDoneEvent.Add([self] {
      if (auto* preview = self.Get()) preview->ShowArea();
    });
    if (!KXMOD::initialized()) mod->Initialize();
  }

 private:
  // Raised before and after the fetched values are active: the area shows once a
  // domain is known, so its list asks the configured server.
  void ShowArea() {
    KXCrossPromo::Initialize(false);
    if (CrossPromoConst::ServerConfig::SERVER_DOMAIN().empty()) return;
    if (auto* a = area.Get()) a->SetActive(true);
  }
};

engine::RectTransform* Place(GameObject* go, glm::vec2 anchorMin, glm::vec2 anchorMax, glm::vec2 size, glm::vec2 pos = {}) {
  auto* rect = go->AddComponent<engine::RectTransform>();
  rect->anchorMin = anchorMin;
  rect->anchorMax = anchorMax;
  rect->sizeDelta = size;
  rect->anchoredPosition = pos;
  return rect;
}

void Build() {
  engine::Engine::ConstructionScope scope;
  auto* canvas = GameObject::Create("Canvas");
  canvas->AddComponent<engine::Canvas>();
  auto* background = GameObject::Create("Background", canvas->transform());
  background->AddComponent<engine::RectTransform>()->Stretch();
  background->AddComponent<engine::Image>()->color = {0.12f, 0.16f, 0.27f, 1.0f};

  auto* panel = GameObject::Create("Panel", canvas->transform());
  Place(panel, {0.5f, 0.5f}, {0.5f, 0.5f}, {960.0f, 420.0f});
  panel->AddComponent<engine::Image>()->color = {0.23f, 0.31f, 0.52f, 1.0f};

  auto* container = GameObject::Create("CrossPromoContainer", panel->transform());
  Place(container, {0.0f, 0.0f}, {1.0f, 1.0f}, {-40.0f, -40.0f});
  auto* area = BuildCrossPromoArea(container->transform());
  area->SetActive(false);

  auto* title = GameObject::Create("Title", canvas->transform());
  Place(title, {0.0f, 0.5f}, {1.0f, 0.5f}, {0.0f, 120.0f}, {0.0f, 330.0f});
  auto* text = title->AddComponent<engine::Text>();
  text->text = "Cross promotion preview";
  text->fontSize = 56;
  text->raycastTarget = false;

  canvas->AddComponent<CrossPromoPreview>()->area = area;
}
}  // namespace

void RegisterCrossPromoPreviewScene() {
  engine::SceneManager::RegisterScene("CrossPromoPreview", [](engine::Scene&) { Build(); });
}

}  // namespace content
