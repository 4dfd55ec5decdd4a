// mb-devserver: serves a folder on 127.0.0.1 for the desktop demo and tests.
//   mb-devserver --root DIR [--port N] [--broken /a.png,/b.mp4]
// Port 0 picks a free port; the chosen one is printed as "listening on 127.0.0.1:PORT".
#include <cstdio>
#include <csignal>
#include <sstream>

#include "platform/cli/command_line.h"
#include "tools/devserver/dev_server.h"

namespace {
tools::DevServer* g_server = nullptr;
void OnSignal(int) {
  if (g_server) g_server->Stop();
}
}  // namespace

int main(int argc, char** argv) {
  engine::CommandLine cli{"Loopback HTTP server for the game's web content"};
  tools::DevServer::Options options = tools::DevServer::SampleOptions();
  std::string broken;
  cli.Option("--root", options.root, "folder to serve (default: the sample site)");
  cli.Option("--port", options.port, "port on 127.0.0.1; 0 picks a free one").Range(0, 65535);
  cli.Option("--broken", broken, "comma-separated request paths always cut half-way");
  if (auto status = cli.Parse(argc, argv)) return *status;
  // Another folder is served as it is; the generated media go with the sample site only.
  if (options.root != tools::DevServer::SampleSite()) options.mediaRoots.clear();

  std::stringstream list(broken);
  std::string item;
  while (std::getline(list, item, ','))
    if (!item.empty()) options.brokenPaths.insert(item[0] == '/' ? item : "/" + item);

  tools::DevServer server;
  g_server = &server;
  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);
  bool ok = server.Run(options, [&](int port) {
    std::printf("listening on 127.0.0.1:%d\n", port);
    std::fflush(stdout);
  });
  if (!ok) {
    std::fprintf(stderr, "mb-devserver: cannot serve %s on port %d\n", options.root.c_str(), options.port);
    return 1;
  }
  return 0;
}
