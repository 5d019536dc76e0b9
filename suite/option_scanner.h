// The command line of the suite's programs, read one way: each option as
// "--name value" or "--name=value" (an option of one dash, like "-o", only as
// a whole argument followed by its value), each at most once unless named
// as repeatable; an option that takes a list ("--from a.csv b.csv") also
// takes the arguments after its value that are no options. The program
// takes the options one at a time, so that what it finds wrong with a value
// is told before anything later on the line.
#pragma once

#include <cstddef>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace suite {

// A bad command line: one line saying what is wrong.
struct OptionError {
  std::string message;
};

struct OptionNames {
  std::vector<std::string_view> flags;       // options without a value: "--help"
  std::vector<std::string_view> with_value;  // options with one: "--module"
  // Second names, read as the first: {"--output", "-o"}.
  std::vector<std::pair<std::string_view, std::string_view>> aliases;
  // A text as the user gave it, as the program's messages show it.
  std::string (*quoted)(std::string_view text);
  // Options that may be given more than once: "--user".
  std::vector<std::string_view> repeatable = {};
  // Options whose value may be followed by more values, each an argument
  // that does not begin with "-": "--from a.csv b.csv". Each value comes
  // as an option of its own; the option is repeatable too.
  std::vector<std::string_view> lists = {};
};

struct Option {
  std::string_view name;                  // as OptionNames names it
  std::optional<std::string_view> value;  // none for a flag
};

class OptionScanner {
 public:
  // `args` and `names` outlive the scanner.
  OptionScanner(const std::vector<std::string_view>& args, const OptionNames& names) : args_(args), names_(names) {}

  // The next option, or none after the last; throws OptionError for an
  // argument that is no option, an unknown option, one given twice, a flag
  // given a value and a missing value.
  std::optional<Option> next();

  // Whether the option `name` has been given so far.
  bool given(std::string_view name) const { return seen_.count(name) > 0; }

 private:
  const std::vector<std::string_view>& args_;
  const OptionNames& names_;
  std::size_t at_ = 0;
  std::set<std::string, std::less<>> seen_;
  std::optional<std::string_view> list_;  // the list option whose values may go on
};

}  // namespace suite
