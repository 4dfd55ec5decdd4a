// The one seedable random source (--seed), so headless runs replay exactly.
#pragma once

#include <cstdint>
#include <random>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {

class Random {
 public:
  static void InitState(uint32_t seed);
  // Integers: min inclusive, max exclusive (min when max <= min).
  static int Range(int min, int max);
  static int64_t Range(int64_t min, int64_t max);
  // Floats: both ends inclusive.
  static float Range(float min, float max);
  static float value();  // [0, 1]
  static glm::vec2 insideUnitCircle();
  static glm::vec3 insideUnitSphere();
  static glm::vec3 onUnitSphere();
  static std::mt19937& Generator();
};

}  // namespace engine
