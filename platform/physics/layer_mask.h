// Physics layers by name ("Default" = 0, "UI" = 5, "Unit", "Pieces", ...) and masks of
// layers for queries. A GameObject's layer() is the index; a mask has bit 1 << layer.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

class LayerMask {
 public:
  static constexpr int kLayerCount = 32;

  LayerMask() = default;
  LayerMask(int bits) : value(bits) {}
  operator int() const { return value; }
  int value = 0;

  // -1 for a name no layer has.
  static int NameToLayer(std::string_view name);
  // "" for an unnamed or out-of-range layer.
  static std::string LayerToName(int layer);
  // Bits of the named layers; unknown names are skipped with a warning.
  static int GetMask(std::initializer_list<std::string_view> names);
  template <class... Names>
  static int GetMask(const Names&... names) {
    return GetMask({std::string_view(names)...});
  }
  // Names a layer for the whole program (content set-up).
  static void SetLayerName(int layer, std::string name);
};

}  // namespace engine
