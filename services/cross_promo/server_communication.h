// ServerCommunication: the client of the promotion server. Two GETs:
//   SERVER_DOMAIN/v2/crossApps?package_name=<own id>&operation=0&placement=<placement>
//   SERVER_DOMAIN/v2/version
// A network or HTTP error is logged as an error and reported to onFail; otherwise the
// body is logged and parsed: a body that does not parse is logged as an error and
// neither callback runs. Completions arrive on the main thread during a frame.
#pragma once

#include <functional>
#include <string>

#include "services/common/persistent_lazy_singleton.h"
#include "services/cross_promo/cross_promo_data.h"

class ServerCommunication : public PersistentLazySingleton<ServerCommunication> {
 public:
  using Fail = std::function<void(const std::string&)>;

  void GetAPICrossData(const std::string& placementId, std::function<void(const CrossPromoServerResponse&)> onSuccess,
                       Fail onFail);
  void GetCrossAdVersion(std::function<void(const CrossPromoVersionData&)> onSuccess, Fail onFail);

  // The two addresses, as sent.
  static std::string CrossDataUrl(const std::string& placementId);
  static std::string VersionUrl();
};
