// The command-line option scanner the main menu and the worksheet program
// share: the forms of an option, the names of one dash and second names, and
// what is refused, each option taken before the next is looked at.
#include "suite/option_scanner.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

using suite::OptionNames;
using suite::OptionScanner;

std::string in_brackets(std::string_view text) { return "<" + std::string(text) + ">"; }

const OptionNames names{{"--help", "--all"}, {"--module", "-o"}, {{"--output", "-o"}}, in_brackets};

// The options read, as "name" or "name=value", or the error where it stopped.
std::vector<std::string> scan(const std::vector<std::string_view>& args) {
  std::vector<std::string> read;
  try {
    OptionScanner options(args, names);
    while (const auto option = options.next()) {
      read.push_back(std::string(option->name) + (option->value ? "=" + std::string(*option->value) : ""));
    }
  } catch (const suite::OptionError& error) {
    read.push_back("error: " + error.message);
  }
  return read;
}

TEST(OptionScanner, ReadsBothFormsOneDashNamesAndSecondNames) {
  using Read = std::vector<std::string>;
  EXPECT_EQ(scan({}), Read{});
  EXPECT_EQ(scan({"--module", "fraction", "--help", "--output=a.pdf"}),
            (Read{"--module=fraction", "--help", "-o=a.pdf"}));
  // A value is the next argument whatever it looks like; "=" keeps the rest.
  EXPECT_EQ(scan({"--module", "--all", "-o", "-"}), (Read{"--module=--all", "-o=-"}));
  EXPECT_EQ(scan({"--module=a=b", "--all"}), (Read{"--module=a=b", "--all"}));
  EXPECT_EQ(scan({"--module="}), (Read{"--module="}));
}

TEST(OptionScanner, RefusesWhatIsNoOptionOfTheProgram) {
  const struct {
    std::vector<std::string_view> args;
    std::string error;
  } cases[] = {
      {{"fraction"}, "unexpected argument <fraction>"},
      {{"--"}, "unexpected argument <-->"},
      {{"-"}, "unexpected argument <->"},
      {{"-h"}, "unexpected argument <-h>"},
      {{"-o=a.pdf"}, "unexpected argument <-o=a.pdf>"},
      {{"--=x"}, "unknown option <-->"},
      {{"--colour", "1"}, "unknown option <--colour>"},
      {{"--help=yes"}, "--help takes no value"},
      {{"--all", "--module"}, "--module needs a value"},
      {{"--all", "--all"}, "--all is given twice"},
      {{"-o", "a.pdf", "--output=b.pdf"}, "-o is given twice"},
  };
  for (const auto& c : cases) {
    const std::vector<std::string> read = scan(c.args);
    ASSERT_FALSE(read.empty());
    EXPECT_EQ(read.back(), "error: " + c.error) << c.args.front();
  }
}

TEST(OptionScanner, RepeatableOptionsAndListsOfValues) {
  const OptionNames more{{"--all"}, {"--user", "--from", "--since"}, {}, in_brackets, {"--user"}, {"--from"}};
  const auto scan_more = [&](const std::vector<std::string_view>& args) {
    std::vector<std::string> read;
    try {
      OptionScanner options(args, more);
      while (const auto option = options.next()) {
        read.push_back(std::string(option->name) + (option->value ? "=" + std::string(*option->value) : ""));
      }
    } catch (const suite::OptionError& error) {
      read.push_back("error: " + error.message);
    }
    return read;
  };
  using Read = std::vector<std::string>;
  EXPECT_EQ(scan_more({"--user", "ana", "--user=ben"}), (Read{"--user=ana", "--user=ben"}));
  // A list goes on to the next option; its first value may look like one.
  EXPECT_EQ(scan_more({"--from", "a.csv", "b.csv", "--all", "--from=c.csv", "d.csv"}),
            (Read{"--from=a.csv", "--from=b.csv", "--all", "--from=c.csv", "--from=d.csv"}));
  EXPECT_EQ(scan_more({"--from", "-x.csv", "b.csv"}), (Read{"--from=-x.csv", "--from=b.csv"}));
  // After another option's value a bare argument is no option again.
  EXPECT_EQ(scan_more({"--from", "a.csv", "--since", "2026-01-01", "b.csv"}),
            (Read{"--from=a.csv", "--since=2026-01-01", "error: unexpected argument <b.csv>"}));
  EXPECT_EQ(scan_more({"--since", "a", "--since", "b"}), (Read{"--since=a", "error: --since is given twice"}));
  EXPECT_EQ(scan_more({"a.csv"}), (Read{"error: unexpected argument <a.csv>"}));
}

TEST(OptionScanner, TakesEachOptionBeforeLookingAtTheNext) {
  // The program refuses a value before a later mistake is found.
  const std::vector<std::string_view> args{"--module", "bad", "--module", "x"};
  OptionScanner options(args, names);
  const auto first = options.next();
  ASSERT_TRUE(first);
  EXPECT_EQ(first->value, "bad");
  EXPECT_TRUE(options.given("--module"));
  EXPECT_FALSE(options.given("--all"));
  EXPECT_THROW(options.next(), suite::OptionError);
}

}  // namespace
