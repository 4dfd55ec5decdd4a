#include "services/ads/ad_settings.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <type_traits>

#include <fmt/format.h>

#include "platform/engine/debug.h"
#include "platform/engine/json_text.h"
#include "platform/engine/resources.h"

namespace KXMobileAds {

namespace {

using nlohmann::json;

// A member of the wrong type (a text where a number belongs, a number where an object
// belongs); the message names the member.
class MemberError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

template <class T>
constexpr int EnumCount() {
  if constexpr (std::is_same_v<T, SupportedAdvertisers>) return SupportedAdvertisersCount;
  else if constexpr (std::is_same_v<T, SupportedAdTypes>) return 7;
  else if constexpr (std::is_same_v<T, SupportedMediation>) return 2;
  else return 3;  // SupportedPlatforms
}

// One value that could not be used: what was wrong, and whether it cost its whole entry.
struct Finding {
  std::string text;
  bool entrySkipped = false;
};
using Findings = std::vector<Finding>;

// Reads the members of one JSON object into a record. A member that is absent or null
// keeps the field's value; one of the wrong type throws MemberError; a number outside its
// field's range (beyond 32 bits, not a whole number, no such enumeration value) is noted
// in `problems` and the field keeps its value.
class Members {
 public:
  Members(const json& object, std::string path, Findings& problems)
      : _j(object), _path(std::move(path)), _problems(problems) {
    if (!_j.is_object()) throw MemberError((_path.empty() ? "the entry" : _path) + " is not an object");
  }

  // False when the member was there but out of range.
  template <class T>
  bool Read(const char* name, T& field) {
    auto it = _j.find(name);
    if (it == _j.end() || it->is_null()) return true;
    const json& v = *it;
    if constexpr (std::is_same_v<T, bool>) {
      if (!v.is_boolean()) throw MemberError(PathOf(name) + " is not true or false");
      field = v.get<bool>();
    } else if constexpr (std::is_same_v<T, std::string>) {
      if (!v.is_string()) throw MemberError(PathOf(name) + " is not a text");
      field = v.get<std::string>();
    } else if constexpr (std::is_same_v<T, float>) {
      if (!v.is_number()) throw MemberError(PathOf(name) + " is not a number");
      double d = v.get<double>();
      if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max())
        return Problem(name, v, "is out of range");
      field = static_cast<float>(d);
    } else {
      static_assert(std::is_same_v<T, int> || std::is_enum_v<T>);
      auto n = WholeNumber(name, v);
      if (!n) return false;
      if constexpr (std::is_enum_v<T>) {
        if (*n < 0 || *n >= EnumCount<T>()) return Problem(name, v, "is out of range");
        field = static_cast<T>(*n);
      } else {
        field = *n;
      }
    }
    return true;
  }

  // A nested object member, or nullptr when absent or null.
  const json* Object(const char* name) const {
    auto it = _j.find(name);
    if (it == _j.end() || it->is_null()) return nullptr;
    if (!it->is_object()) throw MemberError(PathOf(name) + " is not an object");
    return &*it;
  }
  // A list member (absent or null: empty).
  const json* List(const char* name) const {
    auto it = _j.find(name);
    if (it == _j.end() || it->is_null()) return nullptr;
    if (!it->is_array()) throw MemberError(PathOf(name) + " is not a list");
    return &*it;
  }

  std::string PathOf(const char* name) const { return _path.empty() ? name : _path + "." + name; }
  Findings& problems() { return _problems; }

 private:
  std::optional<int> WholeNumber(const char* name, const json& v) {
    if (!v.is_number()) throw MemberError(PathOf(name) + " is not a number");
    constexpr int64_t lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
    const char* why = nullptr;
    int64_t n = 0;
    if (v.is_number_unsigned()) {
      uint64_t u = v.get<uint64_t>();
      if (u > static_cast<uint64_t>(hi)) why = "is beyond 32 bits";
      else n = static_cast<int64_t>(u);
    } else if (v.is_number_integer()) {
      n = v.get<int64_t>();
      if (n < lo || n > hi) why = "is beyond 32 bits";
    } else {
      double d = v.get<double>();
      if (!std::isfinite(d) || d != std::trunc(d)) why = "is not a whole number";
      else if (d < static_cast<double>(lo) || d > static_cast<double>(hi)) why = "is beyond 32 bits";
      else n = static_cast<int64_t>(d);
    }
    if (why) {
      Problem(name, v, why);
      return std::nullopt;
    }
    return static_cast<int>(n);
  }

  bool Problem(const char* name, const json& v, const char* why) {
    _problems.push_back({fmt::format("{} {} {}", PathOf(name), v.dump(), why)});
    return false;
  }

