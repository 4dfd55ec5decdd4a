// What a network hands over for a native ad (the parts the game lays out in its own
// views), and which view part is registered with the network for click tracking.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/texture.h"

namespace KXMobileAds {

enum class NativeAdComponentType {
  Image = 0, Icon = 1, AdChoices = 2, HeadlineText = 3, BodyText = 4,
  AdvertiserText = 5, CTA = 6, Store = 7, Price = 8
};

struct NativeAdData {
  engine::TexturePtr IconTexture;
  engine::TexturePtr IconAdChoicesTexture;  // may be none
  std::vector<engine::TexturePtr> ImageTextures;
  std::string HeadlineText;
  std::string BodyText;
  std::string CallToActionText;
  std::string AdvertiserText;
  std::string Store;
  double StarRating = 0;
};

}  // namespace KXMobileAds
