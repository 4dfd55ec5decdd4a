/*
 * Declares options on a CLI11 parser through chained calls and lets Parse write the results into
 * the caller's variables. The option added last is kept in _last, and the checks and Hidden() act
 * on it, so they must follow the option they are meant for. The parser holds references to the
 * variables, which must therefore live until Parse is done.
 */
#include "platform/cli/command_line.h"

#include <iostream>

#include <CLI/CLI.hpp>

namespace engine {

CommandLine::CommandLine(const std::string& description) : _app(std::make_unique<CLI::App>(description)) {}

// Defined here because destroying the unique_ptr needs the full CLI::App, which the header only
// declares.
CommandLine::~CommandLine() = default;

CommandLine& CommandLine::Flag(const std::string& name, bool& value, const std::string& help) {
  _last = _app->add_flag(name, value, help);
  return *this;
}

template <class T>
CommandLine& CommandLine::AddOption(const std::string& name, T& value, const std::string& help) {
  _last = _app->add_option(name, value, help);
  return *this;
}
// The template's body is seen only in this source file, so each type that Option accepts needs its
// line here to link.
template CommandLine& CommandLine::AddOption(const std::string&, std::string&, const std::string&);
template CommandLine& CommandLine::AddOption(const std::string&, int&, const std::string&);
template CommandLine& CommandLine::AddOption(const std::string&, unsigned&, const std::string&);
template CommandLine& CommandLine::AddOption(const std::string&, std::uint64_t&, const std::string&);
template CommandLine& CommandLine::AddOption(const std::string&, double&, const std::string&);

CommandLine& CommandLine::Range(int min, int max) {
  Last().check(CLI::Range(min, max));
  return *this;
}

CommandLine& CommandLine::Range(double min, double max) {
  Last().check(CLI::Range(min, max));
  return *this;
}

CommandLine& CommandLine::OneOf(const std::vector<std::string>& choices) {
  Last().check(CLI::IsMember(choices));
  return *this;
}

CommandLine& CommandLine::Hidden() {
  Last().group("");
  return *this;
}

std::optional<int> CommandLine::Parse(int argc, const char* const* argv) { return Parse(argc, argv, std::cout, std::cerr); }

std::optional<int> CommandLine::Parse(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
  try {
    _app->parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // CLI11 throws for --help as well as for errors; exit() prints the fitting text and gives the
    // status.
    return _app->exit(e, out, err);
  }
  return std::nullopt;
}

CLI::Option& CommandLine::Last() {
  // A check before any option is a slip in the program's own code, not in its input.
  if (!_last) throw std::logic_error("CommandLine: a check or Hidden() before any option");
  return *_last;
}

}  // namespace engine
