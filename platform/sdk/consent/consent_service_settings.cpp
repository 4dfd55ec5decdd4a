/*
 * Reads the script of the simulated consent service from JSON. Load gets the document and passes
 * it to FromJson, which starts from the default settings, reads the members over them and checks
 * region and status names. A failure on the way is thrown, caught in FromJson and returned as
 * text, and Load then logs it and uses the defaults.
 */
#include "platform/sdk/consent/consent_service_settings.h"

#include <filesystem>
#include <fstream>

#include "platform/engine/application.h"
#include "platform/engine/debug.h"
#include "platform/engine/json_member.h"
#include "platform/engine/resources.h"

namespace sdk::consent {

namespace {
using nlohmann::json;

template <class T>
void Read(const json& j, const char* key, T& out) {
  engine::ReadMember(j, key, out, "Simulated consent service settings");
}

void ReadError(const json& j, const char* key, std::optional<ScriptedError>& out) {
  // A missing key and an explicit null both mean that no error is scripted.
  if (!j.contains(key) || j.at(key).is_null()) return;
  ScriptedError error{0, "Simulated consent error"};
  Read(j.at(key), "code", error.code);
  Read(j.at(key), "message", error.message);
  // Being set is what makes the service fail, so a scripted code of 0 still counts as an error.
  out = error;
}

// Empty text is allowed: as status it lets the region decide, and as statusAfterShow it is later
// parsed as Unknown.
bool KnownStatus(const std::string& s) {
  return s.empty() || s == "Unknown" || s == "NotRequired" || s == "Required" || s == "Obtained";
}
}  // namespace

std::optional<ConsentServiceSettings> ConsentServiceSettings::FromJson(const json& j, std::string* error) {
  try {
    if (!j.is_object()) throw std::invalid_argument("the settings are not a JSON object");
    ConsentServiceSettings s;
    Read(j, "region", s.region);
    // The service compares the region with "EEA" exactly, so an "eea" let through here would
    // quietly act as a region without required consent.
    if (s.region != "EEA" && s.region != "NotEEA") throw std::invalid_argument("region must be EEA or NotEEA");
    Read(j, "deviceHashedId", s.deviceHashedId);
    Read(j, "latency", s.latency);
    Read(j, "formAvailable", s.formAvailable);
    Read(j, "status", s.status);
    Read(j, "statusAfterShow", s.statusAfterShow);
    if (!KnownStatus(s.status) || !KnownStatus(s.statusAfterShow)) throw std::invalid_argument("unknown status");
    ReadError(j, "updateError", s.updateError);
    ReadError(j, "loadError", s.loadError);
    ReadError(j, "showError", s.showError);
    Read(j, "autoDismissSeconds", s.autoDismissSeconds);
    return s;
  } catch (const std::exception& e) {
    // The caller may pass null when the reason does not matter.
    if (error) *error = e.what();
    return std::nullopt;
  }
}

ConsentServiceSettings ConsentServiceSettings::Load() {
  std::string source;
  std::optional<json> doc = engine::Resources::LoadOverridableJson("consent.json", "ConsentServiceSettings", "Simulated consent service", &source);
  // Having no document is not treated as an error here; the defaults apply without a log entry.
  if (!doc) return {};
  std::string error;
  auto s = FromJson(*doc, &error);
  // One bad value discards the whole document: a valid latency next to an unknown region is
  // dropped with it.
  if (!s) {
    engine::Debug::LogError("Simulated consent service: " + source + " does not read (" + error +
                            "), using the defaults");
    return {};
  }
  return *s;
}

}  // namespace sdk::consent
