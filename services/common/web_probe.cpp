#include "services/common/web_probe.h"

#include "platform/web/web_request.h"

void WebProbe(const std::string& url, std::function<void(bool ok)> done) {
  auto request = engine::WebRequest::Get(url);
  request->OnComplete([done](engine::WebRequest& r) {
    // A network error, an error status or any error text counts as a failed server.
    bool failed = r.isNetworkError() || r.isHttpError() || !r.error().empty() ||
                  r.result() != engine::WebResult::Success;
    if (done) done(!failed);
  });
  request->SendWebRequest();
}
