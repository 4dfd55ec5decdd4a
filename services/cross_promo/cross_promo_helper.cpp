/*
 * Derives a cached file's name from placement, URL and type, and turns it into a path under the
 * persistent data folder. The same inputs give the same name, so a later run finds the file again.
 * GetSavePath only joins, so a stored name needs IsCacheFileName first.
 */
#include "services/cross_promo/cross_promo_helper.h"

#include <filesystem>

#include "platform/engine/application.h"
#include "platform/web/md5.h"
#include "services/cross_promo/cross_promo_const.h"

namespace {
// What an ASCII encoder makes of UTF-8 text: every character outside ASCII becomes '?'.
std::string AsciiBytes(const std::string& s) {
  std::string out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size();) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    if (c < 0x80) {
      out += static_cast<char>(c);
      ++i;
      continue;
    }
    // The lead byte gives the character's length: 0xC3 starts two bytes, so "é" becomes one '?'. A
    // stray byte counts as one.
    size_t len = (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : (c & 0xF8) == 0xF0 ? 4 : 1;
    out += '?';
    i += len;
  }
  return out;
}
}  // namespace

std::string CrossPromoHelper::CreateMD5(const std::string& input, const std::string& placementId) {
  return placementId + "_" + engine::Md5Hex(AsciiBytes(input), true);
}

// The version is not part of the name, so a new version at the same URL gets the same file name.
std::string CrossPromoHelper::CreateUniqueHash(const std::string& input, const std::string& placementId, int type) {
  return CreateMD5(input, placementId) + (type > 0 ? ".mp4" : "");
}

std::string CrossPromoHelper::FolderSavePath() {
  return (std::filesystem::path(engine::Application::persistentDataPath()) / CrossPromoConst::Common::FolderSavePath).string();
}

std::string CrossPromoHelper::GetSavePath(const std::string& hash) {
  return (std::filesystem::path(FolderSavePath()) / hash).string();
}

bool CrossPromoHelper::IsCacheFileName(const std::string& hash) {
  if (hash.empty() || hash == "." || hash == ".." || hash.size() > 255) return false;
  // The length 3 is needed because the set ends in a NUL, which a plain C string would drop.
  return hash.find_first_of(std::string("/\\\0", 3)) == std::string::npos;
}

bool CrossPromoHelper::IsWebUrl(const std::string& url) {
  // rfind from position 0 can match only at the start, making this a case-sensitive prefix test.
  return url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0;
}
