// libcurl, opened the first time a request is made instead of linked: the program starts
// without binding it and the TLS, Kerberos and LDAP libraries it pulls in. Used by
// WebRequest and WebClient; a program that never goes online never loads it.
#pragma once

#include <string>

// The functions are called through pointers: curl's checking macros for its variadic
// setters would stand in the way.
#define CURL_DISABLE_TYPECHECK
#include <curl/curl.h>

namespace engine {

#define MB_CURL_FUNCTIONS(X)                                                                                       \
  X(curl_global_init) X(curl_easy_init) X(curl_easy_cleanup) X(curl_easy_perform) X(curl_easy_setopt)             \
  X(curl_easy_getinfo) X(curl_easy_strerror) X(curl_slist_append) X(curl_slist_free_all) X(curl_multi_init)       \
  X(curl_multi_cleanup) X(curl_multi_add_handle) X(curl_multi_remove_handle) X(curl_multi_perform)                \
  X(curl_multi_poll) X(curl_multi_info_read) X(curl_multi_strerror)

struct CurlLibrary {
#define MB_CURL_POINTER(name) decltype(&::name) name = nullptr;
  MB_CURL_FUNCTIONS(MB_CURL_POINTER)
#undef MB_CURL_POINTER
};

// Opens libcurl and initialises it the first time (later calls are free). Null when it
// cannot be loaded or lacks a function, with the reason in *error.
const CurlLibrary* LoadCurl(std::string* error = nullptr);

// The loaded library: only after LoadCurl succeeded.
const CurlLibrary& Curl();

}  // namespace engine
