// A development server on a free 127.0.0.1 port inside the test process, serving a
// temporary folder the test fills with Put(). See tools/devserver for its switches.
#pragma once

#include <string>

#include "tests/support/engine_fixture.h"
#include "tools/devserver/dev_server.h"

namespace testing_support {

class LoopbackServer {
 public:
  LoopbackServer() = default;
  ~LoopbackServer() { server.Stop(); }

  // Writes a file under the served folder (folders made as needed).
  void Put(const std::string& path, const std::string& content);
  // Starts serving; false when it cannot bind.
  bool Start(tools::DevServer::Options options = {});
  std::string Url(const std::string& path) const { return server.Url(path); }
  const TempDir& root() const { return _root; }

  tools::DevServer server;

 private:
  TempDir _root;
};

// A loopback port where nothing listens (a server bound there was just stopped).
int ClosedLoopbackPort();

}  // namespace testing_support
