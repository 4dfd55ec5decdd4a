// Any text through the project's JSON reading: the plain reader (our own fast path for the
// plain JSON assets, records and commands are written in) must either refuse a text or give
// the very document the library's parser gives for it, the same kinds of values included
// (a whole number read as a float, or signed where the library says unsigned, would compare
// equal under the library's == and still change what a caller reads).
#include <cstring>

#include "fuzz/fuzz_support.h"
#include "platform/engine/json_text.h"
#include "platform/engine/plain_json_reader.h"

FUZZ_QUIET_INIT

namespace {

template <class Json>
bool SameDocument(const Json& a, const Json& b) {
  if (a.type() != b.type()) return false;
  if (a.is_object()) {
    if (a.size() != b.size()) return false;
    auto x = a.begin(), y = b.begin();
    for (; x != a.end(); ++x, ++y)
      if (x.key() != y.key() || !SameDocument(x.value(), y.value())) return false;
    return true;
  }
  if (a.is_array()) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
      if (!SameDocument(a[i], b[i])) return false;
    return true;
  }
  if (a.is_number_float()) {
    // Bit for bit: -0.0 against 0.0 matters to a writer, NaN cannot come from text.
    double p = a.template get<double>(), q = b.template get<double>();
    return std::memcmp(&p, &q, sizeof p) == 0;
  }
  return a == b;
}

template <class Json>
void Check(const std::string& text) {
  Json plain;
  if (!engine::PlainJsonReader<Json>(text, engine::MaxJsonDepth).Read(plain)) return;
  FUZZ_CHECK(engine::JsonDepthWithin(text));
  Json library = Json::parse(text.begin(), text.end(), nullptr, false);
  FUZZ_CHECK(!library.is_discarded());
  FUZZ_CHECK(SameDocument(plain, library));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string text = fuzz::Text(data, size);
  Check<nlohmann::json>(text);
  Check<nlohmann::ordered_json>(text);
  return 0;
}
