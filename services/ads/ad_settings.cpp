/*
 * Turns two JSON documents into typed ad records: the settings asset, through AdSettings::Load and
 * FromJson, and an ordering text, through AdOrder::Parse. Both wrap a JSON object in Members,
 * which fills one field at a time and adds what it could not use to a list of findings shared with
 * the readers of nested objects. FromJson logs the findings and keeps an entry that has a bad
 * order or flag, while Parse drops such an entry and hands the reasons to its caller. Records
 * start from their initial values, so a reader overwrites only what the document supplies.
 */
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

// A settings document that is not an object at all; the message says so.
class MemberError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Exclusive upper bound for an enumeration read from JSON: with 7, SupportedAdTypes accepts 0 to
// 6. Values must therefore run from 0 without gaps, and a new value needs its count raised here.
// The last branch takes whatever type is not named above it, so another enumeration needs a branch
// of its own.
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

// Reads the members of one JSON object into a record, by the one rule of every settings
// document: a member that is absent or null keeps the field's value quietly; one of the
// wrong type, or a number outside its field's range (beyond 32 bits, not a whole number,
// no such enumeration value), is noted in `problems` and the field keeps its value; the
// other members still load. An entry whose network or platform cannot be read is skipped.
class Members {
 public:
  // Keeps references to the object and to the findings, so both must outlive the reader; only the
  // path is its own.
  Members(const json& object, std::string path, Findings& problems)
      : _j(object), _path(std::move(path)), _problems(problems) {}

