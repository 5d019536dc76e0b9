// The worksheet program's command line read into a request: the names of
// the programs, both forms of an option, the defaults, help and version.
// (Its refusals are checked on the program itself, in bad_input_test.)
#include "worksheet/command_line.h"

#include <gtest/gtest.h>

namespace {

using worksheet::parse_request;
using worksheet::Request;

TEST(WorksheetCommandLine, ReadsATeachersRequest) {
  const worksheet::ParsedRequest parsed =
      parse_request({"--module", "fraction", "--topic", "2", "--problems", "12", "-o", "ratios.pdf"});
  ASSERT_TRUE(parsed.request) << parsed.error;
  Request expected;
  expected.program = "fraction-drills";
  expected.subject = "Fractions, Ratios and Proportions";
  expected.topic = 2;
  expected.problems = 12;
  expected.output = "ratios.pdf";
  EXPECT_EQ(*parsed.request, expected);

  const worksheet::ParsedRequest full =
      parse_request({"--module=TRIG-DRILLS", "--topic=1", "--seed=2147483647", "--title=Quiz", "--key-only",
                     "--paper=letter", "--output=quiz.pdf"});
  ASSERT_TRUE(full.request) << full.error;
  EXPECT_EQ(full.request->program, "trig-drills");
  EXPECT_EQ(full.request->problems, worksheet::default_problems);
  EXPECT_EQ(full.request->seed, 2147483647);
  EXPECT_EQ(full.request->title, "Quiz");
  EXPECT_EQ(full.request->key, worksheet::KeyPages::only_key);
  EXPECT_EQ(full.request->paper, worksheet::Paper::letter);
  EXPECT_EQ(full.request->output, "quiz.pdf");
}

TEST(WorksheetCommandLine, HelpAndVersionNeedNothingElse) {
  EXPECT_EQ(parse_request({"--help"}).request->action, Request::Action::help);
  EXPECT_EQ(parse_request({"--version"}).request->action, Request::Action::version);
  EXPECT_NE(worksheet::usage_text().find("quillon-worksheet --module fraction --topic 2 --problems 12 -o ratios.pdf"),
            std::string::npos);
}

}  // namespace
