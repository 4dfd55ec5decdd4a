// DevServer: a small HTTP file server on 127.0.0.1 for tests and the desktop demo (the
// probe page, the remote configuration document, the promotion server's endpoints and
// their files). It serves one folder, never a path outside it, and can be told to fail:
//   ?fail=CODE      answer CODE (400..599) instead of the file; a 429 carries
//                   "Retry-After" (?retry_after=VALUE, default 30, sent as given)
//   ?cut=N          send N bytes of the file, then drop the connection
//   ?delay_ms=N     wait N ms (at most 30000) before answering
//   broken paths    always dropped half-way (Options::brokenPaths, --broken a,b)
// A file the root lacks is looked up in the media roots (the generated promotion media).
// A path with no file falls back to path + ".json"; a folder answers with
// <placement>.json (from ?placement=), index.json or index.html inside it. In .json files
// the text {{base}} becomes this server's address, so documents can name its files.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
}

namespace tools {

class DevServer {
 public:
  struct Options {
    std::string root;                 // folder served
    int port = 0;                     // 0: any free port
    std::set<std::string> brokenPaths;  // request paths ("/v2/x.png") always cut
    // Folders searched, in order, for a file the root does not have (generated media).
    std::vector<std::string> mediaRoots;
  };

  DevServer();
  ~DevServer();
  DevServer(const DevServer&) = delete;
  DevServer& operator=(const DevServer&) = delete;

  // Binds 127.0.0.1 and serves on a thread of its own. False when the port is taken or
  // the folder does not exist.
  bool Start(const Options& options);
  // Binds and serves on the calling thread until Stop (the program's main loop).
  bool Run(const Options& options, const std::function<void(int port)>& onListening);
  void Stop();

  int port() const { return _port; }
  // "http://127.0.0.1:<port>" + path.
  std::string Url(const std::string& path = "/") const;
  // Paths (with their query) asked for so far, in order.
  std::vector<std::string> Requests() const;

  // The sample site shipped with the server (probe page, remote config, promotions).
  static std::string SampleSite();
  // The media the build draws for it (promo/*.png, promo/app_video.mp4).
  static std::string SampleMedia();
  // Options serving the sample site with its media.
  static Options SampleOptions();

 private:
  bool Bind(const Options& options);
  void Install();
  // A regular file for the request path in a media root; empty when none has it.
  std::string FindMedia(const std::vector<std::string>& segments) const;

  Options _options;
  std::string _canonicalRoot;
  std::unique_ptr<httplib::Server> _server;
  std::thread _thread;
  std::atomic<bool> _listenEnded{false};
  int _port = 0;
  mutable std::mutex _mutex;
  std::vector<std::string> _requests;
};

}  // namespace tools
