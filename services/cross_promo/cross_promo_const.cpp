/*
 * Looks up the promotion server's address on first use, keeps it in per-engine state and joins it
 * with endpoint paths; callers get a reference, so a value they assign stays until
 * ReloadFromRemote.
 */
#include "services/cross_promo/cross_promo_const.h"

#include <optional>

#include "platform/engine/engine.h"
#include "services/bootstrap/kx_mod.h"
#include "services/remote_config/kx_remote_config.h"

namespace {
struct DomainState {
  bool resolved = false;
  std::string domain;
};
std::string g_noEngineDomain;
}  // namespace

std::string& CrossPromoConst::ServerConfig::SERVER_DOMAIN() {
  if (!engine::Engine::Exists()) return g_noEngineDomain;
  auto& s = engine::Engine::Get().Subsystem<DomainState>();
  if (!s.resolved) {
    // Set before the lookup, so an absent remote value is not asked for again until
    // ReloadFromRemote clears the flag.
    s.resolved = true;
    if (auto* remote = KXMOD::RemoteConfig()) s.domain = remote->GetStringCustomConfig("cross_server_domain").value_or("");
  }
  return s.domain;
}

void CrossPromoConst::ServerConfig::ReloadFromRemote() {
  if (!engine::Engine::Exists()) return;
  auto& s = engine::Engine::Get().Subsystem<DomainState>();
  s.resolved = false;
  SERVER_DOMAIN();
}

std::string CrossPromoConst::ServerConfig::ApiUrl(const std::string& endpoint) {
  std::string format = SERVER_API_URL_FORMAT;
  // Replaces the three characters "{0}": "version" gives "/v2/version".
  format.replace(format.find("{0}"), 3, endpoint);
  return SERVER_DOMAIN() + format;
}
