// KXAnalytics: the service layer's event logger. Each operation builds one named event
// and hands it to the analytics client (once that is ready), to the attribution adapter
// KXAdjust on the same object, and to the developer log (when EnableDebug). Nothing is
// sent while EnableAnalytics is false. Created by the bootstrap; reached as KXMOD.Analytics.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/component.h"
#include "platform/sdk/analytics/analytics_parameter.h"
#include "services/analytics/analytic_event.h"
#include "services/analytics/attribution_value.h"

class KXAdjust;

class KXAnalytics : public engine::Behaviour {
 public:
  using TextParameters = std::vector<std::pair<std::string, std::string>>;

  bool IsFirebaseInitialized = false;  // the analytics client passed its dependency check
  bool EnableAnalytics = false;
  bool EnableDebug = false;  // the bootstrap folds the global log switch into it

  std::vector<int> campaignValidArray{1, 3, 8, 10, 15, 20};
  std::vector<int> campaignDayValid{1, 2, 3, 4, 5, 6, 7};
  std::vector<int> campaignSessionValid{1, 2, 3, 4, 5};

  // Sources of the common parameters "day", "session" and "playtime": the bootstrap
  // points them at its user-activity record and its start time. Unset reads as 0.
  std::function<int()> UserActiveDay;
  std::function<int()> UserActiveSession;
  std::function<float()> TimeStart;

  // ---- generic
  void LogEvent(const std::string& eventName);
  void LogEvent(const std::string& eventName, const std::string& paramName, const std::string& paramValue);
  void LogEvent(const std::string& eventName, const std::string& paramName, const char* paramValue);
  void LogEvent(const std::string& eventName, const std::string& paramName, int paramValue);
  void LogEvent(const std::string& eventName, const std::string& paramName, int64_t paramValue);
  void LogEvent(const std::string& eventName, const std::string& paramName, double paramValue);
  // Every pair becomes a text parameter, in order.
  void LogEvent(const std::string& eventName, const TextParameters& dicParams);
  // Not gated by EnableAnalytics nor by the client being ready.
  void SetUserProperty(const std::string& name, const std::string& property);

  // ---- loading, tutorial, settings
  void LoadingStart();
  void LoadingEnd();
  void TutorialBegin();
  void TutorialComplete();
  void TutorialStep(int step);
  void SettingSound(bool value);
  void SettingMusic(bool value);
  void SettingVibrate(bool value);

  // ---- levels
  void LevelStart(const std::string& level, int userLevel, const std::string& map);
  void LevelStart(int level);
  void LevelEnd(const std::string& level, LevelEndResultType result, int userLevel, const std::string& map);
  void LevelEnd(int level, int defeatTimes);

  // ---- rating, currency
  void RateShow(const std::string& position);
  void RateNotNow();
  void RateSubmit(int star);
  void SpendVirtualCurrency(int64_t value, const std::string& currencyName, const std::string& itemName);
  void EarnVirtualCurrency(int64_t value, const std::string& currencyName, const std::string& source);

  // ---- campaigns: numbers outside their list send nothing at all
  void CampaignLevelUp(int level);
  void CampaignMatchStart(int match);
  void CampaignAdTotalView(int value);
  void CampaignAdInterView(int value);
  void CampaignAdVideoView(int value);
  void CampaignDay();
  void CampaignSession();
  void CampaignFirstOpen();
  void GeneralUserActive();

  // ---- cross promotion
  void CrossFrameShow(const std::string& position);
  void CrossListShow(const std::string& position);
  void CrossFrameClick(const std::string& position, const std::string& packageName);
  void CrossListClick(const std::string& position, const std::string& packageName);

  // ---- ads
  void AdVideoLoadSuccess(const std::string& position);
  void AdVideoShow(const std::string& position);
  void AdVideoRewarded(const std::string& position, const std::string& rewardType);
  void AdInterLoadSuccess(const std::string& position);
  void AdInterShow(const std::string& position);
  void AdBannerShow();
  void AdOpenShow(const std::string& position);
  void AdVideoLoadFailed(const std::string& errorCode, const std::string& errorMessage, const std::string& position,
                         const std::string& errorDomain, const std::string& errorResponse);
  void AdInterLoadFailed(const std::string& errorCode, const std::string& errorMessage, const std::string& position,
                         const std::string& errorDomain, const std::string& errorResponse);
  void AdNativeLoadSuccess(const std::string& position);
  void AdNativeShow(const std::string& position);
  void AdNativeLoadFailed(const std::string& errorCode, const std::string& errorMessage, const std::string& position,
                          const std::string& errorDomain, const std::string& errorResponse);
  // Revenue of one impression: one or two analytics events by network, only when the
  // client is ready; nothing goes to the attribution adapter from here.
  void LogAdImpression(const std::string& network, const std::string& adType, const std::string& mediation,
                       const std::string& adUnit, double value, double microValue, const std::string& currencyCode);

  // ---- achievements
  void UnlockAchievementLevel(int value);  // only multiples of 10
  void UnlockAchievement(const std::string& achievement, int value);

 private:
  // One parameter as the analytics client and the attribution adapter each receive it.
  struct Param {
    sdk::Parameter analytics;
    AttributionValue attribution;
  };
  static Param Text(const std::string& name, const std::string& value);
  static Param Whole(const std::string& name, int64_t value);
  Param Day() const;
  Param Session() const;
  Param PlayTime() const;
  float SecondsSinceStart() const;

  void SendPlain(const std::string& eventName);
  void SendSingle(const std::string& eventName, const Param& param);
  // attributionOrder, when given, is the parameter order toward the adapter.
  void SendMulti(const std::string& eventName, const std::vector<Param>& params,
                 const std::vector<Param>* attributionOrder = nullptr);
  void SendCampaign(const char* prefix, int number);
  void AdLoadFailed(const char* eventName, const char* positionName, const std::string& errorCode,
                    const std::string& errorMessage, const std::string& position, const std::string& errorDomain,
                    const std::string& errorResponse);

  void DebugLog(const std::string& eventName, const std::string& description) const;
  void DebugLog(const std::string& eventName, const std::string& paramName, const std::string& value) const;
  void DebugSuccess() const;
  KXAdjust* Adjust() const;
};
