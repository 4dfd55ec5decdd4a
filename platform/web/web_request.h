// WebRequest: one HTTP GET that runs on the frame loop and completes on the main thread
// during a frame (through WebClient), like the game's other asynchronous results. The
// body lands in memory or straight in a file. TLS certificates are always checked.
//
//   auto req = WebRequest::Get(url);
//   req->SendWebRequest();
//   co_await *req;                       // or req->OnComplete([](WebRequest& r) {...})
//   if (req->result() == WebResult::Success) Use(req->text());
#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/engine/coroutine.h"
#include "platform/web/http_headers.h"

typedef void CURL;

namespace engine {

enum class WebResult { InProgress, Success, ConnectionError, ProtocolError, DataProcessingError };

class WebRequest;
using WebRequestPtr = std::shared_ptr<WebRequest>;

class WebRequest : public std::enable_shared_from_this<WebRequest> {
 public:
  // A GET of url; nothing is sent until SendWebRequest.
  static WebRequestPtr Get(std::string url);
  // Sends a GET and waits for its end on the calling thread (the few places that block).
  static WebRequestPtr GetBlocking(std::string url, int timeoutSeconds = 0);

  ~WebRequest();
  WebRequest(const WebRequest&) = delete;
  WebRequest& operator=(const WebRequest&) = delete;

  // ---- settings, before sending
  // Whole-request limit in seconds; 0 takes WebClient's default.
  void SetTimeout(int seconds) { _timeoutSeconds = seconds; }
  int timeout() const { return _timeoutSeconds; }
  // Writes the body straight to path instead of memory. On failure or abort the partial
  // file is removed (removeFileOnAbort false keeps what arrived of an aborted one).
  void SetDownloadFile(std::string path, bool removeFileOnAbort = true);
  void SetRequestHeader(const std::string& name, const std::string& value) { _requestHeaders[name] = value; }
  // Called once, on the main thread, when the request is done (success or not).
  void OnComplete(std::function<void(WebRequest&)> fn) { _onComplete = std::move(fn); }

  // ---- running
  // Starts the transfer on the frame loop; its end is seen during a later frame.
  WebRequest& SendWebRequest();
  // Stops a running request: it ends as a connection error "Request aborted".
  void Abort();

  // ---- outcome
  const std::string& url() const { return _url; }
  bool isSent() const { return _sent; }
  bool isDone() const { return _done; }
  WebResult result() const { return _result; }
  bool isNetworkError() const { return _result == WebResult::ConnectionError; }
  // 4xx and 5xx answers.
  bool isHttpError() const { return _result == WebResult::ProtocolError; }
  bool isProtocolError() const { return isHttpError(); }
  // 0 when no answer arrived.
  long responseCode() const { return _responseCode; }
  // Empty on success; the transport's message, or the status line of an error answer.
  const std::string& error() const { return _error; }
  // The body (empty for file downloads).
  const std::string& text() const { return _body; }
  const std::string& downloadPath() const { return _downloadPath; }
  uint64_t downloadedBytes() const { return _downloadedBytes; }
  // Response header by name, any case; empty when absent.
  std::string GetResponseHeader(const std::string& name) const;

  // co_await *request: sends it if not yet sent, and resumes the coroutine in the frame
  // the request is done.
  WaitUntil operator co_await();

 private:
  friend class WebClient;
  explicit WebRequest(std::string url) : _url(std::move(url)) {}

  // Prepares the curl handle; false (with the request finished) when it cannot start.
  bool Prepare(int defaultTimeoutSeconds);
  // Reads the outcome from curl's result code and ends the request.
  void Finish(int curlCode);
  void FinishWith(WebResult result, std::string error);
  void RunCallback();

  static size_t OnBody(char* data, size_t size, size_t count, void* self);
  static size_t OnHeader(char* data, size_t size, size_t count, void* self);

  std::string _url;
  int _timeoutSeconds = 0;
  std::string _downloadPath;
  bool _removeFileOnAbort = true;
  std::FILE* _file = nullptr;
  bool _writeFailed = false;
  std::map<std::string, std::string> _requestHeaders;
  std::function<void(WebRequest&)> _onComplete;

  CURL* _curl = nullptr;
  void* _headerList = nullptr;
  char _errorBuffer[256] = {0};

  bool _sent = false;
  bool _done = false;
  bool _aborted = false;
  WebResult _result = WebResult::InProgress;
  long _responseCode = 0;
  std::string _error;
  std::string _body;
  uint64_t _downloadedBytes = 0;
  HttpHeaders _responseHeaders;  // of the last answer (after redirects)
};

}  // namespace engine
