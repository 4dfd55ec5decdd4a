// CrossPromoHelper: names and places the cached promotion files. A file is named by its
// placement and the uppercase MD5 of its URL ("default_list_3F2A...", ".mp4" for video)
// and lives in <persistent data>/KXCrossPromo/. IsCacheFileName guards every path built
// from a name: a name that would leave the folder is never used.
#pragma once

#include <string>

class CrossPromoHelper {
 public:
  // placementId + "_" + MD5 of the ASCII bytes of input, uppercase hex.
  static std::string CreateMD5(const std::string& input, const std::string& placementId);
  // CreateMD5 + ".mp4" when type > 0.
  static std::string CreateUniqueHash(const std::string& input, const std::string& placementId, int type);
  static std::string FolderSavePath();
  static std::string GetSavePath(const std::string& hash);

  // A single plain file name: not empty, no folder separators, not "." or "..", no NUL.
  static bool IsCacheFileName(const std::string& hash);
  // An http or https address (the only ones the downloader fetches).
  static bool IsWebUrl(const std::string& url);
};
