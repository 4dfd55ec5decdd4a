/*
 * Boxes a transformed box without visiting its corners: absolute matrix terms weight the
 * half-sizes, so rotation or mirroring cannot cancel them.
 */
#include "platform/render/bounds.h"

#include <cmath>

namespace engine {

Bounds TransformedBounds(const Bounds& local, const glm::mat4& m) {
  glm::vec3 c = glm::vec3(m * glm::vec4(local.center, 1.0f));
  glm::vec3 e(0.0f);
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) e[i] += std::abs(m[j][i]) * local.extents[j];
  return {c, e};
}

}  // namespace engine
