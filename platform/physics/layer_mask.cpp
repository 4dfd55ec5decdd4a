/*
 * Keeps one program-wide table of layer names and turns names into indices and bit masks. Lookups
 * and renaming share that table, so a new name counts from the next call on, while masks made
 * earlier keep their bits.
 */
#include "platform/physics/layer_mask.h"

#include <array>

#include "platform/engine/debug.h"

namespace engine {

namespace {
// Built on first use, so calls during static initialisation find it ready.
std::array<std::string, LayerMask::kLayerCount>& Names() {
  static std::array<std::string, LayerMask::kLayerCount> names = [] {
    std::array<std::string, LayerMask::kLayerCount> n;
    n[0] = "Default";
    n[1] = "TransparentFX";
    n[2] = "Ignore Raycast";
    n[4] = "Water";
    n[5] = "UI";
    n[8] = "Unit";
    n[9] = "Pieces";
    return n;
  }();
  return names;
}
}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
  // Unnamed layers hold empty strings, so an empty name would otherwise match the first of them.
  if (name.empty()) return -1;
  auto& names = Names();
  // If two layers share a name, the lower index wins.
  for (int i = 0; i < kLayerCount; ++i)
    if (names[static_cast<size_t>(i)] == name) return i;
  return -1;
}

std::string LayerMask::LayerToName(int layer) {
  if (layer < 0 || layer >= kLayerCount) return {};
  return Names()[static_cast<size_t>(layer)];
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
  int mask = 0;
  for (auto n : names) {
    int layer = NameToLayer(n);
    if (layer < 0) {
      Debug::LogWarning("LayerMask: there is no layer named '" + std::string(n) + "'");
      continue;
    }
    // "UI" and "Unit" under their starting names give 32 | 256 = 288.
    mask |= 1 << layer;
  }
  return mask;
}

void LayerMask::SetLayerName(int layer, std::string name) {
  if (layer < 0 || layer >= kLayerCount) {
    Debug::LogWarning("LayerMask: layer " + std::to_string(layer) + " is out of range");
    return;
  }
  Names()[static_cast<size_t>(layer)] = std::move(name);
}

}  // namespace engine