  // False when the member was there but of the wrong type or out of range.
  template <class T>
  bool Read(const char* name, T& field) {
    if (!_j.is_object()) return false;
    auto it = _j.find(name);
    // Absence counts as success: a platform entry without "platform" is kept and stays at the
    // record's initial Android, while an unreadable "platform" makes ReadPlatform give up the
    // entry.
    if (it == _j.end() || it->is_null()) return true;
    const json& v = *it;
    if constexpr (std::is_same_v<T, bool>) {
      if (!v.is_boolean()) return WrongType(name, "is not true or false");
      field = v.get<bool>();
    } else if constexpr (std::is_same_v<T, std::string>) {
      if (!v.is_string()) return WrongType(name, "is not a text");
      field = v.get<std::string>();
    } else if constexpr (std::is_same_v<T, float>) {
      if (!v.is_number()) return WrongType(name, "is not a number");
      double d = v.get<double>();
      // Checked while still a double, because converting a value beyond float's range is
      // undefined. 1e39, for instance, is above the float maximum of about 3.4e38 and is refused
      // here.
      if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max())
        return Problem(name, v, "is out of range");
      field = static_cast<float>(d);
    } else {
      static_assert(std::is_same_v<T, int> || std::is_enum_v<T>);
      auto n = WholeNumber(name, v);
      if (!n) return false;
      if constexpr (std::is_enum_v<T>) {
        // The range test comes before the cast, so a field never holds a value outside its
        // enumeration. For SupportedMediation 0 and 1 pass, and 2 is noted as out of range.
        if (*n < 0 || *n >= EnumCount<T>()) return Problem(name, v, "is out of range");
        field = static_cast<T>(*n);
      } else {
        field = *n;
      }
    }
    return true;
  }

  // A nested object member, or nullptr when absent, null or of the wrong type (noted).
  const json* Object(const char* name) {
    if (!_j.is_object()) return nullptr;
    auto it = _j.find(name);
    if (it == _j.end() || it->is_null()) return nullptr;
    if (!it->is_object()) {
      WrongType(name, "is not an object");
      return nullptr;
    }
    // Points into the wrapped document, so it is valid only as long as that document is alive and
    // unchanged.
    return &*it;
  }
  // A list member (absent, null or of the wrong type (noted): empty).
  const json* List(const char* name) {
    if (!_j.is_object()) return nullptr;
    auto it = _j.find(name);
    if (it == _j.end() || it->is_null()) return nullptr;
    if (!it->is_array()) {
      WrongType(name, "is not a list");
      return nullptr;
    }
    return &*it;
  }

  // Builds the name used in findings, such as "mediationSettings[2].bannerSettings.orderAndroid".
  // The root has an empty path, which is why its members get no leading dot.
  std::string PathOf(const char* name) const { return _path.empty() ? name : _path + "." + name; }
  Findings& problems() { return _problems; }

 private:
  // Narrows a JSON number to int, or notes why it cannot. The library stores unsigned, signed and
  // floating numbers separately, so each kind has its own range test before anything is converted
  // to int64_t.
  std::optional<int> WholeNumber(const char* name, const json& v) {
    if (!v.is_number()) {
      WrongType(name, "is not a number");
      return std::nullopt;
    }
    constexpr int64_t lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
    const char* why = nullptr;
    int64_t n = 0;
    // Must be tested first, since is_number_integer is also true for unsigned values. 3000000000
    // arrives here, exceeds 2147483647 and is refused without passing through a signed type.
    if (v.is_number_unsigned()) {
      uint64_t u = v.get<uint64_t>();
      if (u > static_cast<uint64_t>(hi)) why = "is beyond 32 bits";
      else n = static_cast<int64_t>(u);
    } else if (v.is_number_integer()) {
      n = v.get<int64_t>();
      if (n < lo || n > hi) why = "is beyond 32 bits";
    } else {
      // A number written with a fraction or exponent lands here: 5.0 is accepted as 5 and 5.5 is
      // refused. Both int limits are exact as doubles, so the comparison does not round, and the
      // cast runs only once the value is known to fit.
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

  // Returns false in every case, as Problem does, so that Read can note the finding and report
  // failure in one return statement.
  bool WrongType(const char* name, const char* why) {
    _problems.push_back({PathOf(name) + " " + why});
    return false;
  }

  bool Problem(const char* name, const json& v, const char* why) {
    // The replace handler keeps dump from throwing on text that is not valid UTF-8. A longer value
    // is cut to 37 characters plus three dots, 40 in all.
    std::string shown = v.dump(-1, ' ', false, json::error_handler_t::replace);
    if (shown.size() > 40) shown = shown.substr(0, 37) + "...";
    _problems.push_back({fmt::format("{} {} {}", PathOf(name), shown, why)});
    return false;
  }

  const json& _j;
  std::string _path;
  Findings& _problems;
};

std::string Indexed(const std::string& list, size_t i) { return fmt::format("{}[{}]", list, i); }

// Reads each entry of a list member; an entry that names no network or platform of ours
// is left out (its finding says so).
template <class Entry>
void ReadEntries(Members& m, const char* name,
                 std::optional<Entry> (*read)(const json&, const std::string&, Findings&), std::vector<Entry>& out) {
  // Entries are appended in document order. Skipped ones leave no gap in `out`, so an index in a
  // finding is the position in the document and not in the vector.
  const json* list = m.List(name);
  if (!list) return;
  for (size_t i = 0; i < list->size(); ++i) {
    const json& entry = (*list)[i];
    const std::string path = Indexed(m.PathOf(name), i);
    if (!entry.is_object()) {
      m.problems().push_back({path + " is not an object", true});
      continue;
    }
    // The readers return nullopt right after their key member fails, so the newest finding is the
    // one that cost the entry. Comparing the count first avoids marking a finding left by an
    // earlier entry.
    const size_t before = m.problems().size();
    if (auto e = read(entry, path, m.problems())) out.push_back(std::move(*e));
    else if (m.problems().size() > before) m.problems().back().entrySkipped = true;
  }
}

// Fills the identifier in place from a nested object. Its findings go to the parent's list under
// the longer path, and a missing object leaves the identifier untouched.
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

// The members of a platform entry and of a format's ordering, by name.
const std::pair<const char*, AdvertiserId PlatformSettings::*> kPlatformIds[] = {
    {"appId", &PlatformSettings::appId}, {"idBanner", &PlatformSettings::idBanner},
    {"idInterstitial", &PlatformSettings::idInterstitial}, {"idRewarded", &PlatformSettings::idRewarded},
    {"idAppOpen", &PlatformSettings::idAppOpen}, {"idNative", &PlatformSettings::idNative},
    {"idMrec", &PlatformSettings::idMrec}};
// Each row pairs a JSON member name with the field it fills. A flag added to PlatformSettings is
// not read until it has a row here.
const std::pair<const char*, bool PlatformSettings::*> kPlatformFlags[] = {
    {"enabled", &PlatformSettings::enabled}, {"hasBanner", &PlatformSettings::hasBanner},
    {"hasInterstitial", &PlatformSettings::hasInterstitial}, {"hasRewarded", &PlatformSettings::hasRewarded},
    {"hasAppOpen", &PlatformSettings::hasAppOpen}, {"hasNative", &PlatformSettings::hasNative},
    {"hasMrec", &PlatformSettings::hasMrec}, {"directedForChildren", &PlatformSettings::directedForChildren}};
const std::pair<const char*, int AdTypeSettings::*> kAdTypeNumbers[] = {
    {"orderAndroid", &AdTypeSettings::orderAndroid}, {"orderiOS", &AdTypeSettings::orderiOS},
    {"orderWindows", &AdTypeSettings::orderWindows}, {"weightAndroid", &AdTypeSettings::weightAndroid},
    {"weightiOS", &AdTypeSettings::weightiOS}, {"weightWindows", &AdTypeSettings::weightWindows},
    {"percentAndroid", &AdTypeSettings::percentAndroid}, {"percentiOS", &AdTypeSettings::percentiOS},
    {"percentWindows", &AdTypeSettings::percentWindows}};
// Ties each format's JSON member to its record; ReadMediation passes every row to ReadAdType.
const std::pair<const char*, AdTypeSettings MediationSettings::*> kFormatSettings[] = {
    {"bannerSettings", &MediationSettings::bannerSettings}, {"interstitialSettings", &MediationSettings::interstitialSettings},
    {"rewardedSettings", &MediationSettings::rewardedSettings}, {"appOpenSettings", &MediationSettings::appOpenSettings},
    {"nativeSettings", &MediationSettings::nativeSettings}, {"mrecSettings", &MediationSettings::mrecSettings}};

// nullopt when the entry names no platform of ours.
std::optional<PlatformSettings> ReadPlatform(const json& j, const std::string& path, Findings& problems) {
  Members m(j, path, problems);
  PlatformSettings p;
  // Read before the other members: ReadEntries relies on this finding being the last one when the
  // entry is given up. The results of the later reads are ignored, so a bad flag or identifier
  // costs only itself.
  if (!m.Read("platform", p.platform)) return std::nullopt;
  for (auto& [name, field] : kPlatformFlags) m.Read(name, p.*field);
  for (auto& [name, field] : kPlatformIds) ReadId(m, name, p.*field);
  return p;
}

// Fills one format's record in place. MediationSettings::For chooses a record by the member it was
// read from, not by the adType stored in it.
void ReadAdType(Members& parent, const char* name, AdTypeSettings& s) {
  const json* j = parent.Object(name);
  if (!j) return;
  Members m(*j, parent.PathOf(name), parent.problems());
  m.Read("adType", s.adType);
  for (auto& [member, field] : kAdTypeNumbers) m.Read(member, s.*field);
}

// nullopt when the entry names no network of ours.
std::optional<MediationSettings> ReadMediation(const json& j, const std::string& path,
                                               Findings& problems) {
  Members m(j, path, problems);
  MediationSettings s;
  // Like "platform" in ReadPlatform, this key has to come first, so that a refused entry leaves
  // just one finding.
  if (!m.Read("advertiser", s.advertiser)) return std::nullopt;
  m.Read("advertiserName", s.advertiserName);
  for (auto& [name, field] : kFormatSettings) ReadAdType(m, name, s.*field);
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
  // A platform entry that is refused is dropped from this list alone; the network's own entry
  // remains, with the platforms that could be read.
  ReadEntries(m, "platformSettings", ReadPlatform, a.platformSettings);
  return a;
}

// Takes the base record, so FromJson and Parse can both pass their own object, each being derived
// from MediationKinds.
void ReadKinds(Members& m, MediationKinds& k) {
  m.Read("bannerMediation", k.bannerMediation);
  m.Read("interstitialMediation", k.interstitialMediation);
  m.Read("rewardedMediation", k.rewardedMediation);
  m.Read("appOpenMediation", k.appOpenMediation);
  m.Read("nativeMediation", k.nativeMediation);
  m.Read("mrecMediation", k.mrecMediation);
}

// The AdSettings constructor has already set these to 5, or 15 for the native reload, and an
// absent member leaves that value. Member names are matched with their exact case.
void ReadIntervals(Members& m, AdIntervals& v) {
  m.Read("IntervalAppOpenFromStart", v.IntervalAppOpenFromStart);
  m.Read("IntervalBetweenAppOpen", v.IntervalBetweenAppOpen);
  m.Read("IntervalBetweenAppOpenInterstitial", v.IntervalBetweenAppOpenInterstitial);
  m.Read("IntervalBetweenAppOpenRewarded", v.IntervalBetweenAppOpenRewarded);
  m.Read("IntervalInterstitialFromStart", v.IntervalInterstitialFromStart);
  m.Read("IntervalBetweenInterstitial", v.IntervalBetweenInterstitial);
  m.Read("IntervalBetweenInterstitialRewarded", v.IntervalBetweenInterstitialRewarded);
  m.Read("IntervalBetweenInterstitialAppOpen", v.IntervalBetweenInterstitialAppOpen);
  m.Read("IntervalReloadNativeAd", v.IntervalReloadNativeAd);
}

// Writes one warning per finding, for example "Ad settings: timeLoadingShow is not a number; the
// default stays".
void LogSettingsProblems(const Findings& problems) {
  for (auto& p : problems)
    engine::Debug::LogWarning("Ad settings: " + p.text + (p.entrySkipped ? "; the entry is skipped" : "; the default stays"));
}

}  // namespace

