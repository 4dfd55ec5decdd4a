// The default connectivity probe: one GET through the engine's web client.
#pragma once

#include <functional>
#include <string>

void WebProbe(const std::string& url, std::function<void(bool ok)> done);
