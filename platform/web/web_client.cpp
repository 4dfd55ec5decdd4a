#include "platform/web/web_client.h"

#include <algorithm>
#include <vector>

#include "platform/web/curl_library.h"

#include "platform/engine/debug.h"
#include "platform/engine/engine.h"

namespace engine {

WebClient::WebClient() {
  // Without libcurl there is no transfer to drive: every request fails as it starts.
  if (LoadCurl()) _multi = Curl().curl_multi_init();
  Engine& e = Engine::Get();
  _waitForTransfers = e.virtualClock() != nullptr;
  _stageHandler = e.AddStageHandler(FrameStage::Input, [this] { Pump(); });
}

WebClient::~WebClient() {
  if (Engine::Exists()) Engine::Get().RemoveStageHandler(_stageHandler);
  // The engine is going: transfers end quietly, without their callbacks.
  auto running = std::move(_running);
  _running.clear();
  for (auto& [curl, request] : running) {
    Curl().curl_multi_remove_handle(_multi, curl);
    request->_onComplete = nullptr;
    request->_aborted = true;
    request->FinishWith(WebResult::ConnectionError, "Request aborted");
  }
  if (_multi) Curl().curl_multi_cleanup(_multi);
}

WebClient& WebClient::Get() { return Engine::Get().Subsystem<WebClient>(); }

void WebClient::Start(const WebRequestPtr& request) {
  if (!_multi) {
    request->FinishWith(WebResult::ConnectionError, "no transfers: libcurl is not loaded");
    return;
  }
  CURLMcode rc = Curl().curl_multi_add_handle(_multi, request->_curl);
  if (rc != CURLM_OK) {
    request->FinishWith(WebResult::DataProcessingError, Curl().curl_multi_strerror(rc));
    return;
  }
  _running[request->_curl] = request;
}

void WebClient::Remove(WebRequest* request) {
  auto it = _running.find(request->_curl);
  if (it == _running.end()) return;
  Curl().curl_multi_remove_handle(_multi, request->_curl);
  _running.erase(it);
}

void WebClient::Pump() {
  if (_running.empty()) return;
  if (!_waitForTransfers) {
    Drain(0);
    return;
  }
  // Wait only for what was in flight when the frame began: a callback that sends again
  // (a retry) is seen in the next frame, so a chain of requests cannot hold one frame.
  std::vector<WebRequestPtr> waiting;
  for (auto& [curl, request] : _running) waiting.push_back(request);
  auto anyWaiting = [&] {
    return std::any_of(waiting.begin(), waiting.end(), [](const WebRequestPtr& r) { return !r->isDone(); });
  };
  while (anyWaiting() && !_running.empty()) Drain(100);
}

void WebClient::WaitForActivity(int ms) {
  if (_running.empty() || ms <= 0) return;
  Curl().curl_multi_poll(_multi, nullptr, 0, ms, nullptr);
}

void WebClient::Drain(int waitMs) {
  int stillRunning = 0;
  Curl().curl_multi_perform(_multi, &stillRunning);
  if (waitMs > 0 && stillRunning > 0 && static_cast<size_t>(stillRunning) == _running.size()) {
    Curl().curl_multi_poll(_multi, nullptr, 0, waitMs, nullptr);
    Curl().curl_multi_perform(_multi, &stillRunning);
  }
  // Collect first, then finish: callbacks may send or abort other requests.
  std::vector<std::pair<WebRequestPtr, CURLcode>> ended;
  int queued = 0;
  while (CURLMsg* msg = Curl().curl_multi_info_read(_multi, &queued)) {
    if (msg->msg != CURLMSG_DONE) continue;
    auto it = _running.find(msg->easy_handle);
    if (it == _running.end()) continue;
    ended.emplace_back(it->second, msg->data.result);
  }
  for (auto& [request, code] : ended) {
    Remove(request.get());
    request->Finish(code);
  }
}

}  // namespace engine
