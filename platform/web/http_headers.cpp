/*
 * Parses HTTP header lines into a map keyed by lower-case name, and looks values up the same way.
 */
#include "platform/web/http_headers.h"

#include <algorithm>
#include <cctype>

namespace engine {

namespace {
std::string Lower(std::string s) {
  // tolower is undefined for negative values, hence the unsigned char.
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::string Trim(std::string_view s) {
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  return std::string(s);
}
}  // namespace

void HttpHeaders::ReadLine(std::string_view line) {
  // Searching backwards from position 0 can match only there, so this is a prefix test.
  if (line.rfind("HTTP/", 0) == 0) {
    statusLine = Trim(line);
    fields.clear();
    return;
  }
  // Only the first colon splits: "Host: a:80" is stored as "host" with "a:80".
  size_t colon = line.find(':');
  if (colon == std::string_view::npos) return;
  std::string name = Lower(Trim(line.substr(0, colon)));
  if (name.empty()) return;
  fields[name] = Trim(line.substr(colon + 1));
}

std::string HttpHeaders::Get(const std::string& name) const {
  auto it = fields.find(Lower(name));
  return it == fields.end() ? std::string() : it->second;
}

}  // namespace engine
