/*
 * Builds one matrix from the animation state it is given, keeping nothing between calls. Dying
 * overrides winning, and either overrides attacking and moving, which can add up.
 */
#include "platform/render/gl/figure_pose.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

namespace engine::gl {

namespace {
constexpr float kPi = 3.14159265f;
constexpr float kStepsPerSecond = 2.0f;
constexpr float kBobHeight = 0.08f;
constexpr float kLungeDistance = 0.3f;
constexpr float kFallSeconds = 0.5f;
constexpr float kSinkSeconds = 1.0f;
constexpr float kSinkDepth = 0.4f;
constexpr float kHopHeight = 0.35f;
constexpr float kHopsPerSecond = 1.5f;
}  // namespace

glm::mat4 FigurePose(const AnimationPresentation& p) {
  glm::mat4 m(1.0f);
  if (p.dying) {
    // Tip over backwards about the feet, then sink a little into the ground.
    float fall = std::clamp(p.dieTime / kFallSeconds, 0.0f, 1.0f);
    // Starts once the fall has ended: at dieTime 1.0 sink is 0.5, which is 0.2 units down.
    float sink = std::clamp((p.dieTime - kFallSeconds) / kSinkSeconds, 0.0f, 1.0f);
    m = glm::translate(m, {0, -kSinkDepth * sink, 0});
    // The turn starts fast and eases out: at fall 0.5 it has covered 0.75 of the quarter turn.
    return glm::rotate(m, -0.5f * kPi * fall * (2.0f - fall), glm::vec3(1, 0, 0));
  }
  if (p.winning) return glm::translate(m, {0, kHopHeight * std::abs(std::sin(p.winTime * kPi * kHopsPerSecond)), 0});
  // Out and back: furthest at progress 0.5, home again at 0 and 1.
  if (p.attacking) m = glm::translate(m, {0, 0, kLungeDistance * std::sin(kPi * std::clamp(p.attackProgress, 0.0f, 1.0f))});
  if (p.moving) m = glm::translate(m, {0, kBobHeight * std::abs(std::sin(p.movePhase * kPi * kStepsPerSecond)), 0});
  return m;
}

}  // namespace engine::gl
