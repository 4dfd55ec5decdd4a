// Where the remote-configuration client gets its document from: a local JSON file (the
// default, "remote_config.json" in the data folder) or an HTTP endpoint. The document is
// a JSON object of key -> value, or {"entries": {key: value}}; numbers and booleans are
// kept as their JSON text, objects and arrays as compact JSON text.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace sdk {

struct FetchResponse {
  enum class Kind { Success, Error, Throttled };
  Kind kind = Kind::Error;
  std::map<std::string, std::string> values;  // Success
  std::string error;                          // Error: what went wrong, for the log
  double throttleSeconds = 0;                 // Throttled: how long the server asks to wait
};

class RemoteConfigSource {
 public:
  virtual ~RemoteConfigSource() = default;
  // Starts one fetch; done is called exactly once, on the main thread (possibly at once).
  virtual void Fetch(std::chrono::milliseconds timeout, std::function<void(FetchResponse)> done) = 0;
  virtual std::string Describe() const = 0;
};

// Parses a remote document; nothing (and the reason in error) when it is not a JSON object.
std::optional<std::map<std::string, std::string>> ParseRemoteDocument(const std::string& text, std::string* error);

// Reads the document from a file. A missing file is an empty document (every read gives
// its default); a file that does not parse is a failed fetch.
class LocalFileSource final : public RemoteConfigSource {
 public:
  explicit LocalFileSource(std::filesystem::path file) : _file(std::move(file)) {}
  void Fetch(std::chrono::milliseconds timeout, std::function<void(FetchResponse)> done) override;
  std::string Describe() const override { return "file " + _file.string(); }
  const std::filesystem::path& file() const { return _file; }

 private:
  std::filesystem::path _file;
};

}  // namespace sdk
