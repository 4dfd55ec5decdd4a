/*
 * Draws each random number from one shared mt19937, seeded with 0 until InitState reseeds it, so
 * results repeat only when the seed and the order of calls do.
 */
#include "platform/engine/random.h"

#include <cmath>

namespace engine {

namespace {
std::mt19937& Gen() {
  static std::mt19937 gen(0);
  return gen;
}
}  // namespace

std::mt19937& Random::Generator() { return Gen(); }
void Random::InitState(uint32_t seed) { Gen().seed(seed); }

int Random::Range(int min, int max) {
  if (max <= min) return min;
  return std::uniform_int_distribution<int>(min, max - 1)(Gen());
}

int64_t Random::Range(int64_t min, int64_t max) {
  if (max <= min) return min;
  return std::uniform_int_distribution<int64_t>(min, max - 1)(Gen());
}

float Random::Range(float min, float max) {
  if (max <= min) return min;
  float t = static_cast<float>(Gen()() - Gen().min()) / static_cast<float>(Gen().max() - Gen().min());
  return min + (max - min) * t;
}

float Random::value() { return Range(0.0f, 1.0f); }

glm::vec2 Random::insideUnitCircle() {
  float a = Range(0.0f, 6.2831853f);
  // Area grows with the square of the radius, so the square root spreads points evenly: a draw of
  // 0.25 gives radius 0.5, which encloses a quarter of the disc.
  float r = std::sqrt(value());
  return {r * std::cos(a), r * std::sin(a)};
}

glm::vec3 Random::onUnitSphere() {
  float z = Range(-1.0f, 1.0f);
  float a = Range(0.0f, 6.2831853f);
  float r = std::sqrt(std::max(0.0f, 1 - z * z));
  return {r * std::cos(a), r * std::sin(a), z};
}

// Volume grows with the cube of the radius, hence the cube root.
glm::vec3 Random::insideUnitSphere() { return onUnitSphere() * std::cbrt(value()); }

}  // namespace engine
