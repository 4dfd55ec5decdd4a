#include "platform/sdk/remote_config/http_source.h"

#include <cstdlib>

#include "platform/web/web_request.h"

namespace sdk {

void HttpSource::Fetch(std::chrono::milliseconds timeout, std::function<void(FetchResponse)> done) {
  auto request = engine::WebRequest::Get(_url);
  // The web client counts whole seconds; a shorter limit still gets one.
  long seconds = (timeout.count() + 999) / 1000;
  request->SetTimeout(static_cast<int>(seconds < 1 ? 1 : seconds));
  request->OnComplete([done](engine::WebRequest& r) {
    FetchResponse response;
    if (r.responseCode() == 429) {
      response.kind = FetchResponse::Kind::Throttled;
      std::string retry = r.GetResponseHeader("Retry-After");
      char* end = nullptr;
      double secs = retry.empty() ? 0 : std::strtod(retry.c_str(), &end);
      response.throttleSeconds = (secs > 0 && end && *end == '\0') ? secs : DefaultThrottleSeconds;
    } else if (r.result() != engine::WebResult::Success) {
      response.error = r.url() + ": " + (r.error().empty() ? "request failed" : r.error());
    } else {
      std::string why;
      if (auto values = ParseRemoteDocument(r.text(), &why)) {
        response.kind = FetchResponse::Kind::Success;
        response.values = std::move(*values);
      } else {
        response.error = r.url() + ": " + why;
      }
    }
    done(std::move(response));
  });
  request->SendWebRequest();
}

}  // namespace sdk
