/*
 * Carries one HTTP GET from setup to its callback on a libcurl easy handle. SendWebRequest
 * prepares the handle and passes it to WebClient, which drives the transfer and calls Finish with
 * curl's code; GetBlocking does the same on the calling thread. Meanwhile OnBody and OnHeader
 * collect the answer in memory or in a file. Success, failure and abort all end in FinishWith,
 * which takes effect once.
 */
#include "platform/web/web_request.h"

#include <cerrno>
#include <cstring>
#include <exception>
#include <filesystem>

#include "platform/web/curl_library.h"

#include "platform/engine/debug.h"
#include "platform/engine/engine.h"
#include "platform/web/web_client.h"

namespace engine {

WebRequestPtr WebRequest::Get(std::string url) { return WebRequestPtr(new WebRequest(std::move(url))); }

WebRequestPtr WebRequest::GetBlocking(std::string url, int timeoutSeconds) {
  auto request = Get(std::move(url));
  request->SetTimeout(timeoutSeconds);
  // Marked as sent so that a later SendWebRequest or co_await does not start it again. If Prepare
  // fails, it has already finished the request with the reason.
  request->_sent = true;
  int defaultTimeout = Engine::Exists() ? WebClient::Get().defaultTimeout() : 60;
  if (request->Prepare(defaultTimeout)) request->Finish(Curl().curl_easy_perform(request->_curl));
  return request;
}

WebRequest::~WebRequest() {
  // The handle goes before the header list, because curl uses the list without copying it.
  if (_curl) Curl().curl_easy_cleanup(_curl);
  if (_headerList) Curl().curl_slist_free_all(static_cast<curl_slist*>(_headerList));
  if (_file) std::fclose(_file);
}

void WebRequest::SetDownloadFile(std::string path, bool removeFileOnAbort) {
  _downloadPath = std::move(path);
  _removeFileOnAbort = removeFileOnAbort;
}

std::string WebRequest::GetResponseHeader(const std::string& name) const {
  return _responseHeaders.Get(name);
}

WaitUntil WebRequest::operator co_await() {
  // The condition holds a reference, so the request outlives the wait even if the caller drops its
  // own.
  auto self = shared_from_this();
  if (!_sent) SendWebRequest();
  return WaitUntil([self] { return self->isDone(); });
}

WebRequest& WebRequest::SendWebRequest() {
  if (_sent) {
    Debug::LogWarning("Web request already sent: " + _url);
    return *this;
  }
  _sent = true;
  if (!Engine::Exists()) {
    FinishWith(WebResult::DataProcessingError, "no engine is running");
    return *this;
  }
  WebClient& client = WebClient::Get();
  if (Prepare(client.defaultTimeout())) client.Start(shared_from_this());
  return *this;
}

void WebRequest::Abort() {
  if (_done) return;
  _aborted = true;
  if (!_sent) {
    // A request aborted before sending counts as sent, so a later send only logs a warning.
    _sent = true;
    FinishWith(WebResult::ConnectionError, "Request aborted");
    return;
  }
  auto keep = shared_from_this();  // the client may hold the last reference
  if (Engine::Exists())
    if (auto* client = Engine::Get().FindSubsystem<WebClient>()) client->Remove(this);
  FinishWith(WebResult::ConnectionError, "Request aborted");
}

bool WebRequest::Prepare(int defaultTimeoutSeconds) {
  std::string why;
  if (!LoadCurl(&why)) {
    FinishWith(WebResult::ConnectionError, why);
    return false;
  }
  _curl = Curl().curl_easy_init();
  if (!_curl) {
    FinishWith(WebResult::DataProcessingError, "cannot create a transfer");
    return false;
  }
  if (!_downloadPath.empty()) {
    _file = std::fopen(_downloadPath.c_str(), "wb");
    if (!_file) {
      FinishWith(WebResult::DataProcessingError, "cannot write " + _downloadPath + ": " + std::strerror(errno));
      return false;
    }
  }
  // Zero or less means no time-out of its own: 0 with a default of 60 gives 60000 ms below.
  int timeout = _timeoutSeconds > 0 ? _timeoutSeconds : defaultTimeoutSeconds;
  Curl().curl_easy_setopt(_curl, CURLOPT_URL, _url.c_str());
  Curl().curl_easy_setopt(_curl, CURLOPT_HTTPGET, 1L);
  // Keeps curl from using signals for time-outs, which is unsuitable in a program with threads.
  Curl().curl_easy_setopt(_curl, CURLOPT_NOSIGNAL, 1L);
  // Only web addresses: a URL from a remote value must not read local files.
  Curl().curl_easy_setopt(_curl, CURLOPT_PROTOCOLS_STR, "http,https");
  // The server chooses where a redirect leads, so the same limit is set for redirects.
  Curl().curl_easy_setopt(_curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  Curl().curl_easy_setopt(_curl, CURLOPT_FOLLOWLOCATION, 1L);
  Curl().curl_easy_setopt(_curl, CURLOPT_MAXREDIRS, 32L);
  Curl().curl_easy_setopt(_curl, CURLOPT_SSL_VERIFYPEER, 1L);
  Curl().curl_easy_setopt(_curl, CURLOPT_SSL_VERIFYHOST, 2L);
  Curl().curl_easy_setopt(_curl, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout) * 1000L);
  Curl().curl_easy_setopt(_curl, CURLOPT_USERAGENT, "MergeBattle/1.0");
  // Curl keeps this pointer and writes to it during the transfer, so the buffer is a member.
  Curl().curl_easy_setopt(_curl, CURLOPT_ERRORBUFFER, _errorBuffer);
  Curl().curl_easy_setopt(_curl, CURLOPT_WRITEFUNCTION, &WebRequest::OnBody);
  Curl().curl_easy_setopt(_curl, CURLOPT_WRITEDATA, this);
  Curl().curl_easy_setopt(_curl, CURLOPT_HEADERFUNCTION, &WebRequest::OnHeader);
  Curl().curl_easy_setopt(_curl, CURLOPT_HEADERDATA, this);
  Curl().curl_easy_setopt(_curl, CURLOPT_PRIVATE, this);
  curl_slist* headers = nullptr;
  // Curl copies each string, so the temporary may go, but the list itself must last as long as the
  // handle.
  for (auto& [name, value] : _requestHeaders) headers = Curl().curl_slist_append(headers, (name + ": " + value).c_str());
  if (headers) {
    _headerList = headers;
    Curl().curl_easy_setopt(_curl, CURLOPT_HTTPHEADER, headers);
  }
  return true;
}

size_t WebRequest::OnBody(char* data, size_t size, size_t count, void* self) {
  auto* r = static_cast<WebRequest*>(self);
  // Curl passes the length as two factors, and returning any other number than their product makes
  // it stop the transfer.
  size_t n = size * count;
  if (r->_file) {
    if (std::fwrite(data, 1, n, r->_file) != n) {
      r->_writeFailed = true;
      return 0;  // makes curl stop with a write error
    }
  } else {
    r->_body.append(data, n);
  }
  r->_downloadedBytes += n;
  return n;
}

size_t WebRequest::OnHeader(char* data, size_t size, size_t count, void* self) {
  auto* r = static_cast<WebRequest*>(self);
  size_t n = size * count;
  r->_responseHeaders.ReadLine(std::string_view(data, n));
  return n;
}

void WebRequest::Finish(int code) {
  if (_done) return;
  Curl().curl_easy_getinfo(_curl, CURLINFO_RESPONSE_CODE, &_responseCode);
  if (code == CURLE_OK) {
    // To curl an error status is still a completed transfer. A 404 therefore arrives here with
    // CURLE_OK and becomes a ProtocolError with the status line as its text.
    if (_responseCode >= 400) {
      FinishWith(WebResult::ProtocolError, _responseHeaders.statusLine.empty() ? "HTTP error " + std::to_string(_responseCode) : _responseHeaders.statusLine);
    } else {
      FinishWith(WebResult::Success, "");
    }
    return;
  }
  if (_writeFailed || code == CURLE_WRITE_ERROR) {
    FinishWith(WebResult::DataProcessingError, "cannot write " + _downloadPath);
    return;
  }
  // Curl's detailed message is preferred; the buffer can be empty, and then the general text for
  // the code is used.
  std::string message = _errorBuffer[0] ? std::string(_errorBuffer) : std::string(Curl().curl_easy_strerror(static_cast<CURLcode>(code)));
  FinishWith(WebResult::ConnectionError, message);
}

void WebRequest::FinishWith(WebResult result, std::string error) {
  if (_done) return;
  // Set before the callback runs, so an Abort from inside it returns at once.
  _done = true;
  _result = result;
  _error = std::move(error);
  if (_file) {
    // Closing flushes the data, so the callback can read the finished file.
    std::fclose(_file);
    _file = nullptr;
  }
  bool failed = result != WebResult::Success;
  // Only an abort can keep a partial file, when removeFileOnAbort is false. A time-out or an HTTP
  // error removes it either way.
  bool keepPartial = _aborted && !_removeFileOnAbort;
  if (failed && !_downloadPath.empty() && !keepPartial) {
    std::error_code ec;
    std::filesystem::remove(_downloadPath, ec);
  }
  RunCallback();
}

void WebRequest::RunCallback() {
  if (!_onComplete) return;
  // Moved out first, so it runs at most once and whatever it captured is released on return, even
  // a reference to this request.
  auto fn = std::move(_onComplete);
  _onComplete = nullptr;
  try {
    fn(*this);
  } catch (const std::exception& e) {
    Debug::LogError("Web request callback failed (" + _url + "): " + e.what());
  } catch (...) {
    Debug::LogError("Web request callback failed (" + _url + ")");
  }
}

}  // namespace engine
