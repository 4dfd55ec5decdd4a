// Portraits drawn from the unit figures themselves: the coloured parts of a figure are
// rasterised in software (no window needed) from a three-quarter front view, lit from the
// top left, with a dark outline around the silhouette on a see-through background. The
// collection, unlock and offer popups show them as the units' avatars.
#pragma once

#include <string>

#include "platform/engine/game_object.h"
#include "platform/engine/texture.h"

namespace content {

// The figure under `model` (every mesh renderer below it, inactive ones too) drawn into a
// size x size picture.
engine::TexturePtr RenderFigurePortrait(const engine::GameObject& model, int size, const std::string& name);

// The same picture, its pixels painted the first time anything reads them (the figure is
// taken as it stands now; later changes to it leave the picture alone).
engine::TexturePtr FigurePortraitLater(const engine::GameObject& model, int size, const std::string& name);

// Puts the portrait of `model` into the sprite the first time it is asked for that
// sprite (painted when first read, like FigurePortraitLater); later calls leave it as it is.
void PaintPortraitOnce(engine::Sprite& sprite, const engine::GameObject& model, int size = 160);

}  // namespace content
