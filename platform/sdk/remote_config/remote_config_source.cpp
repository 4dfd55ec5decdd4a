/*
 * Reads a JSON document into a flat map from key to text and serves it from a local file, calling
 * done before Fetch returns and ignoring the timeout.
 */
#include "platform/sdk/remote_config/remote_config_source.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/engine/json_text.h"

namespace sdk {

std::optional<std::map<std::string, std::string>> ParseRemoteDocument(const std::string& text, std::string* error) {
  std::string why;
  auto doc = engine::ParseJson<nlohmann::json>(text, &why);
  if (doc.is_discarded() || !doc.is_object()) {
    if (error) *error = doc.is_discarded() ? "the document is " + why : "the document is not a JSON object";
    return std::nullopt;
  }
  // Values may sit under an "entries" object or at the top level; when "entries" is an object, its
  // siblings are dropped.
  if (auto it = doc.find("entries"); it != doc.end() && it->is_object()) doc = *it;
  std::map<std::string, std::string> values;
  for (auto& [key, value] : doc.items()) {
    // Strings are stored without their quotes; numbers, booleans and nested values keep their JSON
    // form, so 5 becomes "5" and true becomes "true".
    if (value.is_string()) values[key] = value.get<std::string>();
    else if (value.is_null()) values[key] = "";
    else values[key] = value.dump();
  }
  return values;
}

void LocalFileSource::Fetch(std::chrono::milliseconds, std::function<void(FetchResponse)> done) {
  FetchResponse r;
  std::error_code ec;
  // The empty map sent for a missing file also clears earlier remote values once activated.
  if (!std::filesystem::exists(_file, ec)) {
    r.kind = FetchResponse::Kind::Success;  // nothing published: every key keeps its default
    done(std::move(r));
    return;
  }
  std::ifstream in(_file, std::ios::binary);
  if (!in) {
    r.error = "cannot read " + _file.string();
    done(std::move(r));
    return;
  }
  std::stringstream ss;
  ss << in.rdbuf();
  std::string why;
  if (auto values = ParseRemoteDocument(ss.str(), &why)) {
    r.kind = FetchResponse::Kind::Success;
    r.values = std::move(*values);
  } else {
    r.error = _file.string() + ": " + why;
  }
  done(std::move(r));
}

}  // namespace sdk
