// The remote document fetched with a web GET from an HTTP endpoint (a loopback dev server
// on this machine). 200 with a JSON object: success; 429: throttled for Retry-After
// seconds (60 when absent); anything else, or a body that does not parse: a failed fetch.
#pragma once

#include <string>

#include "platform/sdk/remote_config/remote_config_source.h"

namespace sdk {

class HttpSource final : public RemoteConfigSource {
 public:
  explicit HttpSource(std::string url) : _url(std::move(url)) {}
  void Fetch(std::chrono::milliseconds timeout, std::function<void(FetchResponse)> done) override;
  std::string Describe() const override { return "url " + _url; }
  const std::string& url() const { return _url; }

  static constexpr double DefaultThrottleSeconds = 60;

  // What one answer of the endpoint means: responseCode 429 is throttled (retryAfter, the
  // "Retry-After" header, in seconds when it is a positive number, else 60); any other
  // failed request (transportOk false, or a 4xx/5xx) is an error naming url and error; a
  // body that is not a remote document is an error naming why.
  static FetchResponse ReadAnswer(const std::string& url, long responseCode, bool transportOk, const std::string& error,
                                  const std::string& retryAfter, const std::string& body);

 private:
  std::string _url;
};

}  // namespace sdk
