// The ad network client's plain records: requests with their extras, the global request
// configuration, load and show errors with their response information, paid values,
// rewards, banner sizes and positions, and the initialisation status of each adapter.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace sdk::ads {

// ---- requests
struct AdRequest {
  std::map<std::string, std::string> Extras;
};

enum class MaxAdContentRating { Unspecified, G, PG, T, MA };
enum class TagForChildDirectedTreatment { Unspecified, True, False };
enum class TagForUnderAgeOfConsent { Unspecified, True, False };

struct RequestConfiguration {
  ::sdk::ads::MaxAdContentRating MaxAdContentRating = ::sdk::ads::MaxAdContentRating::Unspecified;
  ::sdk::ads::TagForChildDirectedTreatment TagForChildDirectedTreatment = ::sdk::ads::TagForChildDirectedTreatment::Unspecified;
  ::sdk::ads::TagForUnderAgeOfConsent TagForUnderAgeOfConsent = ::sdk::ads::TagForUnderAgeOfConsent::Unspecified;
};

// ---- responses and errors
struct AdapterResponseInfo {
  std::string AdSourceName;
  std::string AdapterClassName;
};

struct ResponseInfo {
  std::string ResponseId;
  std::optional<AdapterResponseInfo> LoadedAdapterResponseInfo;  // missing when nothing served
  std::string ToString() const;
};

struct AdError {
  std::string Domain;
  int Code = 0;
  std::string Message;
  ResponseInfo Response;
  std::string ToString() const;
};
using LoadAdError = AdError;

// ---- revenue and rewards
enum class PrecisionType { Unknown = 0, Estimated = 1, PublisherProvided = 2, Precise = 3 };
std::string ToString(PrecisionType p);
std::optional<PrecisionType> ParsePrecision(const std::string& name);

struct AdValue {
  PrecisionType Precision = PrecisionType::Unknown;
  int64_t Value = 0;  // micro units of the currency
  std::string CurrencyCode;
};

struct Reward {
  std::string Type;
  double Amount = 0;
};

// ---- banners
enum class AdPosition { Top, Bottom };

struct AdSize {
  enum class Kind { Standard, Smart, AnchoredAdaptive };
  static constexpr int FullWidth = -1;
  Kind kind = Kind::Standard;
  int Width = 320;
  int Height = 50;

  static AdSize Banner() { return {Kind::Standard, 320, 50}; }
  static AdSize SmartBanner() { return {Kind::Smart, FullWidth, 50}; }
  // The anchored adaptive size for the current orientation; FullWidth takes the screen's.
  static AdSize GetCurrentOrientationAnchoredAdaptiveBannerAdSizeWithWidth(int width);
};

// ---- initialisation
enum class AdapterState { NotReady, Ready };
std::string ToString(AdapterState s);

struct AdapterStatus {
  AdapterState InitializationState = AdapterState::Ready;
  std::string Description;
  int Latency = 0;
};
using InitializationStatus = std::map<std::string, AdapterStatus>;

}  // namespace sdk::ads
