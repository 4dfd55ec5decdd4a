// The records of cross promotion: one promoted asset as the server sends it and the cache
// keeps it, the server's answers, the cached placements stored under "KXCrossPromoData",
// and the payload of the show and click callbacks. JSON member names are the protocol's.
#pragma once

#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

struct CrossPromoData {
  std::string url_asset;     // the image or video file
  std::string package_name;  // the promoted app; key within a placement
  int type = 0;              // 0 image, 1 video (above 0: cached as ".mp4")
  int v = 0;                 // asset version; higher than the cached one: download again
  std::string unique_hash;   // cache file name (client)
  bool download_success = false;
  std::string placement_id;
};

struct CrossPromoServerResponse {
  bool success = false;
  std::vector<CrossPromoData> data;
};

struct CrossPromoVersionData {
  int version = 0;
};

struct CrossPromoSaveData {
  // placement id -> package name -> record
  std::map<std::string, std::map<std::string, CrossPromoData>> DictionaryAllCrossPromo;
};

struct AdInfo {
  std::string package_name;
  std::string placement_id;
  int type = 0;
};

// ---- JSON: a text that is not JSON, or a member of the wrong type, makes Parse* return
// false with error set; members left out keep their defaults.
nlohmann::json ToJson(const CrossPromoData& data);
nlohmann::json ToJson(const CrossPromoSaveData& data);
bool ParseServerResponse(const std::string& text, CrossPromoServerResponse& out, std::string& error);
bool ParseVersionData(const std::string& text, CrossPromoVersionData& out, std::string& error);
bool ParseSaveData(const std::string& text, CrossPromoSaveData& out, std::string& error);
AdInfo MakeAdInfo(const CrossPromoData& data);
