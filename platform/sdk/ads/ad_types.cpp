/*
 * Turns ad records into text and works out the adaptive banner size. An error's text embeds its
 * response's text unquoted, since that is already an object in braces. The precision printer also
 * drives the parser, so the names are spelled in one place.
 */
#include "platform/sdk/ads/ad_types.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/engine/screen.h"

namespace sdk::ads {

std::string ResponseInfo::ToString() const {
  std::string source = LoadedAdapterResponseInfo ? LoadedAdapterResponseInfo->AdSourceName : "";
  return fmt::format("{{\"ResponseId\": \"{}\", \"Loaded Adapter Response\": \"{}\"}}", ResponseId, source);
}

std::string AdError::ToString() const {
  return fmt::format("{{\"Code\": {}, \"Message\": \"{}\", \"Domain\": \"{}\", \"Response Info\": {}}}", Code, Message,
                     Domain, Response.ToString());
}

std::string ToString(PrecisionType p) {
  switch (p) {
    case PrecisionType::Estimated: return "Estimated";
    case PrecisionType::PublisherProvided: return "PublisherProvided";
    case PrecisionType::Precise: return "Precise";
    default: return "Unknown";
  }
}

// Matching is exact and case-sensitive: "Unknown" parses to a value, while "precise" gives
// nullopt.
std::optional<PrecisionType> ParsePrecision(const std::string& name) {
  for (auto p : {PrecisionType::Unknown, PrecisionType::Estimated, PrecisionType::PublisherProvided,
                 PrecisionType::Precise})
    if (ToString(p) == name) return p;
  return std::nullopt;
}

std::string ToString(AdapterState s) { return s == AdapterState::Ready ? "Ready" : "NotReady"; }

AdSize AdSize::GetCurrentOrientationAnchoredAdaptiveBannerAdSizeWithWidth(int width) {
  // FullWidth is -1, so it is replaced before the division. Width 320 gives height 53, 200 gives
  // 33 raised to 50, and 1080 gives 180 cut to 90.
  int w = width == FullWidth ? engine::Screen::width() : width;
  // Adaptive banners are about a sixth of the width high, within the usual bounds.
  int h = std::clamp(w / 6, 50, 90);
  return {Kind::AnchoredAdaptive, w, h};
}

}  // namespace sdk::ads
