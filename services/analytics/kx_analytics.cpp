/*
 * Builds named gameplay, ad and campaign events and hands them to two receivers: the analytics
 * client, once it is flagged as initialized, and the attribution adapter on the same game object.
 * A parameter carries one value for each receiver under a shared name. The event methods mainly
 * choose a name and parameters and end in one of three senders, which check the switches, deliver
 * and write the debug log. Day, session and start time come from callbacks that may be unset and
 * then count as zero. Ad impressions and user properties bypass the senders and go to the
 * analytics client alone.
 */
#include "services/analytics/kx_analytics.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/engine/time.h"
#include "platform/sdk/analytics/analytics_platform.h"
#include "services/analytics/kx_adjust.h"

namespace {

// Leaves a yellow colour tag open, so each message built on it must end with "</color>".
const char* kPrefix = "[<color=orange>Analytics</color>] <color=yellow>";
const char* kSuccess = "[<color=orange>Analytics</color>] <color=white>Send Firebase Success!!!</color>";

// Used for the debug log only. A float that was widened for the analytics client shows its extra
// digits here: 0.1f prints as 0.10000000149011612, while the attribution adapter sends "0.1".
std::string ValueText(const sdk::ParameterValue& v) {
  struct Visitor {
    std::string operator()(const std::string& s) const { return s; }
    std::string operator()(int64_t n) const { return std::to_string(n); }
    std::string operator()(double d) const { return fmt::format("{}", d); }
  };
  return std::visit(Visitor{}, v);
}

bool Contains(const std::vector<int>& list, int value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

// ---------------------------------------------------------------- parameters

KXAnalytics::Param KXAnalytics::Text(const std::string& name, const std::string& value) {
  // The first half is for the analytics client, the second for the attribution adapter.
  return {sdk::Parameter(name, value), value};
}

KXAnalytics::Param KXAnalytics::Whole(const std::string& name, int64_t value) {
  // The value stays a 64-bit integer in both halves, so large amounts are not rounded.
  return {sdk::Parameter(name, value), value};
}

KXAnalytics::Param KXAnalytics::Day() const { return Whole("day", UserActiveDay ? UserActiveDay() : 0); }

// The callback is tested before the call because it may be unset; session 0 is sent in that case,
// as day 0 is above.
KXAnalytics::Param KXAnalytics::Session() const {
  return Whole("session", UserActiveSession ? UserActiveSession() : 0);
}

// With the clock at 12.5 and a start time of 2.0 this gives 10.5; without the callback it is the
// engine clock itself.
float KXAnalytics::SecondsSinceStart() const { return engine::Time::time() - (TimeStart ? TimeStart() : 0.0f); }

// Real toward the analytics client, single precision toward the attribution adapter.
KXAnalytics::Param KXAnalytics::PlayTime() const {
  // The clock is read once, so both receivers report the same moment.
  float seconds = SecondsSinceStart();
  return {sdk::Parameter("playtime", static_cast<double>(seconds)), seconds};
}

// ---------------------------------------------------------------- sending

KXAdjust* KXAnalytics::Adjust() const { return gameObject() ? gameObject()->GetComponent<KXAdjust>() : nullptr; }

// The description is free text; the other overload writes a parameter name and its value. Both end
// with the success line, which has its own condition.
void KXAnalytics::DebugLog(const std::string& eventName, const std::string& description) const {
  if (!EnableDebug) return;
  engine::Debug::Log(kPrefix + eventName + " : " + description + "</color>");
  DebugSuccess();
}

void KXAnalytics::DebugLog(const std::string& eventName, const std::string& paramName,
                           const std::string& value) const {
  if (!EnableDebug) return;
  engine::Debug::Log(kPrefix + eventName + " : " + paramName + " : " + value + "</color>");
  DebugSuccess();
}

// Depends on the two flags alone; the result of a send is not looked at.
void KXAnalytics::DebugSuccess() const {
  if (EnableDebug && IsFirebaseInitialized) engine::Debug::Log(kSuccess);
}

// EnableAnalytics stops both receivers, while IsFirebaseInitialized holds back only the analytics
// client. Before that flag is set an event can therefore still reach the attribution adapter, and
// it is not kept here to be sent to the analytics client later.
void KXAnalytics::SendPlain(const std::string& eventName) {
  if (!EnableAnalytics) return;
  if (IsFirebaseInitialized) sdk::AnalyticsPlatform::Get().LogEvent(eventName);
  // The adapter is looked up at each send and may be absent, which is no error. The empty
  // parameter name tells it to send no parameter.
  if (auto* adjust = Adjust()) adjust->LogEvent(eventName, "", AttributionValue{});
  if (EnableDebug) {
    engine::Debug::Log(kPrefix + eventName + "</color>");
    DebugSuccess();
  }
}

void KXAnalytics::SendSingle(const std::string& eventName, const Param& param) {
  if (!EnableAnalytics) return;
  if (IsFirebaseInitialized) sdk::AnalyticsPlatform::Get().LogEvent(eventName, param.analytics);
  // The name is taken from the analytics half for both receivers; only the value differs in type.
  if (auto* adjust = Adjust()) adjust->LogEvent(eventName, param.analytics.Name, param.attribution);
  DebugLog(eventName, param.analytics.Name, ValueText(param.analytics.Value));
}

// A non-null attributionOrder replaces params completely for the attribution adapter, so it must
// hold the same parameters and not just the ones that move. It is read only during the call, so a
// pointer to a caller's local is enough.
void KXAnalytics::SendMulti(const std::string& eventName, const std::vector<Param>& params,
                            const std::vector<Param>* attributionOrder) {
  if (!EnableAnalytics) return;
  if (IsFirebaseInitialized) {
    std::vector<sdk::Parameter> list;
    for (auto& p : params) list.push_back(p.analytics);
    sdk::AnalyticsPlatform::Get().LogEvent(eventName, list);
  }
  if (auto* adjust = Adjust()) {
    // This is a list of pairs despite its name, so the order and any repeated names are kept.
    AttributionParameters map;
    for (auto& p : attributionOrder ? *attributionOrder : params) map.emplace_back(p.analytics.Name, p.attribution);
    adjust->LogEvent(eventName, map);
  }
  // The event name fills both places; the parameters do not appear in the log.
  DebugLog(eventName, eventName);
}

// Shared by the counters that report milestones. A number missing from campaignValidArray is
// dropped without a message; one that is listed becomes the end of the event name and is not sent
// as a parameter.
void KXAnalytics::SendCampaign(const char* prefix, int number) {
  if (!Contains(campaignValidArray, number)) return;
  // Adding a std::string to the prefix makes this a concatenation; with the bare int it would be
  // pointer arithmetic.
  SendMulti(prefix + std::to_string(number), {Day(), Session()});
}

// ---------------------------------------------------------------- generic

void KXAnalytics::LogEvent(const std::string& eventName) { SendPlain(eventName); }

void KXAnalytics::LogEvent(const std::string& eventName, const std::string& paramName,
                           const std::string& paramValue) {
  SendSingle(eventName, Text(paramName, paramValue));
}

// A null pointer is sent as empty text, because building a std::string from null is undefined
// behaviour.
void KXAnalytics::LogEvent(const std::string& eventName, const std::string& paramName, const char* paramValue) {
  SendSingle(eventName, Text(paramName, paramValue ? paramValue : ""));
}

void KXAnalytics::LogEvent(const std::string& eventName, const std::string& paramName, int paramValue) {
  // The exact type selects the 32-bit alternative of the attribution value.
  SendSingle(eventName, {sdk::Parameter(paramName, paramValue), int32_t{paramValue}});
}

void KXAnalytics::LogEvent(const std::string& eventName, const std::string& paramName, int64_t paramValue) {
  SendSingle(eventName, Whole(paramName, paramValue));
}

void KXAnalytics::LogEvent(const std::string& eventName, const std::string& paramName, double paramValue) {
  // The attribution adapter gets the full double here, unlike play time, which it gets in single
  // precision.
  SendSingle(eventName, {sdk::Parameter(paramName, paramValue), paramValue});
}

// The values go out as text, in the order in which dicParams is iterated. An empty collection
// still sends the event, without parameters.
void KXAnalytics::LogEvent(const std::string& eventName, const TextParameters& dicParams) {
  std::vector<Param> params;
  for (auto& [name, value] : dicParams) params.push_back(Text(name, value));
  SendMulti(eventName, params);
}

// Not subject to EnableAnalytics or the initialized flag: the property goes to the client in
// either case. The attribution adapter is not told.
void KXAnalytics::SetUserProperty(const std::string& name, const std::string& property) {
  DebugLog("set_user_property", name, property);
  sdk::AnalyticsPlatform::Get().SetUserProperty(name, property);
}

// ---------------------------------------------------------------- loading, tutorial, settings

void KXAnalytics::LoadingStart() { SendPlain(ANALYTIC_EVENT::LOADING_START); }

void KXAnalytics::LoadingEnd() {
  // Time since start at the moment of the call, so call this when loading has really ended. The
  // value is split like play time: double for one receiver, float for the other.
  float seconds = SecondsSinceStart();
  SendSingle(ANALYTIC_EVENT::LOADING_END, {sdk::Parameter("loading_time", static_cast<double>(seconds)), seconds});
}

void KXAnalytics::TutorialBegin() { SendPlain(ANALYTIC_EVENT::TUTORIAL_BEGIN); }
void KXAnalytics::TutorialComplete() { SendPlain(ANALYTIC_EVENT::TUTORIAL_COMPLETE); }
// The step becomes part of the event name and is not checked against a list, so each step number
// makes an event of its own.
void KXAnalytics::TutorialStep(int step) { SendPlain(ANALYTIC_EVENT::TUTORIAL_STEP_ + std::to_string(step)); }

// The conditional yields an int, so the switch goes out as the number 1 or 0, not as text.
void KXAnalytics::SettingSound(bool value) { LogEvent(ANALYTIC_EVENT::SETTING_SOUND, "value", value ? 1 : 0); }
void KXAnalytics::SettingMusic(bool value) { LogEvent(ANALYTIC_EVENT::SETTING_MUSIC, "value", value ? 1 : 0); }
void KXAnalytics::SettingVibrate(bool value) { LogEvent(ANALYTIC_EVENT::SETTING_VIBRATE, "value", value ? 1 : 0); }

// ---------------------------------------------------------------- levels

void KXAnalytics::LevelStart(const std::string& level, int userLevel, const std::string& map) {
  // The level is text under "level_number" here, but a number under "level_name" in the overload
  // below. The argument type picks the overload, so passing 5 instead of "5" changes which
  // parameters are reported.
  SendMulti(ANALYTIC_EVENT::LEVEL_START,
            {Day(), Session(), Text("level_number", level), PlayTime(), Whole("user_level", userLevel), Text("map", map)});
}

void KXAnalytics::LevelStart(int level) {
  SendMulti(ANALYTIC_EVENT::LEVEL_START, {Day(), Session(), Whole("level_name", level), PlayTime()});
}

// Sends the parameters of the matching LevelStart in the same order, then the result as its text
// name, so that start and end can be compared.
void KXAnalytics::LevelEnd(const std::string& level, LevelEndResultType result, int userLevel,
                           const std::string& map) {
  SendMulti(ANALYTIC_EVENT::LEVEL_END, {Day(), Session(), Text("level_number", level), PlayTime(),
                                        Whole("user_level", userLevel), Text("map", map),
                                        Text("result", LevelEndResultTypeName(result))});
}

// Pairs with the numeric LevelStart and adds the number of defeats before the play time.
void KXAnalytics::LevelEnd(int level, int defeatTimes) {
  SendMulti(ANALYTIC_EVENT::LEVEL_END,
            {Day(), Session(), Whole("level_name", level), Whole("defeat_times", defeatTimes), PlayTime()});
}

// ---------------------------------------------------------------- rating, currency

void KXAnalytics::RateShow(const std::string& position) { LogEvent(ANALYTIC_EVENT::POPUP_RATE_SHOW, "rate_position", position); }
void KXAnalytics::RateNotNow() { SendPlain(ANALYTIC_EVENT::POPUP_RATE_NOT_NOW); }
// The star count is passed on as given, without a range check.
void KXAnalytics::RateSubmit(int star) { LogEvent(ANALYTIC_EVENT::POPUP_RATE_SUBMIT, "rate_star", star); }

// The amount is not checked, so zero or a negative value is sent as it is. Spending names the item
// bought, while earning names a source.
void KXAnalytics::SpendVirtualCurrency(int64_t value, const std::string& currencyName, const std::string& itemName) {
  SendMulti(ANALYTIC_EVENT::SPEND_VIRTUAL_CURRENCY, {Day(), Session(), Whole("value", value),
                                                     Text("virtual_currency_name", currencyName),
                                                     Text("item_name", itemName)});
}

void KXAnalytics::EarnVirtualCurrency(int64_t value, const std::string& currencyName, const std::string& source) {
  SendMulti(ANALYTIC_EVENT::EARN_VIRTUAL_CURRENCY, {Day(), Session(), Whole("value", value),
                                                    Text("virtual_currency_name", currencyName),
                                                    Text("source", source)});
}

// ---------------------------------------------------------------- campaigns

void KXAnalytics::CampaignLevelUp(int level) { SendCampaign(ANALYTIC_EVENT::CAMPAIGN_LEVEL_UP_, level); }
// The five counters around here share campaignValidArray, so a change to that list changes the
// milestones of all of them.
void KXAnalytics::CampaignMatchStart(int match) { SendCampaign(ANALYTIC_EVENT::CAMPAIGN_MATCH_START_, match); }
void KXAnalytics::CampaignAdTotalView(int value) { SendCampaign(ANALYTIC_EVENT::CAMPAIGN_AD_TOTAL_VIEW_, value); }
void KXAnalytics::CampaignAdInterView(int value) { SendCampaign(ANALYTIC_EVENT::CAMPAIGN_AD_INTER_VIEW_, value); }
void KXAnalytics::CampaignAdVideoView(int value) { SendCampaign(ANALYTIC_EVENT::CAMPAIGN_AD_VIDEO_VIEW_, value); }

void KXAnalytics::CampaignDay() {
  // Read once, so the number tested is also the number sent. An unset callback gives 0, which goes
  // out only if the list contains 0.
  int day = UserActiveDay ? UserActiveDay() : 0;
  if (!Contains(campaignDayValid, day)) return;
  // The day is already in the event name, so no day or session parameters are added, unlike the
  // counters above.
  SendPlain(ANALYTIC_EVENT::CAMPAIGN_DAY_ + std::to_string(day));
}

// Works like CampaignDay with a list of its own. Nothing remembers what was sent, so a second call
// in the same session sends the event again.
void KXAnalytics::CampaignSession() {
  int session = UserActiveSession ? UserActiveSession() : 0;
  if (!Contains(campaignSessionValid, session)) return;
  SendPlain(ANALYTIC_EVENT::CAMPAIGN_SESSION_ + std::to_string(session));
}

void KXAnalytics::CampaignFirstOpen() { SendPlain(ANALYTIC_EVENT::CAMPAIGN_FIRST_OPEN); }

// Sends the current day and session as parameters whatever their values; no milestone list
// applies.
void KXAnalytics::GeneralUserActive() { SendMulti(ANALYTIC_EVENT::GENERAL_USER_ACTIVE, {Day(), Session()}); }

// ---------------------------------------------------------------- cross promotion

void KXAnalytics::CrossFrameShow(const std::string& position) {
  LogEvent(ANALYTIC_EVENT::CROSS_FRAME_SHOW, "cross_frame_position", position);
}

void KXAnalytics::CrossListShow(const std::string& position) {
  LogEvent(ANALYTIC_EVENT::CROSS_LIST_SHOW, "cross_list_position", position);
}

// Frame and list events use different names for the position parameter, so the two click methods
// are not interchangeable.
void KXAnalytics::CrossFrameClick(const std::string& position, const std::string& packageName) {
  SendMulti(ANALYTIC_EVENT::CROSS_FRAME_CLICK, {Text("cross_frame_position", position), Text("package_name", packageName)});
}

void KXAnalytics::CrossListClick(const std::string& position, const std::string& packageName) {
  SendMulti(ANALYTIC_EVENT::CROSS_LIST_CLICK, {Text("cross_list_position", position), Text("package_name", packageName)});
}

// ---------------------------------------------------------------- ads

void KXAnalytics::AdVideoLoadSuccess(const std::string& position) {
  LogEvent(ANALYTIC_EVENT::AD_VIDEO_LOAD_SUCCESS, "ad_video_position", position);
}

void KXAnalytics::AdVideoShow(const std::string& position) {
  LogEvent(ANALYTIC_EVENT::AD_VIDEO_SHOW, "ad_video_position", position);
}

// Only the rewarded event carries the reward type; loading and showing report the position alone.
void KXAnalytics::AdVideoRewarded(const std::string& position, const std::string& rewardType) {
  SendMulti(ANALYTIC_EVENT::AD_VIDEO_REWARD, {Text("ad_video_position", position), Text("ad_video_rewardType", rewardType)});
}

void KXAnalytics::AdInterLoadSuccess(const std::string& position) {
  LogEvent(ANALYTIC_EVENT::AD_INTER_LOAD_SUCCESS, "ad_inter_position", position);
}

void KXAnalytics::AdInterShow(const std::string& position) {
  LogEvent(ANALYTIC_EVENT::AD_INTER_SHOW, "ad_inter_position", position);
}

// Banners are reported without a position, unlike the other ad formats shown here.
void KXAnalytics::AdBannerShow() { SendPlain(ANALYTIC_EVENT::AD_BANNER_SHOW); }

void KXAnalytics::AdOpenShow(const std::string& position) {
  LogEvent(ANALYTIC_EVENT::AD_APP_OPEN_SHOW, "ad_open_position", position);
}

void KXAnalytics::AdLoadFailed(const char* eventName, const char* positionName, const std::string& errorCode,
                               const std::string& errorMessage, const std::string& position,
                               const std::string& errorDomain, const std::string& errorResponse) {
  // Each parameter is built once and copied into both lists, so the receivers get the same five
  // values and only the order differs.
  Param pos = Text(positionName, position), code = Text("ad_error_code", errorCode),
        message = Text("ad_error_message", errorMessage), domain = Text("ad_error_domain", errorDomain),
        response = Text("ad_error_response", errorResponse);
  // The attribution adapter has always received the error code first.
  std::vector<Param> attributionOrder{code, pos, message, domain, response};
  // The analytics client gets the position first. The local list outlives the call, so passing its
  // address is enough.
  SendMulti(eventName, {pos, code, message, domain, response}, &attributionOrder);
}

// All five arguments are texts, so swapped ones would still compile: the error code comes first
// and the position third.
void KXAnalytics::AdVideoLoadFailed(const std::string& errorCode, const std::string& errorMessage,
                                    const std::string& position, const std::string& errorDomain,
                                    const std::string& errorResponse) {
  AdLoadFailed(ANALYTIC_EVENT::AD_VIDEO_LOAD_FAILED, "ad_video_position", errorCode, errorMessage, position,
               errorDomain, errorResponse);
}

void KXAnalytics::AdInterLoadFailed(const std::string& errorCode, const std::string& errorMessage,
                                    const std::string& position, const std::string& errorDomain,
                                    const std::string& errorResponse) {
  AdLoadFailed(ANALYTIC_EVENT::AD_INTER_LOAD_FAILED, "ad_inter_position", errorCode, errorMessage, position,
               errorDomain, errorResponse);
}

// The position is accepted but not sent, so this event has no parameters.
void KXAnalytics::AdNativeLoadSuccess(const std::string& /*position*/) {
  SendPlain(ANALYTIC_EVENT::AD_NATIVE_LOAD_SUCCESS);
}

void KXAnalytics::AdNativeShow(const std::string& position) {
  LogEvent(ANALYTIC_EVENT::AD_NATIVE_SHOW, "ad_native_position", position);
}

// Differs from the video and interstitial versions only in the event name and the name of the
// position parameter.
void KXAnalytics::AdNativeLoadFailed(const std::string& errorCode, const std::string& errorMessage,
                                     const std::string& position, const std::string& errorDomain,
                                     const std::string& errorResponse) {
  AdLoadFailed(ANALYTIC_EVENT::AD_NATIVE_LOAD_FAILED, "ad_native_position", errorCode, errorMessage, position,
               errorDomain, errorResponse);
}

// Reports to the analytics client only. The attribution side of a paid ad is KXAdjust::LogRevenue,
// which is not called from here, so the caller has to see to it separately.
void KXAnalytics::LogAdImpression(const std::string& network, const std::string& adType,
                                  const std::string& mediation, const std::string& adUnit, double value,
                                  double /*microValue*/, const std::string& currencyCode) {
  // Unlike in the senders, a client that is not initialized stops everything here, the debug log
  // included.
  if (!EnableAnalytics || !IsFirebaseInitialized) return;
  std::string eventName = "ad_impression";
  // Stays empty for an unknown network, which then keeps the generic event name; the check before
  // the second send relies on this.
  std::string platform;
  if (network == "Admob") {
    eventName = "ad_impression_admob";
    platform = "Admob";
  } else if (network == "AppLovin") {
    eventName = "ad_impression_max";
    // The reported platform text differs in case from the network name compared above, so the two
    // must not be merged into one constant.
    platform = "Applovin";
  } else if (network == "IronSource") {
    eventName = "ad_impression_iron";
    platform = "ironSource";
  }
  std::vector<sdk::Parameter> params{{"ad_platform", platform}, {"ad_source", mediation}, {"ad_unit_name", adUnit},
                                     {"ad_format", adType},     {"value", value},         {"currency", currencyCode}};
  auto& client = sdk::AnalyticsPlatform::Get();
  // AppLovin sends "ad_impression_max" here and "ad_impression" next; Admob sends only
  // "ad_impression_admob". An unknown network has already used the generic name here, and the
  // empty platform keeps it from being counted twice.
  client.LogEvent(eventName, params);
  // Mediated networks are also counted under the generic name.
  if (!platform.empty() && platform != "Admob") client.LogEvent("ad_impression", params);

  // The micro value is worked out from value, not taken from the unused argument: 0.5 is logged as
  // 500000. It appears only in the log, not among the parameters sent.
  std::string description = fmt::format(
      "ad_platform: {0}; ad_source: {1}; ad_unit_name: {2}; ad_format: {3}; value: {4}; microvalue: {5}; "
      "currency: {6}",
      platform, mediation, adUnit, adType, value, value * 1000000, currencyCode);
  DebugLog(eventName, description);
  DebugLog("ad_impression", description);
}

// ---------------------------------------------------------------- achievements

void KXAnalytics::UnlockAchievementLevel(int value) {
  // Only multiples of ten are reported: 20 sends "A_Level_20", 25 sends nothing. Zero counts as a
  // multiple too.
  if (value % 10 == 0) UnlockAchievement("Level", value);
}

// Achievement and value are joined into a single text id, so each value reached is an id of its
// own. There is no multiple-of-ten filter here and no memory of earlier unlocks, so repeated calls
// send the event again.
void KXAnalytics::UnlockAchievement(const std::string& achievement, int value) {
  LogEvent(ANALYTIC_EVENT::UNLOCK_ACHIEVEMENT, "achievement_id", "A_" + achievement + "_" + std::to_string(value));
}
