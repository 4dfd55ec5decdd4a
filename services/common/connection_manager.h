// ConnectionManager: probes the internet endpoints of KXConfig::DomainsCheckInternet with
// web GET requests and reports one ConnectionResult per check: Working at the first probe
// that succeeds, CannotReachInternet when every probe failed. Made on demand, not kept
// across scene loads.
#pragma once

#include <functional>
#include <set>
#include <string>

#include "platform/engine/game_object.h"
#include "services/common/kx_const.h"

class ConnectionManager : public engine::Behaviour {
 public:
  // Probes of the current check that have not failed yet.
  int availableServers = 0;

  static ConnectionManager* Instance();
  void CheckConnection(std::function<void(ConnectionResult)> completeMethod);
  // Ends every probe still running; their answers are ignored.
  void StopProbes() { _running.clear(); }

  // How one probe reaches a URL; done(true) when the request succeeded. The default is a
  // GET through the engine's web client. Tests set their own (per engine).
  using Probe = std::function<void(const std::string& url, std::function<void(bool ok)> done)>;
  static void SetProbe(Probe probe);

 private:
  void TestURL(const std::string& url, std::function<void(ConnectionResult)> completeMethod);
  void ConnectionFailed(const std::function<void(ConnectionResult)>& completeMethod);
  std::set<int> _running;
  int _nextProbe = 0;
};
