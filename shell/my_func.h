// MyFunc: the game's small shared helpers — the one money format for gem amounts
// (1.5K, 2.0M, 1.0B, truncated to one decimal), counting number labels, random picks,
// list chunks and layer changes.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/engine/tween.h"

namespace engine {
class GameObject;
class Text;
}

class MyFunc {
 public:
  // Threshold -> suffix, walked from the largest down.
  static const std::map<int64_t, std::string> abbrevations;

  static std::string FormatMoney(int64_t number);
  static std::string RandomValue(const std::vector<std::string>& input);

  template <class T>
  static std::vector<std::vector<T>> Split(const std::vector<T>& locations, int nSize) {
    std::vector<std::vector<T>> chunks;
    if (nSize <= 0) return chunks;
    for (size_t i = 0; i < locations.size(); i += static_cast<size_t>(nSize)) {
      size_t end = std::min(locations.size(), i + static_cast<size_t>(nSize));
      chunks.emplace_back(locations.begin() + static_cast<long>(i), locations.begin() + static_cast<long>(end));
    }
    return chunks;
  }

  static glm::vec3 GetRandomPosition(const glm::vec3& position, float deltaX, float deltaY, float deltaZ);

  // Counts a label from `from` to `to` over `duration` seconds after a 0.5 s pause,
  // showing prefix + FormatMoney(value) on every step and prefix + FormatMoney(to) at the end.
  // `text` receives the label text; `target` (optional) lets the caller kill the count.
  static engine::TweenPtr TweenNumber(int64_t from, int64_t to, std::function<void(const std::string&)> text,
                                      const std::string& prefix, float duration, const engine::Object* target = nullptr);

  // The same on a UI label; the count ends with the label's object.
  static engine::TweenPtr TweenNumber(int64_t from, int64_t to, engine::Text* text, const std::string& prefix,
                                      float duration);

  static void ChangeLayers(engine::GameObject* obj, int layer);
};
