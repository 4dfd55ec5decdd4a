// A remote-config answer body or a remote_config.json file through ParseRemoteDocument:
// either a map of key to text or nothing with a reason; never a crash or a throw.
#include "fuzz/fuzz_support.h"
#include "platform/sdk/remote_config/remote_config_source.h"

FUZZ_QUIET_INIT

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string error;
  auto values = sdk::ParseRemoteDocument(fuzz::Text(data, size), &error);
  if (!values) FUZZ_CHECK(!error.empty());
  return 0;
}
