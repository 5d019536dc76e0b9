/*
 * Checks the text form of MenuState in both directions, and that a topic outside a program's range
 * is refused both when remembered and when read from a file.
 */
#include "quillon/menu_state.h"

#include <gtest/gtest.h>

namespace quillon {
namespace {

TEST(MenuState, TopicsAndTheStartedProgramReadBack) {
  MenuState state;
  state.started = 4;
  state.remember_topic(0, 7);
  state.remember_topic(5, 2);
  EXPECT_EQ(parse_menu_state(format_menu_state(state)), state);
  EXPECT_EQ(parse_menu_state(format_menu_state(MenuState{})), MenuState{});
}

TEST(MenuState, TopicOneUntilAnotherIsRemembered) {
  MenuState state;
  EXPECT_EQ(state.topic_for(2), 1);
  state.remember_topic(2, 4);
  EXPECT_EQ(state.topic_for(2), 4);
  state.remember_topic(2, 5);  // linear-drills has 4 topics
  state.remember_topic(2, 0);
  state.remember_topic(2, -1);
  // Each refused topic leaves the 4 in place; it does not reset the program to topic 1.
  EXPECT_EQ(state.topic_for(2), 4);
}

TEST(MenuState, UnusableLinesAreLeftOut) {
  const MenuState state = parse_menu_state(
      "version=1\nstarted=/bin/sh\nintro-drills=8\ntrig-drills=2\nlinear=3\nfraction-drills=x\ngeometry-drills=4\n");
  EXPECT_FALSE(state.started);
  EXPECT_EQ(state.topic_for(0), 1);  // 8 is past the last topic
  EXPECT_EQ(state.topic_for(4), 2);
  EXPECT_EQ(state.topic_for(2), 1);  // only the program's own name counts
  EXPECT_EQ(state.topic_for(3), 1);
  EXPECT_EQ(state.topic_for(5), 4);
  // The version decides for the whole text: under version=2 even the trig-drills line that was
  // accepted above is dropped.
  EXPECT_EQ(parse_menu_state("version=2\ntrig-drills=2\n"), MenuState{});
  EXPECT_EQ(parse_menu_state("nonsense"), MenuState{});
}

}  // namespace
}  // namespace quillon
