/*
 * Registers a scene made of a camera rig, the splash backdrop and a translucent plate with one
 * message, parented to the backdrop's canvas.
 */
#include "content/scenes/coming_soon_scene.h"

#include "content/pieces/camera_rig_piece.h"
#include "content/pieces/popup_piece.h"
#include "content/scenes/splash_backdrop.h"
#include "platform/engine/engine.h"
#include "platform/gui/graphic.h"
#include "platform/gui/rect_transform.h"

namespace content {

void RegisterComingSoonScene() {
  engine::SceneManager::RegisterScene("LevelComingSoon", [](engine::Scene&) {
    engine::Engine::ConstructionScope scope;
    BuildCameraRig();
    engine::GameObject* canvas = BuildSplashBackdrop("ComingSoonCanvas");
    auto* plate = engine::GameObject::Create("Message", canvas->transform());
    auto* rect = plate->AddComponent<engine::RectTransform>();
    // With both anchors on one point, sizeDelta is the plate's full size, 900 by 300, and the
    // plate stays 36% of the way up the canvas whatever the screen's shape.
    rect->anchorMin = rect->anchorMax = {0.5f, 0.36f};
    rect->sizeDelta = {900.0f, 300.0f};
    auto* image = plate->AddComponent<engine::Image>();
    image->color = {0.10f, 0.14f, 0.30f, 0.75f};
    image->raycastTarget = false;
    auto* text = AddLabel(plate, "Text", "You beat every level!\nNew levels are coming soon.", 56);
    text->fontStyle = engine::FontStyle::Bold;
  });
}

}  // namespace content
