/*
 * Tests internet access by probing the configured URLs side by side and reporting through a
 * callback. CheckConnection starts one TestURL per address, and each probe holds an id in
 * _running; an answer counts only while its id is there. The first success clears the set, which
 * silences the rest, while failures count availableServers down. The instance and the replaceable
 * probe function sit in state that belongs to the engine.
 */
#include "services/common/connection_manager.h"

#include "platform/engine/application.h"
#include "platform/engine/debug.h"
#include "platform/engine/engine.h"
#include "services/common/web_probe.h"

namespace {
struct ConnectionState {
  engine::Ref<ConnectionManager> instance;
  ConnectionManager::Probe probe;
};
ConnectionState& State() { return engine::Engine::Get().Subsystem<ConnectionState>(); }
}  // namespace

ConnectionManager* ConnectionManager::Instance() {
  if (!engine::Engine::Exists()) return nullptr;
  auto& s = State();
  // The reference goes empty when a scene load destroys the object, and the next access then makes
  // a new one.
  if (!s.instance) {
    auto* go = engine::GameObject::Create("ConnectionManager");
    s.instance = go->AddComponent<ConnectionManager>();
  }
  return s.instance.Get();
}

void ConnectionManager::SetProbe(Probe probe) { State().probe = std::move(probe); }

void ConnectionManager::CheckConnection(std::function<void(ConnectionResult)> completeMethod) {
  if (engine::Application::internetReachability() == engine::NetworkReachability::NotReachable) {
    if (completeMethod) completeMethod(ConnectionResult::NetworkCardDisabled);
    return;
  }
  // The full count is set before the first probe starts, so a probe that fails at once cannot
  // bring it to zero early.
  availableServers = static_cast<int>(KXConfig::DomainsCheckInternet.size());
  for (const auto& url : KXConfig::DomainsCheckInternet) TestURL(url, completeMethod);
}

void ConnectionManager::TestURL(const std::string& url, std::function<void(ConnectionResult)> completeMethod) {
  int id = ++_nextProbe;
  // The id must be in the set before the probe runs: a probe may call done immediately, and its
  // answer would otherwise be dropped.
  _running.insert(id);
  engine::Ref<ConnectionManager> self(this);
  auto done = [self, id, completeMethod](bool ok) {
    ConnectionManager* me = self.Get();
    if (!me || !me->_running.count(id)) return;  // stopped, or the manager is gone
    me->_running.erase(id);
    if (!ok) {
      me->ConnectionFailed(completeMethod);
      return;
    }
    me->StopProbes();
    if (completeMethod) completeMethod(ConnectionResult::Working);
  };
  auto& probe = State().probe;
  if (probe) probe(url, done);
  else WebProbe(url, done);
}

// Reports only at the last failure: with two URLs the first leaves 1 and stays quiet, the second
// reaches 0.
void ConnectionManager::ConnectionFailed(const std::function<void(ConnectionResult)>& completeMethod) {
  --availableServers;
  if (availableServers == 0 && completeMethod) completeMethod(ConnectionResult::CannotReachInternet);
}
