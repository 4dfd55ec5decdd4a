/*
 * Serves files over loopback HTTP and fails on request. Bind stops any earlier server, stores the
 * options, resolves the root and installs one GET handler; Start then listens on its own thread,
 * Run on the caller's. The handler logs the request, applies delays and forced failures, maps the
 * path to a file in the root or a media root, and sends it whole or cut. Handlers run on pool
 * threads, so the request log is guarded by a mutex; the options, root and port are set before
 * listening starts and only read by the handler.
 */
#include "tools/devserver/dev_server.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include <httplib.h>

namespace tools {

namespace fs = std::filesystem;

namespace {
constexpr const char* kHost = "127.0.0.1";

std::string ContentType(const fs::path& p) {
  // Lower-cased so that "A.PNG" gets the same type as "a.png"; tolower needs the unsigned char, as
  // a negative value is undefined there.
  std::string ext = p.extension().string();
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (ext == ".json") return "application/json";
  if (ext == ".html" || ext == ".htm") return "text/html; charset=utf-8";
  if (ext == ".txt") return "text/plain; charset=utf-8";
  if (ext == ".png") return "image/png";
  if (ext == ".jpg" || ext == ".jpeg") return "image/jpeg";
  if (ext == ".mp4") return "video/mp4";
  return "application/octet-stream";
}

// The request path as segments below the root; false when it tries to leave it.
bool SafeSegments(const std::string& path, std::vector<std::string>& out) {
  std::stringstream in(path);
  std::string seg;
  while (std::getline(in, seg, '/')) {
    // Leading, doubled and trailing slashes vanish: "/a//b/" gives a and b, and "/" gives no
    // segments, meaning the root itself.
    if (seg.empty()) continue;
    if (seg == "." || seg == ".." || seg.find('\\') != std::string::npos || seg.find('\0') != std::string::npos)
      return false;
    out.push_back(seg);
  }
  return true;
}

// The name is joined to a folder and given ".json", so separators are refused and the length is
// limited.
bool SafeName(const std::string& s) {
  if (s.empty() || s.size() > 100 || s.find("..") != std::string::npos) return false;
  return std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '-' || c == '.'; });
}

// Resolves symbolic links before comparing, so a link leading out of the root is refused. The root
// must already be canonical. The character after the prefix must be a slash: with root /srv/site,
// /srv/site/a passes and /srv/site2/a does not.
bool Within(const fs::path& candidate, const std::string& root) {
  std::error_code ec;
  fs::path canonical = fs::weakly_canonical(candidate, ec);
  if (ec) return false;
  std::string s = canonical.string();
  return s == root || (s.size() > root.size() && s.compare(0, root.size(), root) == 0 && s[root.size()] == '/');
}

bool ReadFile(const fs::path& p, std::string& out) {
  std::ifstream f(p, std::ios::binary);
  if (!f) return false;
  out.assign(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
  return true;
}

// The "Retry-After" of a forced 429: ?retry_after= as given (so a test can send a value
// no well-behaved server would, like "1e300" or "inf"), else 30. Only a short token of
// letters, digits and ".+-" is echoed into the header.
std::string RetryAfter(const httplib::Request& req) {
  if (!req.has_param("retry_after")) return "30";
  std::string v = req.get_param_value("retry_after");
  // The character set leaves out spaces and line breaks, so the value cannot start another header
  // line.
  bool token = !v.empty() && v.size() <= 32 && std::all_of(v.begin(), v.end(), [](unsigned char c) {
    return std::isalnum(c) || c == '.' || c == '+' || c == '-';
  });
  return token ? v : "30";
}

int IntParam(const httplib::Request& req, const char* name, int fallback) {
  if (!req.has_param(name)) return fallback;
  // stoi throws for text without a leading number and for values out of int's range; both give the
  // fallback. It stops at the first non-digit, so "12abc" is 12.
  try {
    return std::stoi(req.get_param_value(name));
  } catch (...) {
    return fallback;
  }
}
}  // namespace

