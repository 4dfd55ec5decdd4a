// An HTTP answer as the web client and the remote-config endpoint read it: the header
// lines through HttpHeaders (as curl hands them over, one line at a time), then status,
// "Retry-After" and body through HttpSource::ReadAnswer. Input: the raw answer, header
// block and body split at the first blank line. Never a crash; names are kept lower-case
// and trimmed; a throttle is a positive wait; a success has a document, an error a reason.
#include <cctype>
#include <cmath>
#include <string_view>

#include "fuzz/fuzz_support.h"
#include "platform/sdk/remote_config/http_source.h"
#include "platform/web/http_headers.h"

FUZZ_QUIET_INIT

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// The code curl reports: three digits after the status line's first space, else 0.
long CodeOf(const std::string& statusLine) {
  size_t space = statusLine.find(' ');
  if (space == std::string::npos || statusLine.size() < space + 4) return 0;
  long code = 0;
  for (size_t i = space + 1; i < space + 4; ++i) {
    if (!std::isdigit(static_cast<unsigned char>(statusLine[i]))) return 0;
    code = code * 10 + (statusLine[i] - '0');
  }
  return code;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string text = fuzz::Text(data, size);
  size_t split = text.find("\r\n\r\n");
  size_t bodyStart = split == std::string::npos ? std::string::npos : split + 4;
  if (split == std::string::npos) {
    split = text.find("\n\n");
    bodyStart = split == std::string::npos ? text.size() : split + 2;
  }
  std::string_view head(text.data(), split == std::string::npos ? text.size() : split);
  std::string body = bodyStart < text.size() ? text.substr(bodyStart) : std::string();

  engine::HttpHeaders headers;
  while (!head.empty()) {
    size_t end = head.find('\n');
    size_t take = end == std::string_view::npos ? head.size() : end + 1;
    headers.ReadLine(head.substr(0, take));
    head.remove_prefix(take);
  }
  for (auto& [name, value] : headers.fields) {
    FUZZ_CHECK(!name.empty() && !IsBlank(name.front()) && !IsBlank(name.back()));
    for (char c : name) FUZZ_CHECK(!std::isupper(static_cast<unsigned char>(c)));
    FUZZ_CHECK(value.empty() || (!IsBlank(value.front()) && !IsBlank(value.back())));
    std::string upper = name;
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    FUZZ_CHECK(headers.Get(upper) == value);
  }

  long code = CodeOf(headers.statusLine);
  bool transportOk = code > 0 && code < 400;
  auto response = sdk::HttpSource::ReadAnswer("http://127.0.0.1/remote_config.json", code, transportOk,
                                               transportOk ? "" : headers.statusLine, headers.Get("Retry-After"), body);
  switch (response.kind) {
    case sdk::FetchResponse::Kind::Throttled:
      FUZZ_CHECK(code == 429);
      FUZZ_CHECK(response.throttleSeconds > 0 && !std::isnan(response.throttleSeconds));
      break;
    case sdk::FetchResponse::Kind::Success:
      FUZZ_CHECK(transportOk && response.error.empty());
      break;
    case sdk::FetchResponse::Kind::Error:
      FUZZ_CHECK(!response.error.empty() && response.values.empty());
      break;
  }
  return 0;
}