SupportedMediation MediationKinds::For(SupportedAdTypes format) const {
  switch (format) {
    case SupportedAdTypes::Banner: return bannerMediation;
    case SupportedAdTypes::Interstitial: return interstitialMediation;
    case SupportedAdTypes::Rewarded: return rewardedMediation;
    case SupportedAdTypes::AppOpen: return appOpenMediation;
    case SupportedAdTypes::Native: return nativeMediation;
    default: return mrecMediation;
  }
}

// The reference points into this record, so it must not be kept beyond the record's life.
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

// The pointer refers to an element of mediationSettings, so changing that vector or destroying the
// settings can leave it dangling.
const MediationSettings* AdSettings::GetAdvertiserSettings(SupportedAdvertisers advertiser) const {
  for (auto& m : mediationSettings)
    if (m.advertiser == advertiser) return &m;
  return nullptr;
}

// Returns a copy that the caller may keep. An empty result does not tell a network without an
// entry from one whose entry lists no platforms.
std::vector<PlatformSettings> AdSettings::GetPlaftormSettings(SupportedAdvertisers advertiser) const {
  for (auto& a : advertiserSettings)
    if (a.advertiser == advertiser) return a.platformSettings;
  return {};
}

// A root that is not an object, or an exception during reading, gives nullopt and fills *error.
// Members of the wrong type do not: they become findings, and the settings are still returned.
// *error is left alone on success.
std::optional<AdSettings> AdSettings::FromJson(const json& j, std::string* error) {
  Findings problems;
  try {
    if (!j.is_object()) throw MemberError("the settings must be an object");
    Members m(j, "", problems);
    AdSettings s;
    ReadEntries(m, "mediationSettings", ReadMediation, s.mediationSettings);
    ReadEntries(m, "advertiserSettings", ReadAdvertiser, s.advertiserSettings);
    m.Read("debugMode", s.debugMode);
    m.Read("debugLog", s.debugLog);
    m.Read("enableATT", s.enableATT);
    m.Read("useAdmobNativeAd", s.useAdmobNativeAd);
    m.Read("nativePopupText", s.nativePopupText);
    ReadKinds(m, s);
    m.Read("externalFileUrl", s.externalFileUrl);
    ReadIntervals(m, s);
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
    // Runs after the last read so that it covers the findings of the whole document, nested
    // entries included.
    LogSettingsProblems(problems);
    return s;
  } catch (const std::exception& e) {
    if (error) *error = e.what();
    return std::nullopt;
  }
}

