/*
 * Describes a session well enough to start it again and to tell whether the replay ended in the
 * same place. The header travels from HeaderCommand through the file to ReadHeader, and
 * PrepareReplay turns it into program options plus a hook that restores the profile once the
 * engine exists. At the other end, SessionEnd gives the state that the recorder writes and that
 * "replay_check" compares. Fight outcomes are gathered from log lines into a list shared by the
 * log sink and that command.
 */
#include "app/recording.h"

#include <cstdio>
#include <iostream>

#include "app/program.h"
#include "platform/engine/application.h"
#include "platform/engine/debug.h"
#include "platform/engine/json_text.h"
#include "platform/engine/prefs.h"
#include "platform/engine/resources.h"
#include "platform/engine/time.h"
#include "platform/engine/wall_clock.h"

namespace app {

namespace {
using Json = engine::Automation::Json;

// These names are also the keys of a header's tables, so renaming one makes older recordings
// report that they do not say which table they used.
constexpr const char* kDigested[] = {"LevelRSD", "BossRSD", "TarnwickRSD", "GameConfig", "UnitAI"};

// Mixes in one byte at a time, modulo 2^64, and returns 16 hex digits; the buffer's 17th place is
// for the terminator. Digests are compared with those stored in recordings, so any change here
// makes unchanged tables look different.
std::string Fnv1a(const std::string& text) {
  uint64_t h = 1469598103934665603ull;
  // Unsigned, so bytes above 127 are not sign-extended and give the same digest whether plain char
  // is signed or not.
  for (unsigned char c : text) h = (h ^ c) * 1099511628211ull;
  char buf[17];
  std::snprintf(buf, sizeof(buf), "%016llx", static_cast<unsigned long long>(h));
  return buf;
}

// The outcomes of the fights, from the battle controller's own lines.
std::vector<std::string>& Fights() {
  static std::vector<std::string> fights;
  return fights;
}
// The id of the log sink now installed, or -1 before the first one.
int& FightSink() {
  static int id = -1;
  return id;
}
}  // namespace

std::map<std::string, std::string> TableDigests() {
  std::map<std::string, std::string> out;
  for (const char* path : kDigested) {
    auto text = engine::Resources::LoadText(path);
    // A table that cannot be loaded is recorded as such, so one missing on both sides counts as
    // equal.
    out[path] = text ? Fnv1a(*text) : "missing";
  }
  return out;
}

Json PrefsSnapshot() {
  Json out = Json::object();
  for (auto& [key, value] : engine::PlayerPrefs::All()) {
    // The type is stored with the value because a float 2 and an int 2 could not be told apart
    // reliably from the number alone, and RestorePrefs must call the matching setter.
    if (auto* i = std::get_if<int>(&value)) out[key] = Json{{"int", *i}};
    else if (auto* f = std::get_if<float>(&value)) out[key] = Json{{"float", *f}};
    else out[key] = Json{{"text", std::get<std::string>(value)}};
  }
  return out;
}

bool RestorePrefs(const Json& snapshot, std::string& error) {
  if (!snapshot.is_object()) {
    error = "the recorded profile is not an object";
    return false;
  }
  for (auto& [key, entry] : snapshot.items()) {
    // Each entry must hold exactly one key of the right type: {"int": 2.5} is refused, while
    // {"float": 3} is accepted because any number will do there.
    if (entry.is_object() && entry.size() == 1 && entry.contains("int") && entry["int"].is_number_integer())
      engine::PlayerPrefs::SetInt(key, entry["int"].get<int>());
    else if (entry.is_object() && entry.size() == 1 && entry.contains("float") && entry["float"].is_number())
      engine::PlayerPrefs::SetFloat(key, entry["float"].get<float>());
    else if (entry.is_object() && entry.size() == 1 && entry.contains("text") && entry["text"].is_string())
      engine::PlayerPrefs::SetString(key, entry["text"].get<std::string>());
    else {
      // Entries ahead of the bad one have already been set by now; the caller has to treat false
      // as a failed start.
      error = "the recorded preference \"" + engine::CleanUtf8(key) + "\" is not {\"int\"|\"float\"|\"text\": value}";
      return false;
    }
  }
  return true;
}

// ReadHeader looks these keys up by name, so the two must change together.
Json HeaderCommand(const RecordingHeader& h) {
  Json tables = Json::object();
  for (auto& [k, v] : h.tables) tables[k] = v;
  return Json{{"do", "recording"}, {"version", h.version}, {"seed", h.seed}, {"screen", h.screen}, {"now", h.now},
              {"skipTutorials", h.skipTutorials}, {"tables", tables}, {"prefs", h.prefs}};
}

std::optional<RecordingHeader> ReadHeader(std::istream& script, std::string& error) {
  std::string line;
  while (std::getline(script, line)) {
    size_t first = line.find_first_not_of(" \t\r");
    // A recorded file opens with a '#' line, so the header is the first command rather than the
    // first line.
    if (first == std::string::npos || line[first] == '#') continue;
    std::string why;
    Json cmd = engine::ParseJson<Json>(line, &why);
    // A malformed first line counts as a plain script here; RunScript then reports it with its
    // line number.
    if (cmd.is_discarded() || !cmd.is_object() || cmd.value("do", Json()) != "recording") return std::nullopt;
    RecordingHeader h;
    try {
      // Version, seed and screen are required, and at() throws without them. The fields read with
      // value() may be absent and take defaults, but a wrong type in "now" or "skipTutorials"
      // throws as well.
      h.version = cmd.at("version").get<std::string>();
      h.seed = cmd.at("seed").get<unsigned>();
      h.screen = cmd.at("screen").get<std::string>();
      h.now = cmd.value("now", std::string());
      h.skipTutorials = cmd.value("skipTutorials", false);
      const Json tables = cmd.value("tables", Json::object());
      for (auto& [k, v] : tables.items()) h.tables[k] = v.get<std::string>();
      h.prefs = cmd.value("prefs", Json::object());
    } catch (const std::exception& e) {
      error = std::string("the recording's first line is malformed: ") + e.what();
      return std::nullopt;
    }
    return h;
  }
  return std::nullopt;
}

std::vector<std::string> HeaderDifferences(const RecordingHeader& h) {
  std::vector<std::string> out;
  if (h.version != engine::Application::version())
    out.push_back("recorded with game version " + engine::CleanUtf8(h.version) + ", this is " + engine::Application::version());
  auto now = TableDigests();
  // Goes through this game's tables, so a table named only in the recording is not mentioned.
  for (auto& [path, digest] : now) {
    auto it = h.tables.find(path);
    if (it == h.tables.end()) out.push_back("the recording does not say which " + path + " it was made with");
    else if (it->second != digest) out.push_back(path + " differs from the one the session was recorded with");
  }
  return out;
}

Json SessionEnd(const std::vector<std::string>& fights) {
  Json state = engine::Automation::State();
  // value() throws on anything but an object, so "shell" and "wallet" are tested first. A part
  // missing from the state becomes null and can still be compared.
  Json shell = state.value("shell", Json());
  Json level = shell.is_object() ? shell.value("currentLevel", Json()) : Json();
  return Json{{"frame", engine::Time::frameCount()},
              {"board", state.value("board", Json())},
              {"gem", state.value("wallet", Json()).is_object() ? state["wallet"].value("gem", Json()) : Json()},
              {"currentLevel", level},
              {"fights", fights}};
}

void RegisterReplayCommands() {
  // Clearing the list and removing the earlier sink lets this be called again without counting a
  // fight twice.
  Fights().clear();
  if (FightSink() >= 0) engine::Debug::RemoveSink(FightSink());
  FightSink() = engine::Debug::AddSink([](const engine::LogLine& line) {
    if (line.text == "WIN" || line.text == "LOSE") Fights().push_back(line.text);
  });
  engine::Automation::RegisterCommand("recording", [](const Json& c) {
    return Json{{"version", c.value("version", Json())}, {"seed", c.value("seed", Json())}, {"screen", c.value("screen", Json())}};
  });
  engine::Automation::RegisterCommand("replay_check", [](const Json& c) {
    Json now = SessionEnd(Fights());
    std::string differs;
    for (const char* field : {"frame", "board", "gem", "currentLevel", "fights"}) {
      // Only fields present in the command are compared, so a script may check "gem" alone. The
      // contains test must come first: operator[] on a const object requires the key to exist.
      if (!c.contains(field) || c[field] == now[field]) continue;
      // Differences are collected and thrown together. With frame 600 recorded and 598 reached,
      // the text reads "frame was 600 in the session, 598 here".
      differs += std::string(differs.empty() ? "" : "; ") + field + " was " + engine::DumpJson(c[field]) + " in the session, " +
                 engine::DumpJson(now[field]) + " here";
    }
    if (!differs.empty()) throw engine::AutomationError("the replay ends elsewhere: " + differs);
    return Json{{"same", true}, {"end", now}};
  });
}

// Screen and start time are checked before anything is assigned, so a refused header leaves
// options, width and height as they were.
bool PrepareReplay(const RecordingHeader& header, ProgramOptions& options, int& width, int& height) {
  int w = 0, h = 0;
  if (!ParseScreen(header.screen, w, h)) {
    std::cerr << "replay: the recording's screen \"" << engine::CleanUtf8(header.screen) << "\" is not WxH" << std::endl;
    return false;
  }
  if (!header.now.empty()) {
    auto start = engine::WallClock::ParseLocal(header.now);
    if (!start) {
      std::cerr << "replay: the recording's start time \"" << engine::CleanUtf8(header.now) << "\" is not a local time"
                << std::endl;
      return false;
    }
    if (!options.now.empty() && options.now != header.now)
      std::cerr << "replay: --now " << options.now << " gives way to the recorded start " << header.now << std::endl;
    // Replaces the start main may have set from --now. A header without a time leaves that one in
    // force.
    engine::WallClock::StartAt(*start);
  }
  if ((w != width || h != height) && !options.screen.empty())
    std::cerr << "replay: --screen " << options.screen << " gives way to the recorded " << header.screen << std::endl;
  // 0 is the default seed and is taken as not given, so it brings no message.
  if (options.seed != 0 && options.seed != header.seed)
    std::cerr << "replay: --seed " << options.seed << " gives way to the recorded " << header.seed << std::endl;
  width = w;
  height = h;
  options.seed = header.seed;
  options.skipTutorials = header.skipTutorials;
  std::cerr << "replay: a recorded session (seed " << header.seed << ", screen " << header.screen << ", started "
            << (header.now.empty() ? "at an unknown time" : header.now) << ", tutorials "
            << (header.skipTutorials ? "off" : "on") << ")" << std::endl;
  // The header is captured by copy: the hook runs inside StartProgram, when main's own header is
  // already out of scope.
  options.beforeStartScene = [header](std::string& error) {
    // Said before the first frame: what this game has that the session did not.
    for (const std::string& d : HeaderDifferences(header)) std::cerr << "replay: " << d << std::endl;
    const engine::Automation::Json& prefs = header.prefs;
    // With no recorded preferences there is nothing to restore, and a folder that already holds a
    // profile is accepted.
    if (prefs.empty()) return true;
    // Restoring sets the recorded keys but removes none, so leftovers of another profile would mix
    // with the recorded one.
    if (!engine::PlayerPrefs::All().empty()) {
      error = "the data folder already holds a profile; replay into a new folder (--data-dir)";
      return false;
    }
    return RestorePrefs(prefs, error);
  };
  return true;
}

}  // namespace app