  const json& _j;
  std::string _path;
  Findings& _problems;
};

std::string Indexed(const std::string& list, size_t i) { return fmt::format("{}[{}]", list, i); }

void ReadId(Members& parent, const char* name, AdvertiserId& id) {
  const json* j = parent.Object(name);
  if (!j) return;
  Members m(*j, parent.PathOf(name), parent.problems());
  m.Read("id", id.id);
  m.Read("id2", id.id2);
  m.Read("id3", id.id3);
  m.Read("displayName", id.displayName);
  m.Read("notRequired", id.notRequired);
}

// nullopt when the entry names no platform of ours.
std::optional<PlatformSettings> ReadPlatform(const json& j, const std::string& path, Findings& problems) {
  Members m(j, path, problems);
  PlatformSettings p;
  if (!m.Read("platform", p.platform)) return std::nullopt;
  m.Read("enabled", p.enabled);
  ReadId(m, "appId", p.appId);
  ReadId(m, "idBanner", p.idBanner);
  ReadId(m, "idInterstitial", p.idInterstitial);
  ReadId(m, "idRewarded", p.idRewarded);
  ReadId(m, "idAppOpen", p.idAppOpen);
  ReadId(m, "idNative", p.idNative);
  ReadId(m, "idMrec", p.idMrec);
  m.Read("hasBanner", p.hasBanner);
  m.Read("hasInterstitial", p.hasInterstitial);
  m.Read("hasRewarded", p.hasRewarded);
  m.Read("hasAppOpen", p.hasAppOpen);
  m.Read("hasNative", p.hasNative);
  m.Read("hasMrec", p.hasMrec);
  m.Read("directedForChildren", p.directedForChildren);
  return p;
}

void ReadAdType(Members& parent, const char* name, AdTypeSettings& s) {
  const json* j = parent.Object(name);
  if (!j) return;
  Members m(*j, parent.PathOf(name), parent.problems());
  m.Read("adType", s.adType);
  m.Read("orderAndroid", s.orderAndroid);
  m.Read("orderiOS", s.orderiOS);
  m.Read("orderWindows", s.orderWindows);
  m.Read("weightAndroid", s.weightAndroid);
  m.Read("weightiOS", s.weightiOS);
  m.Read("weightWindows", s.weightWindows);
  m.Read("percentAndroid", s.percentAndroid);
  m.Read("percentiOS", s.percentiOS);
  m.Read("percentWindows", s.percentWindows);
}

// nullopt when the entry names no network of ours.
std::optional<MediationSettings> ReadMediation(const json& j, const std::string& path,
                                               Findings& problems) {
  Members m(j, path, problems);
  MediationSettings s;
  if (!m.Read("advertiser", s.advertiser)) return std::nullopt;
  m.Read("advertiserName", s.advertiserName);
  ReadAdType(m, "bannerSettings", s.bannerSettings);
  ReadAdType(m, "interstitialSettings", s.interstitialSettings);
  ReadAdType(m, "rewardedSettings", s.rewardedSettings);
  ReadAdType(m, "appOpenSettings", s.appOpenSettings);
  ReadAdType(m, "nativeSettings", s.nativeSettings);
  ReadAdType(m, "mrecSettings", s.mrecSettings);
  return s;
}

std::optional<AdvertiserSettings> ReadAdvertiser(const json& j, const std::string& path,
                                                 Findings& problems) {
  Members m(j, path, problems);
  AdvertiserSettings a;
  if (!m.Read("advertiser", a.advertiser)) return std::nullopt;
  m.Read("useSDK", a.useSDK);
  m.Read("preprocessorDirective", a.preprocessorDirective);
  m.Read("sdkLink", a.sdkLink);
  if (const json* list = m.List("platformSettings")) {
    for (size_t i = 0; i < list->size(); ++i) {
      std::string at = Indexed(m.PathOf("platformSettings"), i);
      if (auto p = ReadPlatform((*list)[i], at, problems)) a.platformSettings.push_back(std::move(*p));
      else problems.back().entrySkipped = true;
    }
  }
  return a;
}

void LogSettingsProblems(const Findings& problems) {
  for (auto& p : problems)
    engine::Debug::LogWarning("Ad settings: " + p.text + (p.entrySkipped ? "; the entry is skipped" : "; the default stays"));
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
  Findings problems;
  try {
    if (!j.is_object()) throw MemberError("the settings must be an object");
    Members m(j, "", problems);
    AdSettings s;
    if (const json* list = m.List("mediationSettings")) {
      for (size_t i = 0; i < list->size(); ++i) {
        std::string at = Indexed("mediationSettings", i);
        if (auto e = ReadMediation((*list)[i], at, problems)) s.mediationSettings.push_back(std::move(*e));
        else problems.back().entrySkipped = true;
      }
    }
    if (const json* list = m.List("advertiserSettings")) {
      for (size_t i = 0; i < list->size(); ++i) {
        std::string at = Indexed("advertiserSettings", i);
        if (auto e = ReadAdvertiser((*list)[i], at, problems)) s.advertiserSettings.push_back(std::move(*e));
        else problems.back().entrySkipped = true;
      }
    }
    m.Read("debugMode", s.debugMode);
    m.Read("debugLog", s.debugLog);
    m.Read("enableATT", s.enableATT);
    m.Read("useAdmobNativeAd", s.useAdmobNativeAd);
    m.Read("nativePopupText", s.nativePopupText);
    m.Read("bannerMediation", s.bannerMediation);
    m.Read("interstitialMediation", s.interstitialMediation);
    m.Read("rewardedMediation", s.rewardedMediation);
    m.Read("appOpenMediation", s.appOpenMediation);
    m.Read("nativeMediation", s.nativeMediation);
    m.Read("mrecMediation", s.mrecMediation);
    m.Read("externalFileUrl", s.externalFileUrl);
    m.Read("IntervalAppOpenFromStart", s.IntervalAppOpenFromStart);
    m.Read("IntervalBetweenAppOpen", s.IntervalBetweenAppOpen);
    m.Read("IntervalBetweenAppOpenInterstitial", s.IntervalBetweenAppOpenInterstitial);
    m.Read("IntervalBetweenAppOpenRewarded", s.IntervalBetweenAppOpenRewarded);
    m.Read("IntervalInterstitialFromStart", s.IntervalInterstitialFromStart);
    m.Read("IntervalBetweenInterstitial", s.IntervalBetweenInterstitial);
    m.Read("IntervalBetweenInterstitialRewarded", s.IntervalBetweenInterstitialRewarded);
    m.Read("IntervalBetweenInterstitialAppOpen", s.IntervalBetweenInterstitialAppOpen);
    m.Read("IntervalReloadNativeAd", s.IntervalReloadNativeAd);
    m.Read("MaxRetryLoadAd", s.MaxRetryLoadAd);
    m.Read("WaitWaterfallLoadAd", s.WaitWaterfallLoadAd);
    m.Read("WaitAdditionRetryLoadAd", s.WaitAdditionRetryLoadAd);
    m.Read("enableLoadingShow", s.enableLoadingShow);
    m.Read("timeLoadingShow", s.timeLoadingShow);
    m.Read("enableShowAppOpenAtLoading", s.enableShowAppOpenAtLoading);
    m.Read("enableShowAppOpenFirstOpen", s.enableShowAppOpenFirstOpen);
    m.Read("timeWaitShowAppOpen", s.timeWaitShowAppOpen);
    m.Read("disableResetWaterfallWhenLoadSuccess", s.disableResetWaterfallWhenLoadSuccess);
    m.Read("disableAutoShowAppOpenWhenAppPause", s.disableAutoShowAppOpenWhenAppPause);
    LogSettingsProblems(problems);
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

std::optional<AdOrder> AdOrder::Parse(const std::string& text, std::string* error,
                                      std::vector<std::string>* skipped) {
  Findings kinds;
  std::vector<std::string> problems;
  try {
    if (!engine::JsonDepthWithin(text)) throw std::invalid_argument("the ordering is nested too deeply");
    json j = json::parse(text);
    if (!j.is_object()) throw MemberError("the ordering must be an object");
    Members m(j, "", kinds);
    AdOrder o;
    m.Read("bannerMediation", o.bannerMediation);
    m.Read("interstitialMediation", o.interstitialMediation);
    m.Read("rewardedMediation", o.rewardedMediation);
    m.Read("appOpenMediation", o.appOpenMediation);
    m.Read("nativeMediation", o.nativeMediation);
    m.Read("mrecMediation", o.mrecMediation);
    for (auto& k : kinds) problems.push_back(k.text + ", so it keeps OrderMediation");
    if (const json* list = m.List("advertisers")) {
      // One network's entry stands or falls alone: a malformed one is skipped (with the
      // reason) and the network keeps its settings; the other entries still apply.
      for (size_t i = 0; i < list->size(); ++i) {
        Findings entryProblems;
        std::optional<MediationSettings> entry;
        try {
          entry = ReadMediation((*list)[i], "", entryProblems);
        } catch (const MemberError& e) {
          entryProblems.push_back({e.what()});
        }
        if (entry && entryProblems.empty()) {
          o.advertisers.push_back(std::move(*entry));
          continue;
        }
        std::string why;
        for (auto& p : entryProblems) why += (why.empty() ? "" : "; ") + p.text;
        problems.push_back(fmt::format("entry {} ({}) skipped: {}", i, (*list)[i].dump().substr(0, 80), why));
      }
    }
    if (skipped) *skipped = std::move(problems);
    return o;
  } catch (const std::exception& e) {
    if (error) *error = e.what();
    return std::nullopt;
  }
}

}  // namespace KXMobileAds
