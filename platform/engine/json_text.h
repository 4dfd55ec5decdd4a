// JSON text from outside or from storage: every document is parsed with a bound on how
// deeply it nests (a deeper one is malformed, as invalid JSON is), so no later walk of it
// can run out of stack; texts of unknown bytes are cleaned to UTF-8 before they become JSON
// strings, and answers are written with invalid sequences replaced, so no byte ends a run.
#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/engine/plain_json_reader.h"

namespace engine {

// Arrays and objects nested deeper than this make a document malformed.
inline constexpr int MaxJsonDepth = 100;

// True when no array or object in the text nests deeper than maxDepth (strings are skipped;
// the text need not be valid JSON).
bool JsonDepthWithin(std::string_view text, int maxDepth = MaxJsonDepth);

// Parses without exceptions: a text that is not JSON, or nests too deeply, gives a discarded
// value, and why (when given) says which. Plain text (PlainJsonReader) is read by a reader
// of our own into the same document; anything else by the library.
template <class Json = nlohmann::json>
Json ParseJson(std::string_view text, std::string* why = nullptr) {
  {
    Json doc;
    if (PlainJsonReader<Json>(text, MaxJsonDepth).Read(doc)) return doc;
  }
  if (!JsonDepthWithin(text)) {
    if (why) *why = "nested deeper than " + std::to_string(MaxJsonDepth) + " levels";
    return Json(Json::value_t::discarded);
  }
  Json doc = Json::parse(text.begin(), text.end(), nullptr, false);
  if (doc.is_discarded() && why) *why = "not valid JSON";
  return doc;
}

bool IsValidUtf8(std::string_view text);
// The text with every invalid UTF-8 sequence replaced by U+FFFD; valid text is unchanged.
std::string CleanUtf8(std::string_view text);

// JSON text of a value that may hold strings of any bytes: invalid sequences are written as
// U+FFFD instead of throwing.
template <class Json>
std::string DumpJson(const Json& value, int indent = -1) {
  return value.dump(indent, ' ', false, Json::error_handler_t::replace);
}

}  // namespace engine
