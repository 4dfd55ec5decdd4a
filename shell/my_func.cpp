/*
 * Helpers for short money labels, random picks and positions, number tweens and layer changes. The
 * tweens write their text through FormatMoney, so a running counter and a still label look alike.
 */
#include "shell/my_func.h"

#include <cmath>
#include <cstdlib>

#include <fmt/format.h>

#include "platform/engine/game_object.h"
#include "platform/engine/random.h"
#include "platform/gui/graphic.h"

// FormatMoney walks this map backwards and relies on its ascending keys to meet the largest
// threshold first.
const std::map<int64_t, std::string> MyFunc::abbrevations = {
    {1000, "K"}, {1000000, "M"}, {1000000000, "B"}};

namespace {
// One decimal digit with "," between groups of thousands, whatever the machine's locale.
std::string FormatN1(float value) {
  std::string s = fmt::format("{:.1f}", value);
  bool negative = !s.empty() && s[0] == '-';
  // The sign is taken off before grouping; otherwise "-250" would count as four digits and become
  // "-,250".
  if (negative) s.erase(0, 1);
  size_t dot = s.find('.');
  std::string whole = s.substr(0, dot), frac = s.substr(dot);
  std::string grouped;
  for (size_t i = 0; i < whole.size(); ++i) {
    // A comma goes in wherever a multiple of three digits remains: in "2500" that is before the 5,
    // giving "2,500".
    if (i > 0 && (whole.size() - i) % 3 == 0) grouped += ',';
    grouped += whole[i];
  }
  return (negative ? "-" : "") + grouped + frac;
}
}  // namespace

std::string MyFunc::FormatMoney(int64_t number) {
  float f = static_cast<float>(number);
  for (auto it = abbrevations.rbegin(); it != abbrevations.rend(); ++it) {
    float threshold = static_cast<float>(it->first);
    // The absolute value picks the suffix, so -1500 becomes "-1.5K". Below 1000 no threshold
    // matches and the plain integer is returned.
    if (std::fabs(f) >= threshold) {
      float scaled = f / threshold * 10.0f;
      // Cuts to one decimal instead of rounding: 1999 scales to 19.99, is cut to 19 and shows
      // "1.9K".
      auto truncated = static_cast<int64_t>(scaled);  // toward zero
      float value = static_cast<float>(truncated) / 10.0f;
      return FormatN1(value) + it->second;
    }
  }
  return std::to_string(number);
}

std::string MyFunc::RandomValue(const std::vector<std::string>& input) {
  if (input.empty()) return "";
  // The index stays valid only because the integer Range leaves out its upper bound.
  return input[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(input.size())))];
}

glm::vec3 MyFunc::GetRandomPosition(const glm::vec3& p, float dx, float dy, float dz) {
  // Each axis is drawn on its own, so the points fill a box around p: x = 5 with dx = 2 gives 3 to
  // 7.
  return {p.x + engine::Random::Range(-dx, dx), p.y + engine::Random::Range(-dy, dy), p.z + engine::Random::Range(-dz, dz)};
}

engine::TweenPtr MyFunc::TweenNumber(int64_t from, int64_t to, std::function<void(const std::string&)> text,
                                     const std::string& prefix, float duration, const engine::Object* target) {
  auto tween = engine::Tweens::Int64(from, to, duration, [text, prefix](int64_t v) {
    if (text) text(prefix + FormatMoney(v));
  });
  // The delay comes on top of duration, so the final text appears half a second later than
  // duration alone suggests.
  tween->SetDelay(0.5f);
  if (target) tween->SetTarget(target);
  // Writes the end value once more, so the label finishes on exactly to.
  tween->OnComplete([text, prefix, to] {
    if (text) text(prefix + FormatMoney(to));
  });
  return tween;
}

engine::TweenPtr MyFunc::TweenNumber(int64_t from, int64_t to, engine::Text* text, const std::string& prefix,
                                     float duration) {
  // The label may be destroyed while the tween runs; the Ref turns later writes into no-ops.
  engine::Ref<engine::Text> label(text);
  return TweenNumber(
      from, to, [label](const std::string& t) { if (label) label->text = t; }, prefix, duration, text);
}

void MyFunc::ChangeLayers(engine::GameObject* obj, int layer) {
  if (!obj) return;
  obj->SetLayer(layer);
  // Recurses depth first, so the whole subtree gets the layer, whatever layers the children had
  // before.
  for (auto* child : obj->transform()->children()) ChangeLayers(child->gameObject(), layer);
}
