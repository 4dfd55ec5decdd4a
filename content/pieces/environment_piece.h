// Builds the environment manager with the game's three sceneries (grassland, desert,
// snow), each with its model, progress-bar icon, cell frames and background colour.
#pragma once

#include <vector>

#include "game/enemies/map_data.h"

class EnvironmentManager;

namespace content {

// The three sceneries, built once per process (their textures are shared).
const std::vector<MapDataPtr>& StockSceneries();

EnvironmentManager* BuildEnvironment();

}  // namespace content
