// CommandLine: the options of a program's command line, read into the program's own
// variables, with help (--help), checks of ranges and choices, and the usual error lines.
// The parser itself is compiled once here, so a program's main file stays light.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace CLI {
class App;
class Option;
}  // namespace CLI

namespace engine {

class CommandLine {
 public:
  explicit CommandLine(const std::string& description);
  ~CommandLine();
  CommandLine(const CommandLine&) = delete;
  CommandLine& operator=(const CommandLine&) = delete;

  // A switch: present sets `value` to true.
  CommandLine& Flag(const std::string& name, bool& value, const std::string& help = "");
  // An option with a value, read into `value` (left as it is when the option is absent).
  // A text, int, unsigned, std::uint64_t or double (compiled once for each, with the parser).
  template <class T>
  CommandLine& Option(const std::string& name, T& value, const std::string& help = "") {
    static_assert(std::is_same_v<T, std::string> || std::is_same_v<T, int> || std::is_same_v<T, unsigned> ||
                      std::is_same_v<T, std::uint64_t> || std::is_same_v<T, double>,
                  "an option reads a text, an int, an unsigned, a std::uint64_t or a double");
    return AddOption(name, value, help);
  }

  // Checks on the option added last: its value within [min, max], or one of `choices`.
  CommandLine& Range(int min, int max);
  CommandLine& Range(double min, double max);
  CommandLine& OneOf(const std::vector<std::string>& choices);
  // The option added last is left out of the help (options one program passes another).
  CommandLine& Hidden();

  // Reads the arguments. Nothing when the program goes on; otherwise the status it exits
  // with: 0 after --help (printed to `out`), not 0 after an error (printed to `err`).
  std::optional<int> Parse(int argc, const char* const* argv);
  std::optional<int> Parse(int argc, const char* const* argv, std::ostream& out, std::ostream& err);

 private:
  template <class T>
  CommandLine& AddOption(const std::string& name, T& value, const std::string& help);
  CLI::Option& Last();

  std::unique_ptr<CLI::App> _app;
  CLI::Option* _last = nullptr;
};

}  // namespace engine
