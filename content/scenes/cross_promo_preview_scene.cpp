#include "content/scenes/cross_promo_preview_scene.h"

#include "content/pieces/cross_promo_piece.h"
#include "platform/engine/engine.h"
#include "platform/engine/scene.h"
#include "platform/gui/canvas.h"
#include "platform/gui/graphic.h"
#include "platform/gui/rect_transform.h"
#include "platform/gui/safe_area.h"
#include "platform/gui/ui_skin.h"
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
  // At the scale the result popups show the area, on a phone and on a wide window.
  canvas->AddComponent<engine::Canvas>()->expand = true;
  auto* background = GameObject::Create("Background", canvas->transform());
  background->AddComponent<engine::RectTransform>()->Stretch();
  background->AddComponent<engine::Image>()->color = {0.22f, 0.45f, 0.75f, 1.0f};  // the sky of the battlefield

  // The panel and its title keep clear of a notch, rounded corners and the home bar; the
  // background runs under them.
  auto* safe = GameObject::Create("SafeArea", canvas->transform());
  safe->AddComponent<engine::RectTransform>()->Stretch();
  safe->AddComponent<engine::SafeAreaFitter>();

  auto* panel = GameObject::Create("Panel", safe->transform());
  Place(panel, {0.5f, 0.5f}, {0.5f, 0.5f}, {960.0f, 420.0f});
  engine::UiSkin::AddPanel(panel, engine::PanelStyle::Dark);

  auto* container = GameObject::Create("CrossPromoContainer", panel->transform());
  Place(container, {0.0f, 0.0f}, {1.0f, 1.0f}, {-40.0f, -40.0f});
  auto* area = BuildCrossPromoArea(container->transform());
  area->SetActive(false);

  auto* title = GameObject::Create("Title", safe->transform());
  Place(title, {0.0f, 0.5f}, {1.0f, 0.5f}, {0.0f, 120.0f}, {0.0f, 330.0f});
  auto* text = title->AddComponent<engine::Text>();
  text->text = "Cross promotion preview";
  text->fontSize = 64;
  text->raycastTarget = false;
  engine::UiSkin::StyleText(text, engine::TextStyle::Title);

  canvas->AddComponent<CrossPromoPreview>()->area = area;
}
}  // namespace

void RegisterCrossPromoPreviewScene() {
  engine::SceneManager::RegisterScene("CrossPromoPreview", [](engine::Scene&) { Build(); });
}

}  // namespace content
