#include "content/pieces/lucky_flyer_piece.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "content/ui/ui_kit.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/gui/canvas.h"
#include "platform/gui/graphic.h"
#include "platform/gui/rect_transform.h"
#include "platform/image/shape_distance.h"
#include "platform/image/sprite_assets.h"
#include "platform/image/texture_assets.h"
#include "ui/rewards/lucky_reward.h"
#include "ui/rewards/reward_controller.h"

namespace content {

namespace {
using engine::GameObject;
using glm::vec2;
using glm::vec3;
using glm::vec4;
namespace shape = engine::shape;

constexpr const char* kFlyerArt = "UI/Rewards/LuckyFlyer";
constexpr int kArtWidth = 240, kArtHeight = 360;
// Over the HUD (10), under the popups (100).
constexpr int kFlyerSortingOrder = 50;
// The flight, in canvas units from the screen's centre: off the left edge to off the right,
// high over the enemy field.
constexpr float kFlightHeight = 470.0f;
constexpr float kFlightReach = 760.0f;

float Coverage(float distance) { return std::clamp(0.5f - distance, 0.0f, 1.0f); }

vec4 Over(vec4 below, vec4 above, float coverage) {
  float a = above.a * coverage;
  float outA = a + below.a * (1.0f - a);
  if (outA <= 0.0f) return vec4(0.0f);
  return vec4((vec3(above) * a + vec3(below) * below.a * (1.0f - a)) / outA, outA);
}

// A red balloon with a shine, three strings, and a wooden chest with a gold band and a
// blue gem on its lid.
vec4 FlyerPixel(float x, float y) {
  const vec2 p{x, y};
  vec4 c(0.0f);
  const vec2 balloon{120.0f, 100.0f};
  const vec2 radii{92.0f, 98.0f};
  // An ellipse distance, good enough near its rim.
  const vec2 q = (p - balloon) / radii;
  const float dBalloon = (glm::length(q) - 1.0f) * std::min(radii.x, radii.y);
  // The knot under the balloon.
  const float dKnot = shape::Polygon(p, {{110.0f, 206.0f}, {130.0f, 206.0f}, {120.0f, 192.0f}});
  // Strings from the knot to the chest's corners.
  float dString = std::min({shape::Segment(p, {120.0f, 204.0f}, {62.0f, 262.0f}),
                            shape::Segment(p, {120.0f, 204.0f}, {178.0f, 262.0f}),
                            shape::Segment(p, {120.0f, 204.0f}, {120.0f, 262.0f})}) - 1.5f;
  c = Over(c, vec4(0.95f, 0.93f, 0.85f, 1.0f), Coverage(dString));
  c = Over(c, vec4(0.55f, 0.08f, 0.12f, 1.0f), Coverage(dBalloon - 0.0f));
  {
    // Lit from the top left: a darker rim, a white shine.
    const float light = std::clamp(1.0f - glm::length(q - vec2(-0.35f, -0.4f)) * 0.6f, 0.0f, 1.0f);
    vec3 body = glm::mix(vec3(0.80f, 0.12f, 0.18f), vec3(1.0f, 0.42f, 0.45f), light);
    c = Over(c, vec4(body, 1.0f), Coverage(dBalloon + 5.0f));
    const float dShine = shape::Circle(p, balloon + vec2(-38.0f, -44.0f), 17.0f);
    c = Over(c, vec4(1.0f, 1.0f, 1.0f, 0.75f), Coverage(dShine));
  }
  c = Over(c, vec4(0.62f, 0.08f, 0.12f, 1.0f), Coverage(dKnot));
  // The chest.
  const vec2 chest{120.0f, 305.0f};
  const float dChest = shape::RoundBox(p, chest, {66.0f, 46.0f}, 10.0f);
  c = Over(c, vec4(0.36f, 0.20f, 0.08f, 1.0f), Coverage(dChest));
  c = Over(c, vec4(0.66f, 0.40f, 0.18f, 1.0f), Coverage(dChest + 6.0f));
  const float dLid = shape::RoundBox(p, chest + vec2(0.0f, -28.0f), {60.0f, 14.0f}, 6.0f);
  c = Over(c, vec4(0.78f, 0.50f, 0.24f, 1.0f), Coverage(dLid));
  for (float bx : {-42.0f, 42.0f}) {
    const float dBand = shape::RoundBox(p, chest + vec2(bx, 0.0f), {8.0f, 44.0f}, 2.0f);
    c = Over(c, vec4(1.0f, 0.80f, 0.22f, 1.0f), Coverage(dBand));
  }
  // The gem: a cut diamond shape with a bright facet.
  const vec2 g = chest + vec2(0.0f, -6.0f);
  const float dGem = shape::Polygon(p, {g + vec2(-24, -10), g + vec2(-12, -22), g + vec2(12, -22), g + vec2(24, -10),
                                        g + vec2(0, 22)});
  c = Over(c, vec4(0.10f, 0.25f, 0.60f, 1.0f), Coverage(dGem));
  c = Over(c, vec4(0.25f, 0.70f, 1.0f, 1.0f), Coverage(dGem + 3.0f));
  const float dFacet = shape::Polygon(p, {g + vec2(-12, -18), g + vec2(0, -18), g + vec2(-6, 4)});
  c = Over(c, vec4(0.85f, 0.97f, 1.0f, 0.9f), Coverage(dFacet));
  return c;
}

engine::SpritePtr FlyerSprite() {
  auto sprite = std::make_shared<engine::Sprite>();
  sprite->name = kFlyerArt;
  sprite->texture = engine::LoadTextureOr(kFlyerArt, [] {
    return ui::Picture("LuckyFlyer", kArtWidth, kArtHeight, [](float x, float y) { return FlyerPixel(x, y); });
  });
  engine::SpriteAssets::Register(kFlyerArt, sprite);
  return sprite;
}
}  // namespace

RewardController* BuildLuckyFlyer(engine::Transform* parent) {
  engine::Engine::ConstructionScope scope;
  GameObject* root = GameObject::Create("RewardController", parent);
  auto* canvas = root->AddComponent<engine::Canvas>();
  canvas->sortingOrder = kFlyerSortingOrder;
  canvas->expand = true;  // at the HUD's scale on a wide window too
  root->AddComponent<engine::RectTransform>()->Stretch();
  auto* controller = root->AddComponent<RewardController>();

  GameObject* flyer = GameObject::Create("LuckyReward", root->transform());
  ui::Place(flyer, {0.5f, 0.5f}, {0.0f, kFlightHeight}, {kArtWidth * 1.0f, kArtHeight * 1.0f});
  auto* art = flyer->AddComponent<engine::Image>();
  art->sprite = FlyerSprite();  // takes the touches of the whole flyer
  auto* reward = flyer->AddComponent<LuckyReward>();
  reward->reward = ui::Label(flyer, "Reward", "+0", 58, {0.5f, 0.0f}, {0.0f, -24.0f}, {320.0f, 80.0f},
                             engine::TextStyle::Gold);
  reward->reward->raycastTarget = false;
  reward->from = {-kFlightReach, 0.0f, 0.0f};
  reward->to = {kFlightReach, 0.0f, 0.0f};
  flyer->SetActive(false);
  controller->reward = reward;
  return controller;
}

}  // namespace content
