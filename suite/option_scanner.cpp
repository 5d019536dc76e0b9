/*
 * Walks the arguments once from left to right, each call taking one, or two when the value stands
 * apart. Names already seen and the list still open carry over between calls.
 */
#include "suite/option_scanner.h"

#include <algorithm>

namespace suite {

namespace {

bool listed(const std::vector<std::string_view>& names, std::string_view name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

std::optional<Option> OptionScanner::next() {
  if (at_ >= args_.size()) return std::nullopt;
  const std::string_view arg = args_[at_++];
  // List values return here, before the check for repeats; the first argument with a leading dash
  // closes the list.
  if (list_ && !arg.starts_with('-')) return Option{*list_, arg};
  list_.reset();
  std::string_view name = arg;
  std::optional<std::string_view> inline_value;
  if (arg.size() > 2 && arg.substr(0, 2) == "--") {
    // Only the first equals sign splits: "--a=b=c" gives "b=c", and "--a=" gives an empty value,
    // not a missing one.
    if (const std::size_t equals = arg.find('='); equals != std::string_view::npos) {
      name = arg.substr(0, equals);
      inline_value = arg.substr(equals + 1);
    }
  } else if (arg.size() < 2 || arg[0] != '-' || arg[1] == '-' ||
             !(listed(names_.flags, arg) || listed(names_.with_value, arg))) {
    throw OptionError{"unexpected argument " + names_.quoted(arg)};
  }
  // Resolved before the name is recorded, so "-o" followed by its second name "--output" counts as
  // given twice.
  for (const auto& [second, first] : names_.aliases) {
    if (name == second) name = first;
  }
  const bool list = listed(names_.lists, name);
  if (!seen_.insert(std::string(name)).second && !list && !listed(names_.repeatable, name)) {
    throw OptionError{std::string(name) + " is given twice"};
  }
  if (listed(names_.flags, name)) {
    if (inline_value) throw OptionError{std::string(name) + " takes no value"};
    return Option{name, std::nullopt};
  }
  if (!listed(names_.with_value, name)) throw OptionError{"unknown option " + names_.quoted(name)};
  if (list) list_ = name;
  if (inline_value) return Option{name, inline_value};
  // Taken whatever it looks like, even with a leading dash.
  if (at_ < args_.size()) return Option{name, args_[at_++]};
  throw OptionError{std::string(name) + " needs a value"};
}

}  // namespace suite
