#include "platform/fake/fake_terminal.h"

#include <gtest/gtest.h>

#include "platform/speaker.h"

namespace platform {
namespace {

using std::chrono::milliseconds;

TEST(FakeTerminal, KeysArriveWhenTheProgramWaitsAndPausesRunTheClock) {
  FakeClock clock;
  clock.set(23, 59, 59);
  FakeTerminal t(clock);
  t.type("a").pause_seconds(3).enter();

  EXPECT_EQ(t.poll_key(), std::nullopt) << "nothing is typed before the program waits";
  EXPECT_EQ(t.wait_key(std::nullopt), Key::character('a'));
  // A wait with a timeout shorter than the pause returns empty-handed at the timeout.
  EXPECT_EQ(t.wait_key(milliseconds(1000)), std::nullopt);
  EXPECT_EQ(clock.seconds_since_midnight(), 0) << "midnight passed";
  EXPECT_EQ(t.wait_key(std::nullopt), Key::enter());
  EXPECT_EQ(clock.seconds_since_midnight(), 2);
  EXPECT_THROW(t.wait_key(std::nullopt), ScriptEnd);
}

TEST(FakeTerminal, KeysTypedAheadCanBeDiscardedAndChecksSeeTheShownScreen) {
  FakeClock clock;
  FakeTerminal t(clock);
  std::string seen;
  t.type_ahead({Key::character('1'), Key::character('2')}).check([&](const Screen& s) {
    seen = s.row_text(1).substr(0, 2);
  });

  EXPECT_EQ(t.wait_key(std::nullopt), Key::character('1'));
  t.discard_typeahead();
  EXPECT_EQ(t.poll_key(), std::nullopt);
  Screen s;
  s.print("ok");
  t.present(s);
  EXPECT_THROW(t.wait_key(std::nullopt), ScriptEnd);
  EXPECT_EQ(seen, "ok");
}

TEST(FakeTerminal, ASleepDropsTheKeysTypedAfterItsPausesAndKeepsTheRest) {
  FakeClock clock;
  clock.set(12, 0, 0);
  FakeTerminal t(clock);
  // Typed during a sleep of 1.3 s: the key 50 ms in and the one after it.
  t.pause(milliseconds(50)).type("ab").pause(milliseconds(2000)).type("c");
  t.drop_keys_for(milliseconds(1300));
  EXPECT_EQ(clock.until_next_second(), milliseconds(700)) << "the sleep took its whole time";
  EXPECT_EQ(t.wait_key(std::nullopt), Key::character('c')) << "a and b were dropped";
  EXPECT_EQ(clock.until_next_second(), milliseconds(950)) << "the pause went on 0.75 s after it";

  // A key the script has next, with no pause before it, comes at the next wait.
  FakeTerminal next(clock);
  next.type("d");
  next.drop_keys_for(milliseconds(300));
  EXPECT_EQ(next.wait_key(std::nullopt), Key::character('d'));
}

TEST(ToneTimes, AreKnownFromTheirTicks) {
  EXPECT_EQ(play_time({{50, 24}}), milliseconds(1319)) << "24 ticks of 1/18.2 s";
  EXPECT_EQ(play_time({{200, 3}, {300, 3}}), milliseconds(330));
  EXPECT_EQ(play_time({}), milliseconds(0));
}

}  // namespace
}  // namespace platform