DevServer::DevServer() = default;
DevServer::~DevServer() {
  // The listening thread uses _server, so it must be joined before the server is destroyed.
  Stop();
  _server.reset();
}

std::string DevServer::SampleSite() { return MB_DEVSERVER_SITE; }
std::string DevServer::SampleMedia() { return MB_DEVSERVER_MEDIA; }

DevServer::Options DevServer::SampleOptions() {
  Options o;
  o.root = SampleSite();
  o.mediaRoots.push_back(SampleMedia());
  return o;
}

// The first root holding the file wins. Segments must have passed SafeSegments; Within then also
// catches links that lead out of the media root.
std::string DevServer::FindMedia(const std::vector<std::string>& segments) const {
  std::error_code ec;
  for (auto& root : _options.mediaRoots) {
    if (!fs::is_directory(root, ec)) continue;
    std::string canonicalRoot = fs::canonical(root, ec).string();
    if (ec) continue;
    fs::path target = canonicalRoot;
    for (auto& s : segments) target /= s;
    if (fs::is_regular_file(target, ec) && Within(target, canonicalRoot)) return target.string();
  }
  return {};
}

std::string DevServer::Url(const std::string& path) const {
  return std::string("http://") + kHost + ":" + std::to_string(_port) + path;
}

// Returns a copy made under the lock, so the caller can walk it while workers append. Bind does
// not clear the log, so it spans restarts.
std::vector<std::string> DevServer::Requests() const {
  std::lock_guard<std::mutex> lock(_mutex);
  return _requests;
}

bool DevServer::Bind(const Options& options) {
  // The old thread must be joined before _server is replaced below, and before Start assigns a new
  // thread: assigning over a joinable std::thread ends the program.
  Stop();
  _options = options;
  std::error_code ec;
  if (!fs::is_directory(options.root, ec)) {
    std::fprintf(stderr, "mb-devserver: no folder %s\n", options.root.c_str());
    return false;
  }
  _canonicalRoot = fs::canonical(options.root, ec).string();
  _server = std::make_unique<httplib::Server>();
  // Without it, reused connections wait about 40 ms a request.
  _server->set_tcp_nodelay(true);
  // Idle kept-alive connections each hold a worker; enough workers for many requests in
  // flight, and idle ones let go soon.
  _server->new_task_queue = [] { return new httplib::ThreadPool(32); };
  _server->set_keep_alive_timeout(1);
  Install();
  // Binding comes before listening, so _port is known, and Url usable, before the first request is
  // handled.
  if (options.port == 0) {
    _port = _server->bind_to_any_port(kHost);
    if (_port <= 0) return false;
  } else {
    if (!_server->bind_to_port(kHost, options.port)) return false;
    _port = options.port;
  }
  return true;
}

bool DevServer::Start(const Options& options) {
  if (!Bind(options)) return false;
  // Set again by the thread when listening ends, so the wait below also finishes if the loop fails
  // at once.
  _listenEnded = false;
  _thread = std::thread([this] {
    _server->listen_after_bind();
    _listenEnded = true;
  });
  // A stop before the loop runs would be lost, so Start returns only once it serves.
  while (!_server->is_running() && !_listenEnded) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  return _server->is_running();
}

bool DevServer::Run(const Options& options, const std::function<void(int)>& onListening) {
  if (!Bind(options)) return false;
  if (onListening) onListening(_port);
  return _server->listen_after_bind();
}

// Ends the loop, then waits for Start's thread. After Run there is no thread to join, and a second
// call finds none either.
void DevServer::Stop() {
  if (_server) _server->stop();
  if (_thread.joinable()) _thread.join();
}

