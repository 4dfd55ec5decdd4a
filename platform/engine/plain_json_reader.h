// PlainJsonReader: reads the plain JSON our assets, records and commands are written in
// straight into the document the JSON library would give for it, several times faster than
// the library's parser. Plain means: strings of printable ASCII without escapes, numbers of
// up to 18 digits (with a fraction or exponent read as the library reads them), no name
// twice in one object, no deeper nesting than allowed. Any other text is refused (false),
// to be read by the library, which also says what is wrong with a malformed one.
#pragma once

#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace engine {

template <class Json>
class PlainJsonReader {
 public:
  PlainJsonReader(std::string_view text, int maxDepth) : _text(text), _maxDepth(maxDepth) {}

  bool Read(Json& out) {
    Json doc;
    Space();
    if (!Value(doc, 0)) return false;
    Space();
    if (_at != _text.size()) return false;
    out = std::move(doc);
    return true;
  }

 private:
  bool Value(Json& out, int depth) {
    if (_at >= _text.size()) return false;
    const char c = _text[_at];
    switch (c) {
      case '{':
        return Object(out, depth + 1);
      case '[':
        return Array(out, depth + 1);
      case '"': {
        std::string s;
        if (!String(s)) return false;
        out = std::move(s);
        return true;
      }
      case 't':
        return Word("true", out, true);
      case 'f':
        return Word("false", out, false);
      case 'n':
        return Word("null", out, nullptr);
      default:
        return (c == '-' || (c >= '0' && c <= '9')) && Number(out);
    }
  }

  bool Object(Json& out, int depth) {
    if (depth > _maxDepth) return false;
    ++_at;  // '{'
    out = Json::object();
    auto& members = out.template get_ref<typename Json::object_t&>();
    Space();
    if (Take('}')) return true;
    for (;;) {
      std::string name;
      if (!String(name)) return false;
      Space();
      if (!Take(':')) return false;
      Space();
      Json value;
      if (!Value(value, depth)) return false;
      // A name given twice: the library's rule for it is left to the library.
      if (!members.emplace(std::move(name), std::move(value)).second) return false;
      Space();
      if (Take('}')) return true;
      if (!Take(',')) return false;
      Space();
    }
  }

  bool Array(Json& out, int depth) {
    if (depth > _maxDepth) return false;
    ++_at;  // '['
    out = Json::array();
    auto& items = out.template get_ref<typename Json::array_t&>();
    Space();
    if (Take(']')) return true;
    for (;;) {
      items.emplace_back();
      if (!Value(items.back(), depth)) return false;
      Space();
      if (Take(']')) return true;
      if (!Take(',')) return false;
      Space();
    }
  }

  template <class V>
  bool Word(std::string_view word, Json& out, V value) {
    if (_text.substr(_at, word.size()) != word) return false;
    _at += word.size();
    out = value;
    return true;
  }

  bool String(std::string& out) {
    if (!Take('"')) return false;
    const size_t from = _at;
    while (_at < _text.size()) {
      const auto c = static_cast<unsigned char>(_text[_at]);
      if (c == '"') {
        out.assign(_text.substr(from, _at - from));
        ++_at;
        return true;
      }
      if (c < 0x20 || c >= 0x80 || c == '\\') return false;
      ++_at;
    }
    return false;
  }

  // JSON's number: -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)?
  bool Number(Json& out) {
    const size_t from = _at;
    const bool negative = Take('-');
    const size_t intFrom = _at;
    Digits();
    const size_t intDigits = _at - intFrom;
    if (intDigits == 0 || (intDigits > 1 && _text[intFrom] == '0')) return false;
    bool integer = true;
    if (Take('.')) {
      integer = false;
      if (Digits() == 0) return false;
    }
    if (_at < _text.size() && (_text[_at] == 'e' || _text[_at] == 'E')) {
      integer = false;
      ++_at;
      if (!Take('+')) Take('-');
      if (Digits() == 0) return false;
    }
    if (_at - from > 24) return false;  // long numbers: the library's rules for range and rounding
    if (integer) {
      if (intDigits > 18) return false;
      int64_t value = 0;
      for (size_t i = intFrom; i < _at; ++i) value = value * 10 + (_text[i] - '0');
      // The library keeps a number without a sign as unsigned, one with a sign as signed.
      if (negative) out = -value;
      else out = static_cast<uint64_t>(value);
      return true;
    }
    // Correctly rounded, as the C library's strtod the JSON library calls; a number out of
    // range (the library refuses an overflow) is left to it.
    double value = 0;
    const char* first = _text.data() + from;
    const char* last = _text.data() + _at;
    auto [end, error] = std::from_chars(first, last, value);
    if (error != std::errc() || end != last || !std::isfinite(value)) return false;
    out = value;
    return true;
  }

  size_t Digits() {
    const size_t from = _at;
    while (_at < _text.size() && _text[_at] >= '0' && _text[_at] <= '9') ++_at;
    return _at - from;
  }

  void Space() {
    while (_at < _text.size() &&
           (_text[_at] == ' ' || _text[_at] == '\n' || _text[_at] == '\r' || _text[_at] == '\t'))
      ++_at;
  }
  bool Take(char c) {
    if (_at < _text.size() && _text[_at] == c) {
      ++_at;
      return true;
    }
    return false;
  }

  std::string_view _text;
  size_t _at = 0;
  int _maxDepth;
};

}  // namespace engine
