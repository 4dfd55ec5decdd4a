#include "services/ads/ad_settings.h"

#include <fmt/format.h>

#include "platform/engine/debug.h"
#include "platform/engine/json_member.h"
#include "platform/engine/json_text.h"
#include "platform/engine/resources.h"

namespace KXMobileAds {

namespace {

using nlohmann::json;

constexpr const char* kDocument = "AdSettings";

// Copies a member when present; one of the wrong type (or a number that does not fit)
// keeps the field's default and is logged, and the rest of the settings still load.
template <class T>
void Read(const json& j, const char* name, T& field) {
  engine::ReadMember(j, name, field, kDocument);
}

// A member that must hold an object or a list: anything else is logged and skipped.
const json* Section(const json& j, const char* name, bool list) {
  auto it = j.find(name);
  if (it == j.end() || it->is_null()) return nullptr;
  if (list ? it->is_array() : it->is_object()) return &*it;
  engine::Debug::LogWarning(fmt::format("{}: member {} has the wrong type; kept its default", kDocument, name));
  return nullptr;
}

void ReadId(const json& j, const char* name, AdvertiserId& id) {
  const json* it = Section(j, name, false);
  if (!it) return;
  Read(*it, "id", id.id);
  Read(*it, "id2", id.id2);
  Read(*it, "id3", id.id3);
  Read(*it, "displayName", id.displayName);
  Read(*it, "notRequired", id.notRequired);
}

PlatformSettings ReadPlatform(const json& j) {
  PlatformSettings p;
  Read(j, "platform", p.platform);
  Read(j, "enabled", p.enabled);
  ReadId(j, "appId", p.appId);
  ReadId(j, "idBanner", p.idBanner);
  ReadId(j, "idInterstitial", p.idInterstitial);
  ReadId(j, "idRewarded", p.idRewarded);
  ReadId(j, "idAppOpen", p.idAppOpen);
  ReadId(j, "idNative", p.idNative);
  ReadId(j, "idMrec", p.idMrec);
  Read(j, "hasBanner", p.hasBanner);
  Read(j, "hasInterstitial", p.hasInterstitial);
  Read(j, "hasRewarded", p.hasRewarded);
  Read(j, "hasAppOpen", p.hasAppOpen);
  Read(j, "hasNative", p.hasNative);
  Read(j, "hasMrec", p.hasMrec);
  Read(j, "directedForChildren", p.directedForChildren);
  return p;
}

void ReadAdType(const json& j, const char* name, AdTypeSettings& s) {
  const json* it = Section(j, name, false);
  if (!it) return;
  const json& o = *it;
  Read(o, "adType", s.adType);
  Read(o, "orderAndroid", s.orderAndroid);
  Read(o, "orderiOS", s.orderiOS);
  Read(o, "orderWindows", s.orderWindows);
  Read(o, "weightAndroid", s.weightAndroid);
  Read(o, "weightiOS", s.weightiOS);
  Read(o, "weightWindows", s.weightWindows);
  Read(o, "percentAndroid", s.percentAndroid);
  Read(o, "percentiOS", s.percentiOS);
  Read(o, "percentWindows", s.percentWindows);
}

MediationSettings ReadMediation(const json& j) {
  MediationSettings m;
  Read(j, "advertiser", m.advertiser);
  Read(j, "advertiserName", m.advertiserName);
  ReadAdType(j, "bannerSettings", m.bannerSettings);
  ReadAdType(j, "interstitialSettings", m.interstitialSettings);
  ReadAdType(j, "rewardedSettings", m.rewardedSettings);
  ReadAdType(j, "appOpenSettings", m.appOpenSettings);
  ReadAdType(j, "nativeSettings", m.nativeSettings);
  ReadAdType(j, "mrecSettings", m.mrecSettings);
  return m;
}

std::vector<MediationSettings> ReadMediationList(const json& j, const char* name) {
  std::vector<MediationSettings> out;
  const json* list = Section(j, name, true);
  if (!list) return out;
  for (auto& e : *list) out.push_back(ReadMediation(e));
  return out;
}

}  // namespace

const AdTypeSettings& MediationSettings::For(SupportedAdTypes format) const {
  switch (format) {
    case SupportedAdTypes::Banner: return bannerSettings;
    case SupportedAdTypes::Interstitial: return interstitialSettings;
    case SupportedAdTypes::Rewarded: return rewardedSettings;
    case SupportedAdTypes::AppOpen: return appOpenSettings;
    case SupportedAdTypes::Native: return nativeSettings;
    default: return mrecSettings;
  }
}

const MediationSettings* AdSettings::GetAdvertiserSettings(SupportedAdvertisers advertiser) const {
  for (auto& m : mediationSettings)
    if (m.advertiser == advertiser) return &m;
  return nullptr;
}

std::vector<PlatformSettings> AdSettings::GetPlaftormSettings(SupportedAdvertisers advertiser) const {
  for (auto& a : advertiserSettings)
    if (a.advertiser == advertiser) return a.platformSettings;
  return {};
}

std::optional<AdSettings> AdSettings::FromJson(const json& j, std::string* error) {
  try {
    if (!j.is_object()) throw json::type_error::create(302, "the settings must be an object", &j);
    AdSettings s;
    s.mediationSettings = ReadMediationList(j, "mediationSettings");
    if (const json* list = Section(j, "advertiserSettings", true)) {
      for (auto& e : *list) {
        AdvertiserSettings a;
        Read(e, "advertiser", a.advertiser);
        Read(e, "useSDK", a.useSDK);
        Read(e, "preprocessorDirective", a.preprocessorDirective);
        Read(e, "sdkLink", a.sdkLink);
        if (const json* platforms = e.is_object() ? Section(e, "platformSettings", true) : nullptr)
          for (auto& pe : *platforms) a.platformSettings.push_back(ReadPlatform(pe));
        s.advertiserSettings.push_back(std::move(a));
      }
    }
    Read(j, "debugMode", s.debugMode);
    Read(j, "debugLog", s.debugLog);
    Read(j, "enableATT", s.enableATT);
    Read(j, "useAdmobNativeAd", s.useAdmobNativeAd);
    Read(j, "nativePopupText", s.nativePopupText);
    Read(j, "bannerMediation", s.bannerMediation);
    Read(j, "interstitialMediation", s.interstitialMediation);
    Read(j, "rewardedMediation", s.rewardedMediation);
    Read(j, "appOpenMediation", s.appOpenMediation);
    Read(j, "nativeMediation", s.nativeMediation);
    Read(j, "mrecMediation", s.mrecMediation);
    Read(j, "externalFileUrl", s.externalFileUrl);
    Read(j, "IntervalAppOpenFromStart", s.IntervalAppOpenFromStart);
    Read(j, "IntervalBetweenAppOpen", s.IntervalBetweenAppOpen);
    Read(j, "IntervalBetweenAppOpenInterstitial", s.IntervalBetweenAppOpenInterstitial);
    Read(j, "IntervalBetweenAppOpenRewarded", s.IntervalBetweenAppOpenRewarded);
    Read(j, "IntervalInterstitialFromStart", s.IntervalInterstitialFromStart);
    Read(j, "IntervalBetweenInterstitial", s.IntervalBetweenInterstitial);
    Read(j, "IntervalBetweenInterstitialRewarded", s.IntervalBetweenInterstitialRewarded);
    Read(j, "IntervalBetweenInterstitialAppOpen", s.IntervalBetweenInterstitialAppOpen);
    Read(j, "IntervalReloadNativeAd", s.IntervalReloadNativeAd);
    Read(j, "MaxRetryLoadAd", s.MaxRetryLoadAd);
    Read(j, "WaitWaterfallLoadAd", s.WaitWaterfallLoadAd);
    Read(j, "WaitAdditionRetryLoadAd", s.WaitAdditionRetryLoadAd);
    Read(j, "enableLoadingShow", s.enableLoadingShow);
    Read(j, "timeLoadingShow", s.timeLoadingShow);
    Read(j, "enableShowAppOpenAtLoading", s.enableShowAppOpenAtLoading);
    Read(j, "enableShowAppOpenFirstOpen", s.enableShowAppOpenFirstOpen);
    Read(j, "timeWaitShowAppOpen", s.timeWaitShowAppOpen);
    Read(j, "disableResetWaterfallWhenLoadSuccess", s.disableResetWaterfallWhenLoadSuccess);
    Read(j, "disableAutoShowAppOpenWhenAppPause", s.disableAutoShowAppOpenWhenAppPause);
    return s;
  } catch (const std::exception& e) {
    if (error) *error = e.what();
    return std::nullopt;
  }
}

std::shared_ptr<AdSettings> AdSettings::Load(const std::string& path) {
  auto j = engine::Resources::LoadJson(path);
  if (!j) return nullptr;
  std::string error;
  auto s = FromJson(*j, &error);
  if (!s) {
    engine::Debug::LogError(fmt::format("Ad settings \"{}\" unreadable: {}", path, error));
    return nullptr;
  }
  return std::make_shared<AdSettings>(std::move(*s));
}

std::optional<AdOrder> AdOrder::Parse(const std::string& text, std::string* error) {
  try {
    if (!engine::JsonDepthWithin(text)) throw std::invalid_argument("the ordering is nested too deeply");
    json j = json::parse(text);
    if (!j.is_object()) throw json::type_error::create(302, "the ordering must be an object", &j);
    AdOrder o;
    Read(j, "bannerMediation", o.bannerMediation);
    Read(j, "interstitialMediation", o.interstitialMediation);
    Read(j, "rewardedMediation", o.rewardedMediation);
    Read(j, "appOpenMediation", o.appOpenMediation);
    Read(j, "nativeMediation", o.nativeMediation);
    Read(j, "mrecMediation", o.mrecMediation);
    // The ordering is taken whole or not at all: a list that is no list is a malformed one.
    if (auto it = j.find("advertisers"); it != j.end() && !it->is_null() && !it->is_array())
      throw json::type_error::create(302, "'advertisers' must be an array", &*it);
    o.advertisers = ReadMediationList(j, "advertisers");
    return o;
  } catch (const std::exception& e) {
    if (error) *error = e.what();
    return std::nullopt;
  }
}

}  // namespace KXMobileAds
