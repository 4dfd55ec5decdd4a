/*
 * Computes an MD5 digest with OpenSSL functions looked up at run time and returns it as
 * hexadecimal text. The library is opened at the first call and the outcome is kept; on failure
 * the caller gets an empty string and the log gets the reason.
 */
#include "platform/web/md5.h"

#include <dlfcn.h>

#include <memory>
#include <string>
#include <type_traits>

#include <openssl/evp.h>
#include <openssl/opensslv.h>

#include "platform/engine/debug.h"

namespace engine {

namespace {
// OpenSSL's digests, opened on first use (not linked: the program starts without binding
// libcrypto), the major version the headers were built against.
#define MB_CRYPTO_STRING(x) #x
// The extra macro level lets the version macro expand before it is quoted: major 3 gives
// "libcrypto.so.3".
#define MB_CRYPTO_SONAME(major) "libcrypto.so." MB_CRYPTO_STRING(major)
constexpr const char* kCrypto = MB_CRYPTO_SONAME(OPENSSL_VERSION_MAJOR);

struct Crypto {
  decltype(&::EVP_MD_CTX_new) mdCtxNew = nullptr;
  decltype(&::EVP_MD_CTX_free) mdCtxFree = nullptr;
  decltype(&::EVP_md5) md5 = nullptr;
  decltype(&::EVP_DigestInit_ex) digestInit = nullptr;
  decltype(&::EVP_DigestUpdate) digestUpdate = nullptr;
  decltype(&::EVP_DigestFinal_ex) digestFinal = nullptr;
  std::string error;
};

Crypto Load() {
  Crypto c;
  void* handle = dlopen(kCrypto, RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    const char* why = dlerror();
    c.error = std::string("cannot load ") + kCrypto + (why ? std::string(": ") + why : "");
    return c;
  }
  // Casts each symbol to the type of the pointer passed in. Lookups go on after a miss, but only
  // the first missing name is kept; a non-empty error marks the whole table as unusable.
  auto find = [&](auto& fn, const char* name) {
    fn = reinterpret_cast<std::remove_reference_t<decltype(fn)>>(dlsym(handle, name));
    if (!fn && c.error.empty()) c.error = std::string(kCrypto) + " has no " + name;
  };
  find(c.mdCtxNew, "EVP_MD_CTX_new");
  find(c.mdCtxFree, "EVP_MD_CTX_free");
  find(c.md5, "EVP_md5");
  find(c.digestInit, "EVP_DigestInit_ex");
  find(c.digestUpdate, "EVP_DigestUpdate");
  find(c.digestFinal, "EVP_DigestFinal_ex");
  return c;
}

const Crypto& Library() {
  static const Crypto* crypto = new Crypto(Load());
  return *crypto;
}
}  // namespace

std::string Md5Hex(std::string_view data, bool upperCase) {
  const Crypto& c = Library();
  if (!c.error.empty()) {
    Debug::LogError("MD5 digest failed: " + c.error);
    return {};
  }
  // Freed through the loaded function on each return path; a null context is not passed to it.
  std::unique_ptr<EVP_MD_CTX, decltype(c.mdCtxFree)> ctx(c.mdCtxNew(), c.mdCtxFree);
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  // The checks run left to right and stop at the first failure, so a null context is never used.
  // OpenSSL reports success as 1.
  if (!ctx || c.digestInit(ctx.get(), c.md5(), nullptr) != 1 || c.digestUpdate(ctx.get(), data.data(), data.size()) != 1 ||
      c.digestFinal(ctx.get(), digest, &length) != 1) {
    Debug::LogError("MD5 digest failed");
    return {};
  }
  const char* digits = upperCase ? "0123456789ABCDEF" : "0123456789abcdef";
  std::string out;
  out.reserve(length * 2);
  for (unsigned int i = 0; i < length; ++i) {
    // High half first: byte 0x3f becomes "3f". The 16 bytes of an MD5 digest give 32 characters.
    out.push_back(digits[digest[i] >> 4]);
    out.push_back(digits[digest[i] & 0x0f]);
  }
  return out;
}

}  // namespace engine
