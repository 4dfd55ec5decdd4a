// The constants of cross promotion: the cache folder and download limit, the default
// placements, and the promotion server's address and endpoints. SERVER_DOMAIN is a
// deployment setting with no built-in value: on first use it takes the custom remote
// value "cross_server_domain"; CrossPromoManager may replace it (see there).
#pragma once

#include <string>

struct CrossPromoConst {
  struct Common {
    static constexpr const char* FolderSavePath = "KXCrossPromo";  // under the persistent data folder
    static constexpr int MaxConcurrentDownloads = 2;
  };
  struct PlacementDefault {
    static constexpr const char* DefaultList = "default_list";
    static constexpr const char* DefaultFrame = "default_frame";
  };
  struct ServerConfig {
    // The server's address, e.g. "http://127.0.0.1:8080" (per running engine).
    static std::string& SERVER_DOMAIN();
    // Takes "cross_server_domain" again (the remote values may have arrived since).
    static void ReloadFromRemote();
    static constexpr const char* SERVER_API_URL_FORMAT = "/v2/{0}";
    static constexpr const char* API_GET_CROSS_VERSION = "version";
    static constexpr const char* API_GET_CROSS_INFO = "crossApps";
    // SERVER_DOMAIN + "/v2/" + endpoint.
    static std::string ApiUrl(const std::string& endpoint);
  };
};
