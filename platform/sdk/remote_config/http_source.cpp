/*
 * Sends one GET per fetch and turns the answer into a throttled, failed or successful
 * FetchResponse for the caller's callback.
 */
#include "platform/sdk/remote_config/http_source.h"

#include <cstdlib>

#include "platform/web/web_request.h"

namespace sdk {

FetchResponse HttpSource::ReadAnswer(const std::string& url, long responseCode, bool transportOk,
                                     const std::string& error, const std::string& retryAfter, const std::string& body) {
  FetchResponse response;
  // Tested before transportOk, since a 429 also counts as a failed request and would otherwise end
  // as a plain error.
  if (responseCode == 429) {
    response.kind = FetchResponse::Kind::Throttled;
    char* end = nullptr;
    double secs = retryAfter.empty() ? 0 : std::strtod(retryAfter.c_str(), &end);
    // The header must be a number to its last character: "120" gives 120, while "0", "-5", a date
    // or no header gives 60.
    response.throttleSeconds = (secs > 0 && end && *end == '\0') ? secs : DefaultThrottleSeconds;
  } else if (!transportOk) {
    response.error = url + ": " + (error.empty() ? "request failed" : error);
  } else {
    std::string why;
    if (auto values = ParseRemoteDocument(body, &why)) {
      response.kind = FetchResponse::Kind::Success;
      response.values = std::move(*values);
    } else {
      response.error = url + ": " + why;
    }
  }
  return response;
}

void HttpSource::Fetch(std::chrono::milliseconds timeout, std::function<void(FetchResponse)> done) {
  auto request = engine::WebRequest::Get(_url);
  // The web client counts whole seconds; a shorter limit still gets one.
  long seconds = (timeout.count() + 999) / 1000;
  // Rounds up: 1500 ms becomes 2 s, and 0 ms becomes 1 s.
  request->SetTimeout(static_cast<int>(seconds < 1 ? 1 : seconds));
  request->OnComplete([done](engine::WebRequest& r) {
    done(ReadAnswer(r.url(), r.responseCode(), r.result() == engine::WebResult::Success, r.error(),
                    r.GetResponseHeader("Retry-After"), r.text()));
  });
  request->SendWebRequest();
}

}  // namespace sdk
