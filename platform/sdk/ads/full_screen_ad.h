// Full-screen ads of the simulated network: interstitial, rewarded and app-open ads,
// loaded by unit identifier with a request. A load answers exactly once, on a later
// frame, with the ad or with an error. A loaded ad can be shown once: it opens a test-ad
// screen, reports the impression's paid value and closes when the screen is closed.
// Events are plain callbacks set by the owner; Destroy drops them.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/engine/object.h"
#include "platform/sdk/ads/ad_network.h"
#include "platform/sdk/ads/ad_types.h"

namespace sdk::ads {

class TestAdScreen;

class FullScreenAd : public std::enable_shared_from_this<FullScreenAd> {
 public:
  virtual ~FullScreenAd() = default;

  // ---- events
  std::function<void()> OnAdFullScreenContentOpened;
  std::function<void()> OnAdFullScreenContentClosed;
  std::function<void(const AdError&)> OnAdFullScreenContentFailed;
  std::function<void(const AdValue&)> OnAdPaid;
  std::function<void()> OnAdImpressionRecorded;

  // False once shown, destroyed or expired.
  bool CanShowAd() const;
  void Destroy();
  ResponseInfo GetResponseInfo() const { return _response; }
  const std::string& AdUnitId() const { return _unitId; }
  AdFormat Format() const { return _format; }

 protected:
  FullScreenAd(AdFormat format, std::string unitId, ResponseInfo response);
  // Opens the test-ad screen; rewarded ads pass their reward handler.
  void ShowScreen(std::function<void(const Reward&)> onReward);

  template <class T>
  static void LoadAs(AdFormat format, const std::string& unitId, const AdRequest& request,
                     std::function<void(std::shared_ptr<T>, std::optional<LoadAdError>)> done);

 private:
  void FailToShow(const std::string& message);

  AdFormat _format;
  std::string _unitId;
  ResponseInfo _response;
  double _loadedAt = 0;
  // The unit's expiry as last read from the network's settings, and at which version.
  mutable double _expireSeconds = 0;
  mutable uint64_t _expireReadAt = 0;
  bool _shown = false;
  bool _destroyed = false;
  engine::Ref<TestAdScreen> _screen;
};

class InterstitialAd : public FullScreenAd {
 public:
  static void Load(const std::string& unitId, const AdRequest& request,
                   std::function<void(std::shared_ptr<InterstitialAd>, std::optional<LoadAdError>)> done);
  void Show() { ShowScreen(nullptr); }
  InterstitialAd(std::string unitId, ResponseInfo response)
      : FullScreenAd(AdFormat::Interstitial, std::move(unitId), std::move(response)) {}
};

class RewardedAd : public FullScreenAd {
 public:
  static void Load(const std::string& unitId, const AdRequest& request,
                   std::function<void(std::shared_ptr<RewardedAd>, std::optional<LoadAdError>)> done);
  // userRewardEarned runs when the countdown of the test screen has run out.
  void Show(std::function<void(const Reward&)> userRewardEarned);
  RewardedAd(std::string unitId, ResponseInfo response)
      : FullScreenAd(AdFormat::Rewarded, std::move(unitId), std::move(response)) {}
};

class AppOpenAd : public FullScreenAd {
 public:
  static void Load(const std::string& unitId, const AdRequest& request,
                   std::function<void(std::shared_ptr<AppOpenAd>, std::optional<LoadAdError>)> done);
  void Show() { ShowScreen(nullptr); }
  AppOpenAd(std::string unitId, ResponseInfo response)
      : FullScreenAd(AdFormat::AppOpen, std::move(unitId), std::move(response)) {}
};

}  // namespace sdk::ads
