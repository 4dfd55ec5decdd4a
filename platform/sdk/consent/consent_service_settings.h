// How the simulated consent service answers: the device's region and hashed identifier
// (which decide whether the debug geography of a request applies), the form's
// availability, the status, each failure, the latency and how a shown form closes.
// Read from "consent.json" in the data folder, else the asset "ConsentServiceSettings".
#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace sdk::consent {

struct ScriptedError {
  int code = 0;
  std::string message;
};

struct ConsentServiceSettings {
  std::string region = "NotEEA";     // "EEA" or "NotEEA": where the device is
  std::string deviceHashedId;         // the debug geography applies only when listed as a test device
  double latency = 0.1;               // seconds before each answer
  bool formAvailable = true;
  std::string status;                 // forces "Unknown", "NotRequired", "Required" or "Obtained"
  std::string statusAfterShow = "Obtained";
  std::optional<ScriptedError> updateError, loadError, showError;
  double autoDismissSeconds = 0;      // a shown form closes by itself (0: only by its buttons)

  static std::optional<ConsentServiceSettings> FromJson(const nlohmann::json& j, std::string* error = nullptr);
  // The data folder's "consent.json", else the asset, else the defaults; a file that
  // does not read is logged and the defaults are used.
  static ConsentServiceSettings Load();
};

}  // namespace sdk::consent
