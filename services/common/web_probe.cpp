#include "services/common/web_probe.h"

#include "platform/engine/debug.h"

void WebProbe(const std::string& url, std::function<void(bool ok)> done) {
  // Without a web client nothing can be reached.
  engine::Debug::LogWarning("No web client to probe " + url);
  if (done) done(false);
}
