// Portraits painted from a unit's figure: the primitive parts of the built model are ray
// traced from the front (a little from the right and above) into a small picture with soft
// light and a dark outline, on a transparent ground, so a tinted copy reads as the unit's
// silhouette. Used for the unit avatars of the collection, unlock and free-unit popups.
#pragma once

#include "platform/engine/texture.h"

namespace engine {
class GameObject;
}

namespace content {

// Paints the figure under `model` (its MeshRenderers of primitive meshes) into `texture`,
// keeping its size, and bumps its revision. A model without parts leaves it as it was.
void PaintFigurePortrait(engine::Texture& texture, const engine::GameObject& model);

}  // namespace content
