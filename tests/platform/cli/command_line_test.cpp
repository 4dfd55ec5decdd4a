/*
 * Runs the command-line parser over a sample set of options. Parse returns nothing when the
 * program may go on, zero after --help, and a non-zero status with an error line for bad input.
 * Options write straight into the variables they were declared with, so Program keeps the parser
 * and its targets together. Tests make a new Program for each parse, so values and output do not
 * carry over.
 */
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/cli/command_line.h"

using engine::CommandLine;

namespace {

// A program's options as the tools declare them: plain, ranged, a choice and a hidden one.
struct Program {
  // Holds references to the fields below, so a copied Program would still write into the original.
  CommandLine cli{"test program"};
  bool verbose = false;
  std::string name = "default";
  int jobs = 4;
  unsigned seed = 1;
  std::uint64_t big = 0;
  double tolerance = 0.1;
  std::string only = "all";
  std::string inner;
  std::ostringstream out, err;

  Program() {
    cli.Flag("--verbose", verbose, "a line per step");
    cli.Option("--name", name, "the name");
    // Range, OneOf and Hidden apply to the option declared just before them, so they have to be
    // chained directly onto it.
    cli.Option("-j", jobs, "jobs").Range(1, 64);
    cli.Option("--seed", seed, "seed");
    cli.Option("--big", big, "a large count");
    cli.Option("--tolerance", tolerance, "allowed growth").Range(0.0, 10.0);
    cli.Option("--only", only, "one part").OneOf({"all", "kill", "disk-full"});
    cli.Option("--inner", inner).Hidden();
  }

  std::optional<int> Parse(std::vector<const char*> args) {
    // As in main, the first argument is the program's name and not an option.
    args.insert(args.begin(), "prog");
    return cli.Parse(static_cast<int>(args.size()), args.data(), out, err);
  }
};

}  // namespace

TEST(CommandLineTest, ReadsEveryKindOfOptionAndLeavesAbsentOnesAlone) {
  Program p;
  // 5000000000 does not fit in 32 bits, so it shows that the large count is read at full width.
  EXPECT_EQ(p.Parse({"--verbose", "-j", "8", "--seed", "7", "--big", "5000000000", "--tolerance", "0.25", "--only",
                     "kill", "--inner", "x"}),
            std::nullopt);
  EXPECT_TRUE(p.verbose);
  EXPECT_EQ(p.jobs, 8);
  EXPECT_EQ(p.seed, 7u);
  EXPECT_EQ(p.big, 5000000000ull);
  EXPECT_DOUBLE_EQ(p.tolerance, 0.25);
  EXPECT_EQ(p.only, "kill");
  EXPECT_EQ(p.inner, "x");
  EXPECT_EQ(p.name, "default");
  EXPECT_TRUE(p.err.str().empty());
}

TEST(CommandLineTest, BadInputExitsWithAnErrorLineAndKeepsTheValue) {
  struct Case {
    std::vector<const char*> args;
    const char* says;
  };
  const Case cases[] = {
      {{"-j", "0"}, "-j"},                       // below the range
      {{"-j", "65"}, "-j"},                      // above it
      {{"-j", "many"}, "-j"},                    // not a number
      {{"--tolerance", "10.5"}, "--tolerance"},  // a double out of range
      {{"--only", "some"}, "--only"},            // not one of the choices
      {{"--seed", "-3"}, "--seed"},              // negative into an unsigned
      {{"--unknown"}, "--unknown"},
      {{"--name"}, "--name"},                    // the value missing
  };
  for (const Case& c : cases) {
    Program p;
    std::optional<int> status = p.Parse(c.args);
    // Has to be fatal: the next line reads the status, which must not be empty.
    ASSERT_TRUE(status.has_value()) << c.says;
    EXPECT_NE(*status, 0) << c.says;
    EXPECT_NE(p.err.str().find(c.says), std::string::npos) << p.err.str();
    // The default is still in place, so a value that was refused is never stored.
    EXPECT_EQ(p.jobs, 4) << c.says;
    EXPECT_EQ(p.only, "all") << c.says;
  }
}

TEST(CommandLineTest, HelpListsTheOptionsButNotTheHiddenOnes) {
  Program p;
  std::optional<int> status = p.Parse({"--help"});
  ASSERT_TRUE(status.has_value());
  EXPECT_EQ(*status, 0);
  const std::string help = p.out.str();
  EXPECT_NE(help.find("test program"), std::string::npos) << help;
  for (const char* shown : {"--verbose", "--name", "-j", "--tolerance", "--only"})
    EXPECT_NE(help.find(shown), std::string::npos) << shown;
  // Hidden affects the help text only; the first test sets --inner as usual.
  EXPECT_EQ(help.find("--inner"), std::string::npos) << help;
}

TEST(CommandLineTest, ACheckBeforeAnyOptionIsRefused) {
  CommandLine cli{"empty"};
  // No option has been declared yet for the check to apply to. This is a mistake in the program
  // and not in its input, so it throws instead of returning a status.
  EXPECT_THROW(cli.Range(1, 2), std::logic_error);
  EXPECT_THROW(cli.Hidden(), std::logic_error);
}
