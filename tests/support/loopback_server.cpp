/*
 * Writes files into a temporary folder and serves them from there, or finds a closed port by
 * starting a server and stopping it again.
 */
#include "tests/support/loopback_server.h"

#include <fstream>

namespace testing_support {

void LoopbackServer::Put(const std::string& path, const std::string& content) {
  auto file = _root.path() / path;
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << content;
}

bool LoopbackServer::Start(tools::DevServer::Options options) {
  // Replaces a root the caller may have set, so the server reads the folder that Put() fills.
  options.root = _root.str();
  return server.Start(options);
}

int ClosedLoopbackPort() {
  TempDir root;
  tools::DevServer probe;
  tools::DevServer::Options options;
  options.root = root.str();
  if (!probe.Start(options)) return 1;
  int port = probe.port();
  probe.Stop();
  return port;
}

}  // namespace testing_support
