// MD5 digests as hexadecimal text (OpenSSL EVP), for cache file names of downloads.
// MD5 names files here; it is not used for anything that needs to resist forgery.
#pragma once

#include <string>
#include <string_view>

namespace engine {

// Two hex digits per byte of the digest of data; lowercase unless upperCase.
std::string Md5Hex(std::string_view data, bool upperCase = false);

}  // namespace engine
