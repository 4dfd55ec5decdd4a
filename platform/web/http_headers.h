// HttpHeaders: the header lines of an HTTP answer as the web client receives them, one
// line at a time. A status line ("HTTP/...") starts a new answer (after a redirect or a
// 100 Continue) and forgets the headers before it; "Name: value" lines are kept by
// lower-case name, trimmed, the last of a repeated name winning; other lines are ignored.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace engine {

struct HttpHeaders {
  std::string statusLine;
  std::map<std::string, std::string> fields;

  void ReadLine(std::string_view line);
  // The value of a header by name, any case; empty when absent.
  std::string Get(const std::string& name) const;
};

}  // namespace engine
