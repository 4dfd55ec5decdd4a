#include "services/cross_promo/server_communication.h"

#include "platform/engine/application.h"
#include "platform/engine/debug.h"
#include "platform/web/web_request.h"
#include "services/cross_promo/cross_promo_const.h"
#include "services/cross_promo/cross_promo_helper.h"

namespace {
// Sends a GET; hands the body to parse, which returns false (with a reason) when the
// body is not the record expected.
void Request(const std::string& url, std::function<bool(const std::string&, std::string&)> parse,
             ServerCommunication::Fail onFail) {
  // No promotion server configured (no domain yet): there is nothing to ask, and the web
  // client would only answer with a malformed-address error on every show.
  if (!CrossPromoHelper::IsWebUrl(url)) {
    engine::Debug::LogWarning("[KXCrossPromo] No promotion server configured; nothing asked (" + url.substr(0, 60) + ")");
    if (onFail) onFail("no promotion server configured");
    return;
  }
  auto request = engine::WebRequest::Get(url);
  request->OnComplete([url, parse = std::move(parse), onFail = std::move(onFail)](engine::WebRequest& r) {
    if (r.isNetworkError() || r.isHttpError() || r.result() != engine::WebResult::Success) {
      std::string error = r.error().empty() ? "request failed" : r.error();
      engine::Debug::LogError(error);
      if (onFail) onFail(error);
      return;
    }
    engine::Debug::Log(r.text());
    std::string why;
    if (!parse(r.text(), why)) engine::Debug::LogError("[KXCrossPromo] The answer of " + url + " does not parse: " + why);
  });
  request->SendWebRequest();
}
}  // namespace

std::string ServerCommunication::CrossDataUrl(const std::string& placementId) {
  // Inserted as they are: the placements are the game's own names.
  return CrossPromoConst::ServerConfig::ApiUrl(CrossPromoConst::ServerConfig::API_GET_CROSS_INFO) +
         "?package_name=" + engine::Application::identifier() + "&operation=0&placement=" + placementId;
}

std::string ServerCommunication::VersionUrl() {
  return CrossPromoConst::ServerConfig::ApiUrl(CrossPromoConst::ServerConfig::API_GET_CROSS_VERSION);
}

void ServerCommunication::GetAPICrossData(const std::string& placementId,
                                          std::function<void(const CrossPromoServerResponse&)> onSuccess, Fail onFail) {
  Request(CrossDataUrl(placementId),
          [onSuccess = std::move(onSuccess)](const std::string& body, std::string& why) {
            CrossPromoServerResponse response;
            if (!ParseServerResponse(body, response, why)) return false;
            if (onSuccess) onSuccess(response);
            return true;
          },
          std::move(onFail));
}

void ServerCommunication::GetCrossAdVersion(std::function<void(const CrossPromoVersionData&)> onSuccess, Fail onFail) {
  Request(VersionUrl(),
          [onSuccess = std::move(onSuccess)](const std::string& body, std::string& why) {
            CrossPromoVersionData version;
            if (!ParseVersionData(body, version, why)) return false;
            if (onSuccess) onSuccess(version);
            return true;
          },
          std::move(onFail));
}