void DevServer::Install() {
  _server->Get(R"(/.*)", [this](const httplib::Request& req, httplib::Response& res) {
    {
      // The lock covers only the append, so a delayed request does not hold up the others. Logging
      // comes first, so failed and unfound requests are recorded too.
      std::lock_guard<std::mutex> lock(_mutex);
      _requests.push_back(req.target.empty() ? req.path : req.target);
    }
    // The delay comes before the failure, so they combine: ?delay_ms=500&fail=503 answers 503
    // after half a second.
    int delay = std::clamp(IntParam(req, "delay_ms", 0), 0, 30000);
    if (delay > 0) std::this_thread::sleep_for(std::chrono::milliseconds(delay));

    int fail = IntParam(req, "fail", 0);
    if (fail >= 400 && fail <= 599) {
      res.status = fail;
      if (fail == 429) res.set_header("Retry-After", RetryAfter(req));
      res.set_content("forced failure " + std::to_string(fail) + "\n", "text/plain");
      return;
    }

    std::vector<std::string> segments;
    if (!SafeSegments(req.path, segments)) {
      res.status = 403;
      res.set_content("path leaves the served folder\n", "text/plain");
      return;
    }
    fs::path target = _canonicalRoot;
    for (auto& s : segments) target /= s;
    std::error_code ec;
    std::vector<fs::path> candidates;
    // For a folder, ?placement=home tries home.json, then index.json, then index.html. For
    // "/v2/config" the exact name is tried before config.json.
    if (fs::is_directory(target, ec)) {
      if (req.has_param("placement") && SafeName(req.get_param_value("placement")))
        candidates.push_back(target / (req.get_param_value("placement") + ".json"));
      candidates.push_back(target / "index.json");
      candidates.push_back(target / "index.html");
    } else {
      candidates.push_back(target);
      if (!segments.empty()) candidates.push_back(fs::path(target.string() + ".json"));
    }
    fs::path found;
    for (auto& c : candidates)
      if (fs::is_regular_file(c, ec)) { found = c; break; }
    // Reached only when the root has no match, so a file in the root hides a media file of the
    // same path.
    if (found.empty() && !segments.empty()) {
      std::string media = FindMedia(segments);
      if (!media.empty()) found = media;
    }
    if (found.empty()) {
      res.status = 404;
      res.set_content("not found\n", "text/plain");
      return;
    }
    // A media file normally lies outside the root, so it passes only if FindMedia yields that same
    // path again.
    if (!Within(found, _canonicalRoot) && FindMedia(segments) != found.string()) {
      res.status = 403;
      res.set_content("path leaves the served folder\n", "text/plain");
      return;
    }
    // Shared because the content provider below runs after this handler has returned and still
    // needs the bytes.
    auto body = std::make_shared<std::string>();
    if (!ReadFile(found, *body)) {
      res.status = 500;
      res.set_content("cannot read file\n", "text/plain");
      return;
    }
    if (found.extension() == ".json") {
      // Sample documents name their own files by "{{base}}": this server's address.
      const std::string token = "{{base}}", base = Url("");
      // The search resumes behind the inserted address. The replacement precedes the cut, so
      // lengths and ?cut= count the expanded text.
      for (size_t at = body->find(token); at != std::string::npos; at = body->find(token, at + base.size()))
        body->replace(at, token.size(), base);
    }
    long cut = IntParam(req, "cut", -1);
    // An explicit ?cut= wins over the broken paths. A broken file of 1000 bytes is cut at 500; a
    // cut at or past the end sends the whole file.
    if (cut < 0 && _options.brokenPaths.count(req.path)) cut = static_cast<long>(body->size() / 2);
    if (cut < 0 || static_cast<size_t>(cut) >= body->size()) {
      res.status = 200;
      res.set_content(*body, ContentType(found).c_str());
      return;
    }
    // Promise the whole file, send part of it, then drop the connection.
    size_t keep = static_cast<size_t>(cut);
    res.status = 200;
    // The first call, at offset 0, writes the kept bytes; the next starts at offset keep and
    // returns false, which makes httplib drop the connection short of the promised length.
    res.set_content_provider(body->size(), ContentType(found), [body, keep](size_t offset, size_t, httplib::DataSink& sink) {
      if (offset < keep) {
        sink.write(body->data() + offset, keep - offset);
        return true;
      }
      return false;
    });
  });
}

}  // namespace tools
