/*
 * Delivers each log line to the console, then to a bounded history, then to the registered sinks,
 * all held in one LogState shared by the program. The level-specific calls all end in Write.
 * LogCapture is itself a sink that copies lines into its own list from construction to
 * destruction.
 */
#include "platform/engine/debug.h"

#include <algorithm>
#include <deque>
#include <map>

#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

namespace engine {

namespace {
struct LogState {
  std::map<int, Debug::Sink> sinks;
  int nextId = 1;
  bool console = true;
  std::deque<LogLine> recent;
  std::shared_ptr<spdlog::logger> logger;

  LogState() {
    logger = std::make_shared<spdlog::logger>("mergebattle", std::make_shared<spdlog::sinks::stderr_sink_mt>());
    // The bare message pattern keeps the level prefix as the first bytes of the console line.
    logger->set_pattern("%v");
    logger->set_level(spdlog::level::trace);
    logger->flush_on(spdlog::level::trace);
  }
};
LogState& State() {
  // Built on first use, so logging also works from other static initialisers.
  static LogState state;
  return state;
}
const char* Prefix(LogLevel l) {
  switch (l) {
    case LogLevel::Warning: return "W ";
    case LogLevel::Error: return "E ";
    default: return "I ";
  }
}
}  // namespace

void Debug::Log(std::string_view text) { Write(LogLevel::Info, text); }
void Debug::LogWarning(std::string_view text) { Write(LogLevel::Warning, text); }
void Debug::LogError(std::string_view text) { Write(LogLevel::Error, text); }

void Debug::Write(LogLevel level, std::string_view text) {
  auto& s = State();
  LogLine line{level, std::string(text)};
  if (s.console) {
    // Every console line carries its level, also the lines of a multi-line text (a board
    // printed as a grid), so a reader can filter standard error by its first two bytes.
    std::string_view rest = line.text;
    for (;;) {
      const size_t end = rest.find('\n');
      s.logger->info("{}{}", Prefix(level), rest.substr(0, end));
      // A warning "a\nb\n" prints "W a" and "W b": the final newline adds no empty line, while an
      // empty text still prints its prefix.
      if (end == std::string_view::npos || end + 1 == rest.size()) break;
      rest.remove_prefix(end + 1);
    }
  }
  s.recent.push_back(line);
  if (s.recent.size() > 2000) s.recent.pop_front();
  // With the copy, a sink added by another sink first hears the next line, and one removed
  // meanwhile still gets this one.
  auto sinks = s.sinks;  // a sink may remove itself
  for (auto& [id, sink] : sinks) sink(line);
}

int Debug::AddSink(Sink sink) {
  auto& s = State();
  // Ids count up and are not reused, so removing an old id cannot hit a newer sink.
  int id = s.nextId++;
  s.sinks[id] = std::move(sink);
  return id;
}

void Debug::RemoveSink(int id) { State().sinks.erase(id); }
void Debug::SetConsoleEnabled(bool enabled) { State().console = enabled; }

std::vector<LogLine> Debug::Recent(size_t max) {
  auto& r = State().recent;
  // With 2000 lines kept and max 500, the copy starts at index 1500; a larger max returns
  // everything.
  size_t start = r.size() > max ? r.size() - max : 0;
  return std::vector<LogLine>(r.begin() + static_cast<long>(start), r.end());
}

LogCapture::LogCapture() {
  // The sink holds this object's address, so the destructor must remove it.
  _sink = Debug::AddSink([this](const LogLine& l) { _lines.push_back(l); });
}
LogCapture::~LogCapture() { Debug::RemoveSink(_sink); }

std::vector<std::string> LogCapture::Texts() const {
  std::vector<std::string> out;
  for (auto& l : _lines) out.push_back(l.text);
  return out;
}

bool LogCapture::Contains(std::string_view text) const {
  return std::any_of(_lines.begin(), _lines.end(), [&](const LogLine& l) { return l.text.find(text) != std::string::npos; });
}

bool LogCapture::Has(std::string_view exactLine) const { return Count(exactLine) > 0; }

int LogCapture::Count(std::string_view exactLine) const {
  // Compares the whole text of a Write, so a multi-line text counts as one line here.
  return static_cast<int>(std::count_if(_lines.begin(), _lines.end(), [&](const LogLine& l) { return l.text == exactLine; }));
}

}  // namespace engine
