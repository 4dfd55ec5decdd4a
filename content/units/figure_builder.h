// Small helpers that build the unit figures out of primitive meshes: one coloured part
// per call, with materials shared per colour so a whole army draws with a few of them.
#pragma once

#include <string>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/engine/game_object.h"
#include "platform/render/mesh.h"

namespace content {

// A child of `parent` drawn as `type`, at a local position, scale and turn (degrees).
engine::GameObject* Part(engine::Transform* parent, const std::string& name, engine::PrimitiveType type,
                         const glm::vec3& position, const glm::vec3& scale, const glm::vec4& color,
                         const glm::vec3& eulerDegrees = glm::vec3(0.0f));

// An empty child (pivots, muzzle points).
engine::GameObject* Pivot(engine::Transform* parent, const std::string& name, const glm::vec3& position);

// Colour from 0-255 components.
constexpr glm::vec4 Rgb(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f, 1.0f}; }
// A colour darkened (k < 1) or lightened, as opaque as it was: multiplying the whole
// colour would also make the part see-through.
constexpr glm::vec4 Shade(const glm::vec4& c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

}  // namespace content
