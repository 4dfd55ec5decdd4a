/*
 * Opens libcurl with dlopen, fills a table of function pointers from it and runs its global
 * initialisation. The first LoadCurl does the work and later calls reuse the result, including a
 * failure, which is not tried again.
 */
#include "platform/web/curl_library.h"

#include <dlfcn.h>

namespace engine {

namespace {
// The soname of libcurl's one ABI (version 4 since 2006).
constexpr const char* kLibrary = "libcurl.so.4";

struct Loaded {
  CurlLibrary library;
  bool ok = false;
  std::string error;
};

Loaded Load() {
  Loaded out;
  void* handle = dlopen(kLibrary, RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    const char* why = dlerror();
    out.error = std::string("cannot load ") + kLibrary + (why ? std::string(": ") + why : "");
    return out;
  }
// Each pointer takes its type from the table, so a lookup matches the declaration in curl's
// header. The first missing name ends the load and is named in the error.
#define MB_CURL_FIND(name)                                                                  \
  out.library.name = reinterpret_cast<decltype(out.library.name)>(dlsym(handle, #name));  \
  if (!out.library.name) {                                                                \
    out.error = std::string(kLibrary) + " has no " #name;                                 \
    return out;                                                                           \
  }
  MB_CURL_FUNCTIONS(MB_CURL_FIND)
#undef MB_CURL_FIND
  if (out.library.curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
    out.error = "libcurl did not initialise";
    return out;
  }
  // Set last, so ok means that all functions were found and curl is initialised.
  out.ok = true;
  return out;
}

// Loaded and initialised once for the program (curl_global_init is not thread-safe); it
// stays loaded to the end.
const Loaded& Library() {
  // C++ runs a local static's initialiser once even when threads arrive together.
  static const Loaded* loaded = new Loaded(Load());
  return *loaded;
}
}  // namespace

const CurlLibrary* LoadCurl(std::string* error) {
  const Loaded& l = Library();
  if (!l.ok) {
    if (error) *error = l.error;
    return nullptr;
  }
  return &l.library;
}

const CurlLibrary& Curl() { return Library().library; }

}  // namespace engine
