// Test adapters and a fixture for the ad manager: a scriptable ICustomAds, a settings
// asset written per test, and the outside links (overlay, remote values, attribution,
// level) recorded instead of reaching the service layer.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/resources.h"
#include "platform/engine/time.h"
#include "services/ads/advertisements.h"
#include "services/ads/ads_host.h"
#include "tests/support/engine_fixture.h"

namespace ads_test {

using KXMobileAds::SupportedAdvertisers;
using nlohmann::json;

// Availability comes from plain flags, and shows of full-screen ads finish only when the test says
// so: the callback is stored, and the test calls heldClosed or heldReward to end the ad. Several
// methods are empty because the interface demands them.
class TestAds : public engine::Behaviour, public KXMobileAds::ICustomAds {
 public:
  enum class BannerAnswer { Success, Failure, Silent };

  SupportedAdvertisers network = SupportedAdvertisers::Admob;
  // Full-screen formats start as not ready while bannerAvailable starts true, so a test has to
  // switch on the format it wants to see shown.
  bool interReady = false, rewardReady = false, appOpenReady = false, nativeReady = false;
  bool bannerAvailable = true, bannerUsed = false;
  // With Silent, ShowBanner calls nobody back; the callback stays in heldBanner for the test to
  // answer late or not at all.
  BannerAnswer bannerAnswer = BannerAnswer::Success;

  int initCalls = 0, interShows = 0, rewardShows = 0, appOpenShows = 0, bannerHides = 0;
  // Stamped with the same engine clock that AdsTest::Now reads, so the two can be compared
  // directly.
  std::vector<double> bannerShowTimes, interShowTimes;
  // Each held callback is a single slot: a second show before the first is answered overwrites it,
  // and the first caller is then never released.
  std::function<void()> heldClosed;
  std::function<void(bool)> heldReward;
  DisplayResultCallback heldBanner;

  void InitializeAds(UserConsent, UserConsent, const std::vector<KXMobileAds::PlatformSettings>&) override {
    ++initCalls;
  }
  void LoadNativeAd() override {}
  bool IsNativeAdAvailable() override { return nativeReady; }
  void NativeAdRegisterSceneNode(KXMobileAds::NativeAdComponentType, void*) override {}
  std::shared_ptr<KXMobileAds::NativeAdData> GetNativeAdData() override { return nullptr; }
  bool IsAppOpenAvailable() override { return appOpenReady; }
  void ShowAppOpenAd() override { ++appOpenShows; }
  bool IsRewardVideoAvailable() override { return rewardReady; }
  void ShowRewardVideo(std::function<void(bool)> cb) override { ++rewardShows; heldReward = std::move(cb); }
  // Only counts the show: this overload drops its callback, so heldReward still holds whatever the
  // bool overload stored before.
  void ShowRewardVideo(std::function<void(bool, std::string)>) override { ++rewardShows; }
  bool IsInterstitialAvailable() override { return interReady; }
  void ShowInterstitial(std::function<void()> cb) override {
    ++interShows;
    interShowTimes.push_back(engine::Time::realtimeSinceStartupAsDouble());
    heldClosed = std::move(cb);
  }
  // Counts without a time stamp or a held callback, so interShows can exceed the size of
  // interShowTimes.
  void ShowInterstitial(std::function<void(std::string)>) override { ++interShows; }
  bool IsBannerAvailable() override { return bannerAvailable; }
  // The used flag, the time and heldBanner are set before the answer goes out, so a callback that
  // looks back at the adapter finds them up to date. After a Success or Failure answer heldBanner
  // is still set, and calling it answers a second time.
  void ShowBanner(BannerPosition p, BannerType t, DisplayResultCallback cb) override {
    bannerUsed = true;
    bannerShowTimes.push_back(engine::Time::realtimeSinceStartupAsDouble());
    heldBanner = cb;
    if (bannerAnswer == BannerAnswer::Success && cb) cb(true, p, t);
    if (bannerAnswer == BannerAnswer::Failure && cb) cb(false, p, t);
  }
  void HideBanner() override { ++bannerHides; }
  bool BannerAlreadyUsed() override { return bannerUsed; }
  // Clears the flag alone; bannerShowTimes and heldBanner keep their contents.
  void ResetBannerUsage() override { bannerUsed = false; }
  void ForceReloadBanner() override {}
  void UpdateConsent(UserConsent, UserConsent) override {}
};

// One network of a settings asset: the same order and weight for every format.
struct Net {
  SupportedAdvertisers advertiser;
  // Nets that name just an advertiser tie on order and weight; set these to make one come before
  // another.
  int order = 1;
  int weight = 1;
  bool mediation = true;
};

json AdTypeJson(int order, int weight);
// Settings enabling only the working network, with one unit identifier of one format and
// order 1 there: AdmobWithOneUnit("idNative", "nt-a", "nativeSettings").
json AdmobWithOneUnit(const std::string& idMember, const std::string& id, const std::string& orderMember);
json SettingsJson(const std::vector<Net>& nets, const json& extra = json::object());

class AdsTest : public testing_support::EngineTest {
 protected:
  engine::EngineOptions Options() override;
  void SetUp() override;
  void TearDown() override;

  void WriteSettings(const json& settings);
  Advertisements* Init(const json& settings, bool enableUMP = false);
  TestAds* Adapter(SupportedAdvertisers network);
  void RunUntil(double t);
  double Now() const { return engine::Time::realtimeSinceStartupAsDouble(); }

  testing_support::TempDir assets;
  int level = 0;
  int session = 1;
  std::map<std::string, int> custom;
  std::optional<AdsRemoteValues> remote;
  struct OverlayCall { bool show; double at; };
  std::vector<OverlayCall> overlay;
  struct RevenueCall { std::string network, adType; AdPaidData data; };
  std::vector<RevenueCall> revenue;

 private:
  std::filesystem::path _previousRoot;
};

}  // namespace ads_test
