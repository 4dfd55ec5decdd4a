// WebClient: the per-engine driver of every WebRequest in flight. It runs libcurl's multi
// interface from the Input stage of each frame, so completions (and their callbacks and
// waiting coroutines) are seen on the main thread during a frame. Nothing runs on threads.
//
// On the virtual clock (headless runs, tests) it waits at that stage until every transfer
// in flight has ended (each bounded by its time-out), so a request sent in frame N is
// done in frame N+1 and scripted runs replay exactly. SetWaitForTransfers(false) lets
// transfers run across frames as on the real clock.
#pragma once

#include <map>
#include <memory>

#include "platform/web/web_request.h"

typedef void CURLM;

namespace engine {

class WebClient {
 public:
  WebClient();
  ~WebClient();
  WebClient(const WebClient&) = delete;
  WebClient& operator=(const WebClient&) = delete;

  // The client of the running engine, created on first use.
  static WebClient& Get();

  void SetWaitForTransfers(bool wait) { _waitForTransfers = wait; }
  bool waitForTransfers() const { return _waitForTransfers; }
  // Time-out of requests that set none (seconds).
  void SetDefaultTimeout(int seconds) { _defaultTimeout = seconds > 0 ? seconds : 60; }
  int defaultTimeout() const { return _defaultTimeout; }
  int InFlight() const { return static_cast<int>(_running.size()); }

  // Advances every transfer and finishes those that ended; the frame stage calls it.
  void Pump();
  // Sleeps until a transfer has news or ms pass (idle desktop frames, tests that let
  // transfers run across frames).
  void WaitForActivity(int ms);

 private:
  friend class WebRequest;
  void Start(const WebRequestPtr& request);
  void Remove(WebRequest* request);
  void Drain(int waitMs);

  CURLM* _multi = nullptr;
  std::map<CURL*, WebRequestPtr> _running;
  int _stageHandler = -1;
  bool _waitForTransfers = true;
  int _defaultTimeout = 60;
};

}  // namespace engine
