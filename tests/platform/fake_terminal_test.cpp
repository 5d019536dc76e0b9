#include "platform/fake/fake_terminal.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace platform
