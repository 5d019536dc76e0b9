/*
 * Turns the arguments into a CommandLine or a one-line error, and makes the help, version and
 * error texts. The parser first gathers the options in a loop, then checks which of them go
 * together, and only then settles on one action, so the order of options on the line does not
 * decide it. A bad value or combination leaves the parser as a Failure, which parse_command_line
 * turns into the error text. The options of single settings come from setting_table(), which
 * apply_overrides walks again to put their values into the settings.
 */
#include "quillon/command_line.h"

#include <cctype>

#include "platform/key_value_text.h"
#include "quillon/results_summary.h"
#include "quillon/setting_table.h"
#include "quillon/text_columns.h"
#include "suite/drill_programs.h"
#include "suite/help_text.h"
#include "suite/option_scanner.h"
#include "suite/option_values.h"

namespace quillon {

using platform::parse_small_number;

namespace {

using Failure = suite::OptionError;

// A value as the user gave it, and a number within limits: as every
// program of the suite reads and shows them.
constexpr auto& in_quotes = suite::quoted_value;
using suite::number_in;

// Just the one letter counts, in either case: "yes", "1" and an empty value are refused under the
// option's own name.
bool flag_in(std::string_view option, std::string_view value) {
  if (value == "Y" || value == "y") return true;
  if (value == "N" || value == "n") return false;
  throw Failure{std::string(option) + " takes Y or N, not " + in_quotes(value)};
}

// Cuts the value at its commas, one number per turn, and then has colors_problem judge the five
// together.
Colors colors_in(std::string_view value) {
  int numbers[5] = {};
  std::string_view rest = value;
  for (int i = 0; i < 5; ++i) {
    const std::size_t comma = rest.find(',');
    const std::string_view part = rest.substr(0, comma);
    const std::optional<int> n = parse_small_number(part);
    // The first four parts must be followed by a comma and the fifth must not. "7,1,14" fails at i
    // = 2, where no comma is left, and "7,1,14,11,12,3" fails at i = 4, where one still follows.
    if (!n || (i < 4) != (comma != std::string_view::npos)) {
      throw Failure{"--colors takes five colour numbers T,B,TI,P,H, not " + in_quotes(value)};
    }
    numbers[i] = *n;
    // Without a comma, npos + 1 would wrap to 0 and keep the same text, hence the separate case.
    rest = comma == std::string_view::npos ? std::string_view{} : rest.substr(comma + 1);
  }
  // The numbers go in by position, so the fields of Colors have to stay in the order T,B,TI,P,H.
  const Colors colors{numbers[0], numbers[1], numbers[2], numbers[3], numbers[4]};
  if (auto problem = colors_problem(colors)) {
    std::string reason = *problem;
    // The reason follows a colon, so it goes on in lower case; tolower is undefined for a negative
    // char, hence the cast.
    reason[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(reason[0])));
    throw Failure{"--colors " + std::string(value) + ": " + reason};
  }
  return colors;
}

// The names --module takes, when they fit one line with the program's name
// before them; else where to find them.
std::string module_names_message() {
  const std::string names = "--module takes " + suite::program_names(", ", " or ");
  // The prefix measured here, 9 characters, is the one command_line_error_text puts before the
  // message; change both together.
  if (std::string_view("quillon: ").size() + names.size() <= suite::line_columns) return names;
  return "--module takes the name of a drill program (see --help)";
}

CommandLine parse_or_throw(const std::vector<std::string_view>& args) {
  // The settings' options come from the table of the settings.
  static const suite::OptionNames names = [] {
    // Built once, at the first call, and used again by later ones. A new fixed option needs its
    // name in one of these lists and a branch in the loop below.
    suite::OptionNames n{{"--help", "--version", "--results", "--csv", "--all", "--summary"},
                         {"--module", "--topic", "--colors", "--since", "--until", "--user", "--from", "--report",
                          "--below", "--set-up-class", "--teachers"},
                         {},
                         in_quotes,
                         {"--user"},
                         {"--from"}};
    for (const SettingSpec& setting : setting_table()) {
      // A setting with an empty option name cannot be given on the command line, so it is left
      // out.
      if (!setting.option.empty()) n.with_value.push_back(setting.option);
    }
    return n;
  }();
  CommandLine line;
  bool help = false;
  bool version = false;
  bool results = false;
  bool report = false;
  // A reference into line, so the choice of results lands in the same place for --results and
  // --report.
  ResultsSelection& select = line.results.select;
  suite::OptionScanner options(args, names);
  while (const std::optional<suite::Option> option = options.next()) {
    const std::string_view name = option->name;
    // The last case takes whatever name is left as --all, so a new option without a value needs
    // its own case before it.
    if (!option->value) {
      (name == "--help"      ? help
       : name == "--version" ? version
       : name == "--results" ? results
       : name == "--csv"     ? line.results.csv
       : name == "--summary" ? line.results.summary
                             : select.all) = true;
      continue;
    }
    const std::string_view value = *option->value;
    if (name == "--module") {
      line.program = suite::find_program(value);
      if (!line.program) {
        throw Failure{module_names_message()};
      }
    } else if (name == "--topic") {
      // The range is not checked yet: it depends on the drill program, and --module may come later
      // on the line.
      line.topic = parse_small_number(value);
      if (!line.topic) throw Failure{"--topic takes a topic number, not " + in_quotes(value)};
    } else if (const SettingSpec* setting = setting_for_option(name)) {
      if (setting->number) {
        // The table's pointer to member says which override to fill, so a new setting in the table
        // needs no branch here.
        line.overrides.*setting->number_override = number_in(name, value, setting->low, setting->high);
      } else {
        line.overrides.*setting->flag_override = flag_in(name, value);
      }
    } else if (name == "--since" || name == "--until") {
      // The call only tests the date; the text itself is what is kept.
      if (!local_date_start(value))
        throw Failure{std::string(name) + " takes a date YYYY-MM-DD, not " + in_quotes(value)};
      (name == "--since" ? select.since : select.until) = std::string(value);
    } else if (name == "--user") {
      if (value.empty()) throw Failure{"--user takes a user's name"};
      select.users.emplace_back(value);
    } else if (name == "--from") {
      if (value.empty()) throw Failure{"--from takes CSV files of results"};
      select.from.emplace_back(value);
    } else if (name == "--report") {
      if (value.empty()) throw Failure{"--report takes the PDF file to write, or - for standard output"};
      line.report.file = std::string(value);
      report = true;
    } else if (name == "--below") {
      line.report.below = number_in(name, value, 1, 100);
    } else if (name == "--set-up-class") {
      // A directory's name is shown whole, however long.
      if (!value.starts_with('/')) {
        throw Failure{"--set-up-class takes an absolute directory, not '" + shown_text(value) + "'"};
      }
      line.class_set_up.directory = std::string(value);
    } else if (name == "--teachers") {
      if (value.empty()) throw Failure{"--teachers takes the teachers' group"};
      line.class_set_up.teachers = std::string(value);
    } else {
      // What is left is --colors, so a new option with a value needs a branch above this one.
      line.overrides.colors = colors_in(value);
    }
  }
  if (line.topic) {
    if (!line.program) throw Failure{"--topic needs --module"};
    const suite::DrillProgram& p = suite::drill_programs[static_cast<std::size_t>(*line.program)];
    // Topics count from 1: with a topic_count of 5, 1 and 5 pass while 0 and 6 are refused.
    if (*line.topic < 1 || *line.topic > p.topic_count) {
      throw Failure{"--topic for " + std::string(p.short_name) + " takes 1 to " + std::to_string(p.topic_count) +
                    ", not " + in_quotes(std::to_string(*line.topic))};
    }
  }
  // Compared as text, which is date order because the year comes first and the widths are fixed:
  // "2024-02-10" sorts before "2024-03-01". Equal dates pass and choose a single day.
  if (select.since && select.until && *select.until < *select.since) {
    throw Failure{"--until " + *select.until + " is before --since " + *select.since};
  }
  if (results && report) throw Failure{"--results and --report go one at a time"};
  if (results || report) {
    // A topic needs no test here, since one without a program was refused above.
    if (line.program || line.overrides != Overrides{}) {
      throw Failure{results ? "--results takes only --csv, --summary and the choice of results"
                            : "--report takes only --below and the choice of results"};
    }
    if (line.results.csv && line.results.summary) throw Failure{"--csv and --summary go one at a time"};
  }
  if (!results) {
    const std::optional<std::string_view> needing = line.results.csv       ? "--csv"
                                                    : line.results.summary ? "--summary"
                                                                           : std::optional<std::string_view>{};
    if (needing) throw Failure{std::string(*needing) + " needs --results"};
    // Comparing with a default selection catches any choice made, without asking for each option.
    if (!report && line.results.select != ResultsSelection{}) {
      const ResultsSelection& s = select;
      // Names just the first option found in this order. With the others ruled out and no users,
      // only --from can have changed the selection.
      throw Failure{std::string(s.all             ? "--all"
                                : s.since         ? "--since"
                                : s.until         ? "--until"
                                : s.users.empty() ? "--from"
                                                  : "--user") +
                    " needs --results or --report"};
    }
  }
  // The value cannot tell: below starts at 60, so --below 60 leaves it as it was.
  if (!report && options.given("--below")) throw Failure{"--below needs --report"};
  // An accepted directory begins with '/', so an empty one means the option was not given.
  const bool set_up = !line.class_set_up.directory.empty();
  if (set_up) {
    if (line.class_set_up.teachers.empty()) throw Failure{"--set-up-class needs --teachers GROUP"};
    if (results || line.program || line.overrides != Overrides{}) throw Failure{"--set-up-class takes only --teachers"};
  } else if (!line.class_set_up.teachers.empty()) {
    throw Failure{"--teachers needs --set-up-class"};
  }
  // The checks above come first, so --help beside a bad combination still ends in the error. The
  // order here is the precedence: --version with --results shows the version. With none of these,
  // the action stays run.
  if (help) {
    line.action = CommandLine::Action::help;
  } else if (version) {
    line.action = CommandLine::Action::version;
  } else if (results) {
    line.action = CommandLine::Action::results;
  } else if (report) {
    line.action = CommandLine::Action::report;
  } else if (set_up) {
    line.action = CommandLine::Action::set_up_class;
  }
  return line;
}

}  // namespace

