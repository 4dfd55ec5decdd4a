/*
 * Converts promotion records, server answers and the saved cache to and from JSON. Each Parse
 * function fills a local result inside Guarded, which turns a parse failure or an exception from
 * Member or RecordFrom into false with an error text. The result reaches the caller only on
 * success, so a broken document leaves the caller's object unchanged. ToJson and ParseSaveData
 * must use the same member names, since one reads what the other writes.
 */
#include "services/cross_promo/cross_promo_data.h"

#include <stdexcept>
#include <type_traits>

#include "platform/engine/json_text.h"
#include "platform/engine/number_text.h"

namespace {
using Json = nlohmann::json;

// Reads a member when present; throws when it has the wrong type, or is a number beyond the
// field's range (1e300 for a version); a fraction is cut to its whole part, as before.
template <class T>
void Member(const Json& j, const char* name, T& field) {
  auto it = j.find(name);
  // An explicit null counts as absent, so the field keeps its default.
  if (it == j.end() || it->is_null()) return;
  // bool is an integral type in C++, so it is kept out of the number branch: it must be JSON true
  // or false, and a 1 throws in get.
  if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
    auto v = engine::JsonIntegerAs<T>(*it, engine::Fraction::Truncate);
    if (!v) throw std::invalid_argument(std::string(name) + " is not a number in range");
    field = *v;
  } else {
    field = it->get<T>();
  }
}

// A bad record throws through the caller's loop, so the entire document is refused rather than
// that record skipped.
CrossPromoData RecordFrom(const Json& j) {
  if (!j.is_object()) throw std::invalid_argument("a promotion record is not an object");
  CrossPromoData d;
  Member(j, "url_asset", d.url_asset);
  Member(j, "package_name", d.package_name);
  Member(j, "type", d.type);
  Member(j, "v", d.v);
  Member(j, "unique_hash", d.unique_hash);
  Member(j, "download_success", d.download_success);
  Member(j, "placement_id", d.placement_id);
  return d;
}

// fn may throw at any depth; the catch reports it as an ordinary failure. error is written only on
// failure, so after a success it still holds its earlier text.
template <class Fn>
bool Guarded(const std::string& text, std::string& error, Fn fn) {
  try {
    std::string why;
    Json j = engine::ParseJson<Json>(text, &why);
    if (j.is_discarded()) {
      error = "the document is " + why;
      return false;
    }
    if (!j.is_object()) {
      error = "the document is not a JSON object";
      return false;
    }
    fn(j);
    return true;
  } catch (const std::exception& e) {
    error = e.what();
    return false;
  }
}
}  // namespace

nlohmann::json ToJson(const CrossPromoData& d) {
  return Json{{"url_asset", d.url_asset},       {"package_name", d.package_name},
              {"type", d.type},                 {"v", d.v},
              {"unique_hash", d.unique_hash},   {"download_success", d.download_success},
              {"placement_id", d.placement_id}};
}

nlohmann::json ToJson(const CrossPromoSaveData& data) {
  Json all = Json::object();
  for (auto& [placement, records] : data.DictionaryAllCrossPromo) {
    // Starts as an object so that a placement without records is written as {}. A default Json
    // would be written as null, which ParseSaveData refuses for a placement.
    Json p = Json::object();
    for (auto& [package, record] : records) p[package] = ToJson(record);
    all[placement] = p;
  }
  return Json{{"DictionaryAllCrossPromo", all}};
}

bool ParseServerResponse(const std::string& text, CrossPromoServerResponse& out, std::string& error) {
  CrossPromoServerResponse r;
  bool ok = Guarded(text, error, [&](const Json& j) {
    // When the member is missing, success stays false and the container ignores the list.
    Member(j, "success", r.success);
    auto it = j.find("data");
    if (it != j.end() && !it->is_null()) {
      if (!it->is_array()) throw std::invalid_argument("data is not a list");
      for (auto& item : *it) r.data.push_back(RecordFrom(item));
    }
  });
  if (ok) out = std::move(r);
  return ok;
}

bool ParseVersionData(const std::string& text, CrossPromoVersionData& out, std::string& error) {
  CrossPromoVersionData r;
  bool ok = Guarded(text, error, [&](const Json& j) { Member(j, "version", r.version); });
  if (ok) out = r;
  return ok;
}

bool ParseSaveData(const std::string& text, CrossPromoSaveData& out, std::string& error) {
  CrossPromoSaveData r;
  bool ok = Guarded(text, error, [&](const Json& j) {
    auto it = j.find("DictionaryAllCrossPromo");
    if (it == j.end() || it->is_null()) return;
    if (!it->is_object()) throw std::invalid_argument("DictionaryAllCrossPromo is not an object");
    for (auto& [placement, records] : it->items()) {
      if (!records.is_object()) throw std::invalid_argument("placement " + placement + " is not an object");
      // Creates the placement even when it holds no records, so an empty one survives saving and
      // loading.
      auto& map = r.DictionaryAllCrossPromo[placement];
      // Records are filed under the JSON key; the package_name inside the record is not compared
      // with it.
      for (auto& [package, record] : records.items()) map[package] = RecordFrom(record);
    }
  });
  if (ok) out = std::move(r);
  return ok;
}

AdInfo MakeAdInfo(const CrossPromoData& d) { return AdInfo{d.package_name, d.placement_id, d.type}; }
