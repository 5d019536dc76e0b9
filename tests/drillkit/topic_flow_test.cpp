// The topic flow's state: the report waiting for the topic menu, and when
// failed returns to the main menu program end the program.
#include "drillkit/topic_flow.h"

#include <gtest/gtest.h>

namespace {

using drillkit::NextScreen;
using drillkit::TopicFlow;

TEST(TopicFlow, StartsAtTheTitleScreenAndGoesWhereItIsSent) {
  TopicFlow flow;
  EXPECT_EQ(flow.next(), NextScreen::title_screen);
  flow.go_to(NextScreen::main_menu);
  EXPECT_EQ(flow.next(), NextScreen::main_menu);
}

TEST(TopicFlow, AReportIsShownOnce) {
  TopicFlow flow;
  EXPECT_FALSE(flow.take_report());
  EXPECT_FALSE(flow.error_ends_program("Disk error"));
  EXPECT_EQ(flow.take_report(), "Disk error");
  EXPECT_FALSE(flow.take_report());
}

TEST(TopicFlow, OnlyASecondFailedReturnInARowEndsTheProgram) {
  const struct {
    const char* name;
    const char* steps;  // r: a return begins; e: an error comes
    bool ends;          // at the last error
  } cases[] = {
      {"one failed return", "re", false},
      {"two in a row", "rere", true},
      {"another error between them", "reere", false},
      {"errors without returns", "eee", false},
      {"a failed return after two errors", "eere", false},
  };
  for (const auto& c : cases) {
    TopicFlow flow;
    bool ended = false;
    for (const char* s = c.steps; *s; ++s) {
      if (*s == 'r') flow.return_begins();
      if (*s == 'e') ended = flow.error_ends_program("quillon file not found");
    }
    EXPECT_EQ(ended, c.ends) << c.name;
  }
}

}  // namespace