// Exactly one half of the result is filled: the line, or the message of the Failure. Other
// exceptions pass through to the caller.
ParsedCommandLine parse_command_line(const std::vector<std::string_view>& args) {
  try {
    return {parse_or_throw(args), {}};
  } catch (const Failure& failure) {
    return {std::nullopt, failure.message};
  }
}

// Drill names and setting options are generated; the rest is aligned by hand, with descriptions
// after 23 characters, the number also given to option_help. The default of 60 for --below is
// repeated from ReportOptions, so change both together.
std::string usage_text() {
  return "Usage: quillon [OPTION]...\n"
         "       quillon --results [--csv|--summary] [--all] [CHOICE]...\n"
         "       quillon --report FILE.pdf [--all] [--below PERCENT] [CHOICE]...\n"
         "       quillon --set-up-class DIRECTORY --teachers GROUP\n"
         "The main menu of Quillon Drills: choose a drill program, change the settings.\n"
         "\n" +
         suite::option_help(
             "  --module NAME", 23,
             "start a drill program at once: " + suite::program_names(", ", " or ") + " (or its program name)") +
         "  --topic N            on the title screen of its topic N (default: the topic\n"
         "                       last used in it, else 1)\n"
         "Settings for this run only (the saved settings stay as they are):\n" +
         setting_options_help() +
         "  --colors T,B,TI,P,H  colours of text, background, titles, prompts and\n"
         "                       notices: 0 to 15, the background 0 to 7, none equal\n"
         "                       to the background\n"
         "Results (printed, then the program ends):\n"
         "  --results            the results of the topics played, as a table\n"
         "  --csv                as CSV, with a header line and every field\n"
         "  --summary            as a grid of students against topics (latest scores)\n"
         "  --report FILE.pdf    a report to print: the class grid, the weakest topics,\n"
         "                       a page per student with charts (-: standard output)\n"
         "  --below PERCENT      the report names the students below it (default 60)\n"
         "  --all                every student's, from the class results directory\n"
         "                       named in /etc/quillon/quillon.conf\n"
         "Each CHOICE of results, for --results and --report:\n"
         "  --from FILE.csv...   the results in CSV files (\"Download results\", --csv);\n"
         "                       a result found twice counts once\n"
         "  --since DATE         only those from DATE on (YYYY-MM-DD, local time)\n"
         "  --until DATE         only those up to DATE, that day included\n"
         "  --user NAME          only the user NAME's (again for more users)\n"
         "For the administrator (as root):\n"
         "  --set-up-class DIR   set up (or repair) the class results directory DIR and\n"
         "  --teachers GROUP     /etc/quillon/quillon.conf, for the teachers in GROUP\n"
         "  --help               show this help and end\n"
         "  --version            show the version and end\n"
         "\n"
         "Exit status: 0 when the student leaves the menu, 1 when the terminal cannot be\n"
         "used or the output cannot be written (--results: also when no results can be\n"
         "read; --report: also when it cannot be written), 2 for a bad command line or\n"
         "results (a file that is no results CSV, a user without results, none in the\n"
         "period of a report).\n"
         "See also quillon-worksheet(1) for a topic's problems printed as a worksheet.\n";
}

std::string version_text() { return std::string("quillon ") + QUILLON_VERSION + "\n"; }

std::string command_line_error_text(const std::string& error) {
  return "quillon: " + error + "\nTry 'quillon --help' for more information.\n";
}

// Works on its own copy of the settings and replaces only what was given. Colours are handled
// apart from the table's settings.
Settings apply_overrides(Settings s, const Overrides& o) {
  if (o.colors) s.colors = *o.colors;
  for (const SettingSpec& setting : setting_table()) {
    // The first test asks whether the setting has such an override at all, and must come first
    // because a null pointer to member may not be applied. The second asks whether a value was
    // given, not what it is, so a flag set to N still replaces a saved Y.
    if (setting.number_override && o.*setting.number_override) setting.number(s) = *(o.*setting.number_override);
    if (setting.flag_override && o.*setting.flag_override) s.*setting.flag = *(o.*setting.flag_override);
  }
  return s;
}

}  // namespace quillon
