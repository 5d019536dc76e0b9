// The worksheet program's command line. It is read whole before anything is
// made; a bad option ends the program with one line on stderr.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "worksheet/sheet_layout.h"

namespace worksheet {

inline constexpr int default_problems = 20;
inline constexpr int max_problems = 200;
inline constexpr int max_title_length = 80;
inline constexpr int max_versions = 26;
// The widest line the program prints, help and messages alike.
inline constexpr int max_line_columns = 79;

struct Request {
  enum class Action { make, help, version };
  Action action = Action::make;
  std::string program;  // the drill program: "fraction-drills"
  std::string subject;  // its subject: "Fractions, Ratios and Proportions"
  int topic = 0;
  int problems = default_problems;
  int versions = 1;
  std::optional<int> seed;
  std::string title;
  KeyPages key = KeyPages::with_problems;
  std::optional<Paper> paper;  // none: the locale's
  std::string output;
  friend bool operator==(const Request&, const Request&) = default;
};

struct ParsedRequest {
  std::optional<Request> request;
  std::string error;  // one line, when request is nullopt
};

// The arguments after the program name.
ParsedRequest parse_request(const std::vector<std::string_view>& args);

// The --help text.
std::string usage_text();

// A message on stderr: "quillon-worksheet: " and `message`, every control
// character shown as '?', broken at blanks into lines of at most
// max_line_columns, the lines after the first indented; a word too long
// for a line of its own (a long file name) goes on over the lines it
// needs, so that all of it is shown. Each line ends in a line end.
std::string message_text(std::string_view message);

}  // namespace worksheet
