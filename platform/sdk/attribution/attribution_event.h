// Records the attribution client tracks: an event named by its token with partner
// parameters, and the revenue of one ad impression. Plain data, filled by the caller.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace sdk {

using PartnerParameters = std::vector<std::pair<std::string, std::string>>;

// The token is not checked here; Attribution::TrackEvent refuses a malformed one, so building an
// event does not mean it can be tracked.
class AttributionEvent {
 public:
  explicit AttributionEvent(std::string token) : _token(std::move(token)) {}
  // Appends without looking for the name, so the list can hold it twice; the last value wins when
  // the list is written as JSON.
  void AddPartnerParameter(std::string name, std::string value) {
    _partnerParameters.emplace_back(std::move(name), std::move(value));
  }
  const std::string& Token() const { return _token; }
  const PartnerParameters& PartnerParameterList() const { return _partnerParameters; }

 private:
  std::string _token;
  PartnerParameters _partnerParameters;
};

// Only the source is required, and Attribution::TrackAdRevenue refuses an empty one. The other
// text fields are stored as null when left empty.
class AttributionAdRevenue {
 public:
  explicit AttributionAdRevenue(std::string source) : _source(std::move(source)) {}
  // Amount and currency are set together, so an amount is not left with the currency of an earlier
  // call. Neither is checked.
  void SetRevenue(double amount, std::string currency) {
    _revenue = amount;
    _currency = std::move(currency);
    _hasRevenue = true;
  }
  void SetAdRevenueNetwork(std::string network) { _network = std::move(network); }
  void SetAdRevenueUnit(std::string unit) { _unit = std::move(unit); }
  void SetAdRevenuePlacement(std::string placement) { _placement = std::move(placement); }
  void AddPartnerParameter(std::string name, std::string value) {
    _partnerParameters.emplace_back(std::move(name), std::move(value));
  }

  const std::string& Source() const { return _source; }
  bool HasRevenue() const { return _hasRevenue; }
  // Reads 0.0 until SetRevenue is called; ask HasRevenue to tell that from a real zero.
  double Revenue() const { return _revenue; }
  const std::string& Currency() const { return _currency; }
  const std::string& Network() const { return _network; }
  const std::string& Unit() const { return _unit; }
  const std::string& Placement() const { return _placement; }
  const PartnerParameters& PartnerParameterList() const { return _partnerParameters; }

 private:
  std::string _source;
  // Kept apart from the amount because 0.0 is itself a valid revenue.
  bool _hasRevenue = false;
  double _revenue = 0.0;
  std::string _currency;
  std::string _network;
  std::string _unit;
  std::string _placement;
  PartnerParameters _partnerParameters;
};

}  // namespace sdk
