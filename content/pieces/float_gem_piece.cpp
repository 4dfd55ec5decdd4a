/*
 * Registers, under FloatGem's pool name, a builder that puts a styled text mesh and a FloatGem on
 * the root object it receives.
 */
#include "content/pieces/float_gem_piece.h"

#include "platform/engine/game_object.h"
#include "platform/engine/resources.h"
#include "platform/render/text_mesh.h"
#include "ui/rewards/float_gem.h"

namespace content {

void RegisterFloatGem() {
  engine::Resources::RegisterPrefab(FloatGem::kPoolName, [](engine::GameObject& root) {
    auto* text = root.AddComponent<engine::TextMesh>();
    text->fontSize = 10;
    text->characterSize = 0.5f;
    text->anchor = engine::TextAnchor::LowerCenter;
    text->bold = true;
    text->outlineWidth = 0.16f;
    text->outlineColor = {0.25f, 0.08f, 0.04f, 1.0f};
    text->color = {1.0f, 0.86f, 0.25f, 1.0f};
    text->faceCamera = true;
    // Added after the text, so the gem can be given its pointer straight away.
    auto* gem = root.AddComponent<FloatGem>();
    gem->textMesh = text;
  });
}

}  // namespace content
