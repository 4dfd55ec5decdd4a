// Procedural poses from an animator's presentation.
#include <gtest/gtest.h>

#include <glm/vec4.hpp>

#include "platform/render/gl/figure_pose.h"

namespace {
using engine::AnimationPresentation;

// Turns an animation state into a matrix and follows two points through it, the feet and a point
// one unit above them. Comparing both tells a shift, which moves them alike, from a turn about the
// feet, which moves only the upper one: a fallen figure's top goes from (0, 1, 0) to (0, 0, -1).
TEST(FigurePoseTest, EachStateMovesTheFigureItsWay) {
  auto with = [](auto set) {
    AnimationPresentation p;
    set(p);
    return p;
  };
  struct Case {
    const char* what;
    AnimationPresentation p;
    glm::vec3 origin;  // where the figure's feet end up
    glm::vec3 top;     // where a point one unit above them ends up
  };
  // The swing reaches 0.3 along z at half its progress and is back at 0 when done. The fall is
  // complete at a dieTime of 0.5; at 5 the same lying pose is also 0.4 lower.
  const Case cases[] = {
      {"idle", AnimationPresentation{}, {0, 0, 0}, {0, 1, 0}},
      {"moving, top of a step", with([](auto& p) { p.moving = true; p.movePhase = 0.25f; }), {0, 0.08f, 0}, {0, 1.08f, 0}},
      {"attack at mid swing", with([](auto& p) { p.attacking = true; p.attackProgress = 0.5f; }), {0, 0, 0.3f}, {0, 1, 0.3f}},
      {"attack over", with([](auto& p) { p.attacking = true; p.attackProgress = 1.0f; }), {0, 0, 0}, {0, 1, 0}},
      {"fallen over backwards", with([](auto& p) { p.dying = true; p.dieTime = 0.5f; }), {0, 0, 0}, {0, 0, -1}},
      {"fallen and sunk", with([](auto& p) { p.dying = true; p.dieTime = 5.0f; p.moving = true; }), {0, -0.4f, 0}, {0, -0.4f, -1}},
      {"top of a hop", with([](auto& p) { p.winning = true; p.winTime = 1.0f / 3.0f; }), {0, 0.35f, 0}, {0, 1.35f, 0}},
  };
  for (const Case& c : cases) {
    glm::mat4 m = engine::gl::FigurePose(c.p);
    // With w at 1 these are points, so the matrix's translation counts.
    glm::vec3 o(m * glm::vec4(0, 0, 0, 1)), t(m * glm::vec4(0, 1, 0, 1));
    for (int i = 0; i < 3; ++i) {
      EXPECT_NEAR(o[i], c.origin[i], 1e-4f) << c.what;
      EXPECT_NEAR(t[i], c.top[i], 1e-4f) << c.what;
    }
  }
}

}  // namespace