// Each call reads the asset again and builds a separate object. When LoadJson yields nothing this
// returns without logging; a document that FromJson rejects is logged with its path and reason.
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

// Logs nothing itself: the caller gets the reasons through the two optional outputs. *error is
// written only on failure and *skipped only on success, where it replaces the previous contents,
// even with an empty list.
std::optional<AdOrder> AdOrder::Parse(const std::string& text, std::string* error,
                                      std::vector<std::string>* skipped) {
  Findings kinds;
  std::vector<std::string> problems;
  try {
    // Runs on the raw text, before json::parse builds any nested value. A refusal here, a syntax
    // error and a wrong root all throw and end in the handler below.
    if (!engine::JsonDepthWithin(text)) throw std::invalid_argument("the ordering is nested too deeply");
    json j = json::parse(text);
    if (!j.is_object()) throw MemberError("the ordering must be an object");
    Members m(j, "", kinds);
    AdOrder o;
    ReadKinds(m, o);
    // The record is fresh, so a refused kind still holds OrderMediation. A value of 2 gives
    // "rewardedMediation 2 is out of range, so it keeps OrderMediation".
    for (auto& k : kinds) problems.push_back(k.text + ", so it keeps OrderMediation");
    // Tested before m.List, which would only add a finding to `kinds`; that list has already been
    // copied into `problems`, so the reason would be lost.
    if (auto it = j.find("advertisers"); it != j.end() && !it->is_null() && !it->is_array())
      throw MemberError("advertisers is not a list");
    if (const json* list = m.List("advertisers")) {
      // One network's entry stands or falls alone: a malformed one is skipped (with the
      // reason) and the network keeps its settings; the other entries still apply.
      for (size_t i = 0; i < list->size(); ++i) {
        // A list of its own for each entry lets the test below judge that entry alone.
        Findings entryProblems;
        std::optional<MediationSettings> entry;
        if (!(*list)[i].is_object()) entryProblems.push_back({"the entry is not an object"});
        else entry = ReadMediation((*list)[i], "", entryProblems);
        // Both tests are needed: ReadMediation still returns a record when, say, an order is not a
        // number, and only the finding shows that the entry is malformed.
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
