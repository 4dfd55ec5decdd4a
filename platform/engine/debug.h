// The log every layer writes to: Debug::Log / LogWarning / LogError. The texts are part
// of the game's behaviour, so tests read them through LogCapture; the console sink
// (standard error) writes "I ", "W " or "E " before each line.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
  LogLevel level = LogLevel::Info;
  std::string text;
};

class Debug {
 public:
  static void Log(std::string_view text);
  static void LogWarning(std::string_view text);
  static void LogError(std::string_view text);
  static void Write(LogLevel level, std::string_view text);

  template <class... A>
  static void Logf(fmt::format_string<A...> f, A&&... a) { Log(fmt::format(f, std::forward<A>(a)...)); }
  template <class... A>
  static void LogWarningf(fmt::format_string<A...> f, A&&... a) { LogWarning(fmt::format(f, std::forward<A>(a)...)); }
  template <class... A>
  static void LogErrorf(fmt::format_string<A...> f, A&&... a) { LogError(fmt::format(f, std::forward<A>(a)...)); }

  using Sink = std::function<void(const LogLine&)>;
  static int AddSink(Sink sink);
  static void RemoveSink(int id);
  // The console sink writes to standard error; on by default.
  static void SetConsoleEnabled(bool enabled);
  // The last lines, kept for the debug console.
  static std::vector<LogLine> Recent(size_t max = 500);
};

// Records every line written while it lives.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<LogLine>& Lines() const { return _lines; }
  std::vector<std::string> Texts() const;
  bool Contains(std::string_view text) const;  // any line containing text
  bool Has(std::string_view exactLine) const;  // a line equal to text
  int Count(std::string_view exactLine) const;
  void Clear() { _lines.clear(); }

 private:
  std::vector<LogLine> _lines;
  int _sink = -1;
};

}  // namespace engine
