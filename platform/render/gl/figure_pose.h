// Procedural motion of a figure from its Animator's presentation, applied at draw time:
// a bob while moving, a lunge forward while attacking, a fall backwards when dying and
// a hop when winning. The result is a matrix in the animated object's own space.
#pragma once

#include <glm/mat4x4.hpp>

#include "platform/anim/animator.h"

namespace engine::gl {

glm::mat4 FigurePose(const AnimationPresentation& p);

}  // namespace engine::gl
