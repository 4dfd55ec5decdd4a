/*
 * Loads full-screen ads and takes each through a single showing. LoadAs turns the network's answer
 * into an ad object or an error, and ShowScreen checks that the ad may be shown, claims the
 * network's shared showing flag and queues the opening of the test screen. The screen reports back
 * through two closures, one for the reward and one for the close, and the close releases the flag.
 * Closures hold the ad weakly, so the owner must keep it alive to receive its events.
 */
#include "platform/sdk/ads/full_screen_ad.h"

#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/time.h"
#include "platform/sdk/ads/test_ad_screen.h"

namespace sdk::ads {

// The expiry clock starts when the ad object is built, which LoadAs does as the fill arrives.
FullScreenAd::FullScreenAd(AdFormat format, std::string unitId, ResponseInfo response)
    : _format(format), _unitId(std::move(unitId)), _response(std::move(response)),
      _loadedAt(engine::Time::realtimeSinceStartupAsDouble()) {}

bool FullScreenAd::CanShowAd() const {
  if (_shown || _destroyed) return false;
  const AdNetwork& network = AdNetwork::Get();
  // The unit lookup is repeated only when the settings version changes, so frequent polling stays
  // cheap and a changed expiry still takes effect.
  if (_expireReadAt != network.SettingsVersion()) {
    _expireSeconds = network.Settings().For(_unitId).expireSeconds;
    _expireReadAt = network.SettingsVersion();
  }
  const double expire = _expireSeconds;
  // Zero or a negative expiry means the ad does not expire. With 60 seconds and a load at 100, it
  // can be shown up to, but not at, 160.
  return expire <= 0 || engine::Time::realtimeSinceStartupAsDouble() - _loadedAt < expire;
}

// The callbacks are dropped before the screen closes. The close closure then still releases the
// network's showing flag, but the owner gets no closed event.
void FullScreenAd::Destroy() {
  _destroyed = true;
  OnAdFullScreenContentOpened = nullptr;
  OnAdFullScreenContentClosed = nullptr;
  OnAdFullScreenContentFailed = nullptr;
  OnAdPaid = nullptr;
  OnAdImpressionRecorded = nullptr;
  // At engine shutdown the screen goes with everything else.
  if (!engine::Engine::Exists()) return;
  if (auto* screen = _screen.Get()) screen->Close();
}

// Queues the error instead of calling the handler directly. The error is copied into the closure,
// and an ad destroyed in the meantime stays silent because Destroy has emptied the handler.
void FullScreenAd::FailToShow(const std::string& message) {
  auto& network = AdNetwork::Get();
  const auto& unit = network.Settings().For(_unitId);
  AdError error{unit.errorDomain, 1, message, _response};
  std::weak_ptr<FullScreenAd> weak = shared_from_this();
  network.After(0, [weak, error] {
    auto self = weak.lock();
    if (self && self->OnAdFullScreenContentFailed) self->OnAdFullScreenContentFailed(error);
  });
}

void FullScreenAd::ShowScreen(std::function<void(const Reward&)> onReward) {
  auto& network = AdNetwork::Get();
  const auto& unit = network.Settings().For(_unitId);
  if (_destroyed) return;
  // Destroyed ads have already returned without an event, so an ad that was not shown can only
  // have expired here.
  if (!CanShowAd()) return FailToShow(_shown ? "The ad has already been shown." : "The ad has expired.");
  // The ad is used up from here on, even if one of the next two checks refuses it; another Show
  // then reports it as already shown.
  _shown = true;
  if (network.FullScreenShowing()) return FailToShow("Another full-screen ad is showing.");
  if (unit.showFails) return FailToShow(unit.showErrorMessage);

  // Claimed before the opening is queued, so a second ad shown in between is refused. If this ad
  // is destroyed before the closure runs, the closure has to give the flag back itself.
  network.SetFullScreenShowing(true);
  std::weak_ptr<FullScreenAd> weak = shared_from_this();
  network.After(0, [weak, onReward = std::move(onReward)] {
    auto self = weak.lock();
    auto& n = AdNetwork::Get();
    if (!self || self->_destroyed) {
      n.SetFullScreenShowing(false);
      return;
    }
    const auto& settings = n.Settings();
    const auto& u = settings.For(self->_unitId);
    // Stays empty for interstitial and app-open ads, which pass no handler; the screen then runs
    // no countdown.
    std::function<void()> reward;
    if (onReward) {
      Reward r{settings.rewardType, settings.rewardAmount};
      reward = [weak, onReward, r] {
        if (auto s = weak.lock(); s && !s->_destroyed) onReward(r);
      };
    }
    auto closed = [weak] {
      if (!engine::Engine::Exists()) return;
      // Released before the ad is looked up, so the next ad can show even if this one is gone, and
      // the closed handler may itself show another.
      AdNetwork::Get().SetFullScreenShowing(false);
      if (auto s = weak.lock(); s && s->OnAdFullScreenContentClosed) s->OnAdFullScreenContentClosed();
    };
    self->_screen = TestAdScreen::Open("Test Ad - " + ToString(self->_format), settings.rewardSeconds,
                                       std::move(reward), std::move(closed));
    if (self->OnAdFullScreenContentOpened) self->OnAdFullScreenContentOpened();
    if (self->OnAdImpressionRecorded) self->OnAdImpressionRecorded();
    if (self->OnAdPaid) self->OnAdPaid(AdValue{u.precision, u.revenueMicros, u.currency});
  });
}

// T needs a constructor taking the unit identifier and the response. The callback gets either an
// ad with no error or a null ad with the error.
template <class T>
void FullScreenAd::LoadAs(AdFormat format, const std::string& unitId, const AdRequest& request,
                          std::function<void(std::shared_ptr<T>, std::optional<LoadAdError>)> done) {
  AdNetwork::Get().Load(format, unitId, request,
                        [unitId, done = std::move(done)](std::optional<ResponseInfo> filled,
                                                         std::optional<LoadAdError> error) {
                          if (!done) return;
                          if (filled) done(std::make_shared<T>(unitId, *filled), std::nullopt);
                          else done(nullptr, error);
                        });
}

void InterstitialAd::Load(const std::string& unitId, const AdRequest& request,
                          std::function<void(std::shared_ptr<InterstitialAd>, std::optional<LoadAdError>)> done) {
  LoadAs<InterstitialAd>(AdFormat::Interstitial, unitId, request, std::move(done));
}

void RewardedAd::Load(const std::string& unitId, const AdRequest& request,
                      std::function<void(std::shared_ptr<RewardedAd>, std::optional<LoadAdError>)> done) {
  LoadAs<RewardedAd>(AdFormat::Rewarded, unitId, request, std::move(done));
}

void RewardedAd::Show(std::function<void(const Reward&)> userRewardEarned) {
  // Without a handler the countdown still runs; the reward simply goes nowhere.
  ShowScreen(userRewardEarned ? std::move(userRewardEarned) : [](const Reward&) {});
}

void AppOpenAd::Load(const std::string& unitId, const AdRequest& request,
                     std::function<void(std::shared_ptr<AppOpenAd>, std::optional<LoadAdError>)> done) {
  LoadAs<AppOpenAd>(AdFormat::AppOpen, unitId, request, std::move(done));
}

}  // namespace sdk::ads
