/*
 * Checks the command line parser with two tables, one of argument lists with the complete result
 * each must give and one of lists that must be refused with an exact message. Both go through
 * parse_command_line, whose result holds either a line or an error. The last test checks the next
 * step, where the overrides parsed from options are laid over saved settings.
 */
#include "quillon/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quillon {
namespace {

// The views point into the strings of `args`, which must outlive them; the tables below do, as
// they live until their test ends.
std::vector<std::string_view> words(const std::vector<std::string>& args) {
  return std::vector<std::string_view>(args.begin(), args.end());
}

struct GoodCase {
  std::vector<std::string> args;
  CommandLine expected;
};

// Starts from a default CommandLine, so a case states only what its options change, and the
// comparison also catches an option that touches anything else. The parameter is a plain function
// pointer, which a lambda converts to only when it captures nothing.
CommandLine with(void (*change)(CommandLine&)) {
  CommandLine line;
  change(line);
  return line;
}

// The empty list must give the default line. Limits are tried at both ends, 0 and 999 for the time
// limit and 3 and 40 for the margin; the values just outside them are in the table of refusals.
TEST(CommandLine, AcceptsEveryOptionInBothForms) {
  const GoodCase cases[] = {
      {{}, CommandLine{}},
      {{"--help"}, with([](CommandLine& l) { l.action = CommandLine::Action::help; })},
      {{"--version"}, with([](CommandLine& l) { l.action = CommandLine::Action::version; })},
      {{"--module", "intro", "--topic", "7"}, with([](CommandLine& l) {
         // Programs count from 0 while topics keep the number typed: intro is program 0, and its
         // topic 7 stays 7.
         l.program = 0;
         l.topic = 7;
       })},
      {{"--topic=2", "--module=geometry-drills"}, with([](CommandLine& l) {
         // The topic comes before the module here. Its range depends on the module, so it can be
         // judged only when both have been read.
         l.program = 5;
         l.topic = 2;
       })},
      {{"--module", "Trig"}, with([](CommandLine& l) { l.program = 4; })},
      {{"--module", "polynomial", "--topic", "3"}, with([](CommandLine& l) {
         // A module goes by its short name as well as by the full one, like geometry-drills above,
         // and "Trig" shows that capitals do not matter.
         l.program = 1;
         l.topic = 3;
       })},
      {{"--time-limit", "0"}, with([](CommandLine& l) { l.overrides.time_limit = 0; })},
      {{"--time-limit=999"}, with([](CommandLine& l) { l.overrides.time_limit = 999; })},
      {{"--sound", "N", "--timer", "y"}, with([](CommandLine& l) {
         // Y and N are taken in either case, and "N" must give a set value of false, which is not
         // the same as an override left unset.
         l.overrides.sound = false;
         l.overrides.timer = true;
       })},
      {{"--margin", "3"}, with([](CommandLine& l) { l.overrides.left_margin = 3; })},
      {{"--margin", "40"}, with([](CommandLine& l) { l.overrides.left_margin = 40; })},
      {{"--cursor-scale", "2"}, with([](CommandLine& l) { l.overrides.cursor_scale = 2; })},
      {{"--colors", "0,7,1,4,4"}, with([](CommandLine& l) {
         // 7 is the highest background allowed. The last two colours are both 4, which is
         // accepted: colours have to differ from the background, not from each other.
         l.overrides.colors = Colors{0, 7, 1, 4, 4};
       })},
      {{"--results"}, with([](CommandLine& l) { l.action = CommandLine::Action::results; })},
      {{"--csv", "--since", "2026-02-28", "--results", "--all"}, with([](CommandLine& l) {
         // --results comes after two options that depend on it, so what an option needs can be
         // checked only at the end of the list.
         l.action = CommandLine::Action::results;
         l.results = ResultsOptions{true, false, {.all = true, .since = "2026-02-28"}};
       })},
      {{"--results", "--summary", "--from", "a.csv", "b.csv", "--user", "ana", "--user=ben", "--until", "2026-03-01"},
       with([](CommandLine& l) {
         l.action = CommandLine::Action::results;
         l.results.summary = true;
         // --from takes the words after it up to the next option, so one --from gives two files.
         // --user takes one name at a time and may be repeated, unlike --margin, which is refused
         // when given twice.
         l.results.select.from = {"a.csv", "b.csv"};
         l.results.select.users = {"ana", "ben"};
         l.results.select.until = "2026-03-01";
       })},
      {{"--report", "class.pdf", "--all", "--below", "75", "--since", "2026-01-05"}, with([](CommandLine& l) {
         l.action = CommandLine::Action::report;
         // A report uses the same selection as --results, so --all and --since land in
         // results.select although the action is report.
         l.report = ReportOptions{"class.pdf", 75};
         l.results.select.all = true;
         l.results.select.since = "2026-01-05";
       })},
      {{"--set-up-class", "/var/lib/quillon/class", "--teachers=staff"}, with([](CommandLine& l) {
         l.action = CommandLine::Action::set_up_class;
         l.class_set_up = ClassSetUpOptions{"/var/lib/quillon/class", "staff"};
       })},
  };
  for (const GoodCase& c : cases) {
    const ParsedCommandLine parsed = parse_command_line(words(c.args));
    // Stops the test on a refusal, because the next line dereferences the parsed line; a wrong
    // value there only marks the case, and the loop goes on.
    ASSERT_TRUE(parsed.line) << testing::PrintToString(c.args) << ": " << parsed.error;
    EXPECT_EQ(*parsed.line, c.expected) << testing::PrintToString(c.args);
  }
}

// The message is compared whole, so a change to any wording or limit in the parser has to be made
// here too.
struct BadCase {
  std::vector<std::string> args;
  std::string error;
};

// Several cases fix which complaint wins when more than one could be made. --version does not hide
// an unknown option after it, and --csv beside --report is told that it needs --results, not that
// --report takes only certain options. Numbers are plain digits, so '+5' is refused although 5 is
// in range, and dates must exist in the calendar: 2026-02-30 has the right form and still fails.
TEST(CommandLine, RefusesBadOptionsAndValuesWithAClearMessage) {
  const BadCase cases[] = {
      {{"intro"}, "unexpected argument 'intro'"},
      {{"-h"}, "unexpected argument '-h'"},
      {{"--colour", "1"}, "unknown option '--colour'"},
      {{"--margin"}, "--margin needs a value"},
      {{"--margin", "2"}, "--margin takes 3 to 40, not '2'"},
      {{"--margin", "41"}, "--margin takes 3 to 40, not '41'"},
      {{"--margin", "-5"}, "--margin takes 3 to 40, not '-5'"},
      {{"--margin", "+5"}, "--margin takes 3 to 40, not '+5'"},
      {{"--margin", "20", "--margin=30"}, "--margin is given twice"},
      {{"--time-limit", "1000"}, "--time-limit takes 0 to 999, not '1000'"},
      {{"--time-limit", ""}, "--time-limit takes 0 to 999, not ''"},
      {{"--cursor-scale", "0"}, "--cursor-scale takes 1 to 2, not '0'"},
      {{"--sound", "yes"}, "--sound takes Y or N, not 'yes'"},
      {{"--timer", ""}, "--timer takes Y or N, not ''"},
      {{"--module", "calculus"}, "--module takes intro, polynomial, linear, fraction, trig or geometry"},
      {{"--module", "../bin/sh"}, "--module takes intro, polynomial, linear, fraction, trig or geometry"},
      {{"--topic", "1"}, "--topic needs --module"},
      {{"--module", "intro", "--topic", "8"}, "--topic for intro takes 1 to 7, not '8'"},
      {{"--module", "fraction", "--topic", "0"}, "--topic for fraction takes 1 to 2, not '0'"},
      {{"--module", "trig", "--topic", "x"}, "--topic takes a topic number, not 'x'"},
      {{"--colors", "15,1,14,11"}, "--colors takes five colour numbers T,B,TI,P,H, not '15,1,14,11'"},
      {{"--colors", "15,1,14,11,12,3"}, "--colors takes five colour numbers T,B,TI,P,H, not '15,1,14,11,12,3'"},
      {{"--colors", "15,,14,11,12"}, "--colors takes five colour numbers T,B,TI,P,H, not '15,,14,11,12'"},
      {{"--colors", "16,1,14,11,12"}, "--colors 16,1,14,11,12: colours run from 0 to 15"},
      {{"--colors", "15,8,14,11,12"}, "--colors 15,8,14,11,12: backgrounds run from 0 to 7"},
      {{"--colors", "1,1,14,11,12"}, "--colors 1,1,14,11,12: text and background are the same"},
      {{"--colors", "15,1,14,1,12"}, "--colors 15,1,14,1,12: a colour is the same as background"},
      {{"--help=1"}, "--help takes no value"},
      {{"--version", "--bogus"}, "unknown option '--bogus'"},
      {{"--results", "--since", "2026-02-30"}, "--since takes a date YYYY-MM-DD, not '2026-02-30'"},
      {{"--results", "--since", "22.12.2026"}, "--since takes a date YYYY-MM-DD, not '22.12.2026'"},
      {{"--results", "--since"}, "--since needs a value"},
      {{"--results", "--module", "trig"}, "--results takes only --csv, --summary and the choice of results"},
      {{"--results", "--margin", "10"}, "--results takes only --csv, --summary and the choice of results"},
      {{"--csv"}, "--csv needs --results"},
      {{"--summary", "--all"}, "--summary needs --results"},
      {{"--module", "trig", "--all"}, "--all needs --results or --report"},
      {{"--user", "ana"}, "--user needs --results or --report"},
      {{"--from", "a.csv"}, "--from needs --results or --report"},
      {{"--results", "--csv", "--summary"}, "--csv and --summary go one at a time"},
      {{"--results", "--report", "r.pdf"}, "--results and --report go one at a time"},
      {{"--report", "r.pdf", "--csv"}, "--csv needs --results"},
      {{"--report", "r.pdf", "--margin", "5"}, "--report takes only --below and the choice of results"},
      {{"--report", ""}, "--report takes the PDF file to write, or - for standard output"},
      {{"--report", "r.pdf", "--below", "0"}, "--below takes 1 to 100, not '0'"},
      {{"--results", "--below", "50"}, "--below needs --report"},
      {{"--results", "--since", "2026-03-01", "--until", "2026-02-28"},
       "--until 2026-02-28 is before --since 2026-03-01"},
      {{"--results", "--until", "2026-13-01"}, "--until takes a date YYYY-MM-DD, not '2026-13-01'"},
      {{"--results", "--from", "a.csv", "--since", "2026-01-01", "b.csv"}, "unexpected argument 'b.csv'"},
      {{"--results=yes"}, "--results takes no value"},
      {{"--set-up-class", "class", "--teachers", "staff"}, "--set-up-class takes an absolute directory, not 'class'"},
      {{"--set-up-class", "srv/school/classes/2027/mathematics", "--teachers", "staff"},
       "--set-up-class takes an absolute directory, not 'srv/school/classes/2027/mathematics'"},
      {{"--set-up-class", "/srv/class"}, "--set-up-class needs --teachers GROUP"},
      {{"--set-up-class", "/srv/class", "--teachers", ""}, "--teachers takes the teachers' group"},
      {{"--set-up-class", "/srv/class", "--teachers", "staff", "--results"}, "--set-up-class takes only --teachers"},
      {{"--set-up-class", "/srv/class", "--teachers", "staff", "--margin", "5"},
       "--set-up-class takes only --teachers"},
      {{"--teachers", "staff"}, "--teachers needs --set-up-class"},
  };
  for (const BadCase& c : cases) {
    const ParsedCommandLine parsed = parse_command_line(words(c.args));
    // Nothing is dereferenced here, so both checks only record a failure and the remaining cases
    // still run.
    EXPECT_FALSE(parsed.line) << testing::PrintToString(c.args);
    EXPECT_EQ(parsed.error, c.error) << testing::PrintToString(c.args);
  }
}

TEST(CommandLine, OverridesReplaceOnlyTheSettingsGiven) {
  Settings saved;
  // Set in the saved settings and absent from the overrides: 20 must come through unchanged.
  saved.time_limit = 20;
  Overrides o;
  o.left_margin = 5;
  // False is a value given, not a missing one, and must replace the saved setting.
  o.sound = false;
  Settings expected = saved;
  expected.left_margin = 5;
  expected.sound = false;
  EXPECT_EQ(apply_overrides(saved, o), expected);
}

}  // namespace
}  // namespace quillon
