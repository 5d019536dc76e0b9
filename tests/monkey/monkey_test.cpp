// The monkey in every drill program and in the main menu program: random
// keys and pauses, with checks at every wait that know nothing of the
// program. QUILLON_MONKEY_KEYS sets the keys for each program (a few
// thousand by default; `scripts/suite fuzz` types a million),
// QUILLON_MONKEY_SEED the first seed.
#include "tests/monkey/monkey.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <iostream>

#include "drillkit/drill.h"
#include "modules/drill_modules.h"
#include "tests/quillon/menu_fixture.h"
#include "tests/support/drill_harness.h"

namespace {

using platform::Screen;

long env_number(const char* name, long fallback) {
  const char* text = std::getenv(name);
  return text && *text ? std::strtol(text, nullptr, 10) : fallback;
}

long keys_per_program() { return env_number("QUILLON_MONKEY_KEYS", 20000); }
std::uint32_t first_seed() { return static_cast<std::uint32_t>(env_number("QUILLON_MONKEY_SEED", 1)); }

void report_speed(const std::string& program, long keys, std::chrono::steady_clock::duration took) {
  const double seconds = std::chrono::duration<double>(took).count();
  std::cout << program << ": " << keys << " keys in " << seconds << " s, "
            << static_cast<long>(seconds > 0 ? static_cast<double>(keys) / seconds : 0) << " keys/s\n";
}

// What must hold at every wait of a drill program, whatever it shows.
// Any error reaches the log: on the fakes there should be none.
[[noreturn]] void throw_logged(const platform::FakeErrorLog& log) {
  const auto& first = log.entries.front();
  throw monkey::Stop{"an error was reported: " + first.report + " (" + first.details + ")"};
}

// Returns whether the program waits in a field with room for an answer.
bool check_drill(const testing_support::DrillHarness& h, const Screen& shown) {
  if (!h.fake.error_log.entries.empty()) throw_logged(h.fake.error_log);
  const drillkit::FieldSpec* field = h.drill.open_field();
  if (!field) return false;
  const int row = field->field_row;
  const int open = h.L + field->field_col;  // the opening bracket, or the wait's place
  const int width = field->field_width;
  const platform::Cursor cursor = shown.cursor();
  if (width == 0) {
    if (cursor.visible && (cursor.row != row || cursor.col != open)) throw monkey::Stop{"the cursor left its wait"};
    return false;
  }
  if (open < 1 || open + width + 1 > platform::screen_cols) {
    throw monkey::Stop{"a field of " + std::to_string(width) + " at column " + std::to_string(open) +
                       " does not fit the screen"};
  }
  if (shown.code_at(row, open) != '[' || shown.code_at(row, open + width + 1) != ']') {
    throw monkey::Stop{"the field's brackets are not " + std::to_string(width) + " apart on row " +
                       std::to_string(row)};
  }
  if (cursor.visible && (cursor.row != row || cursor.col <= open || cursor.col > open + width)) {
    throw monkey::Stop{"the cursor is outside its field, at column " + std::to_string(cursor.col)};
  }
  return true;
}

class DrillMonkey : public ::testing::TestWithParam<suite::DrillModule> {};

TEST_P(DrillMonkey, RandomKeysBreakNothing) {
  const suite::DrillModule& entry = GetParam();
  monkey::Monkey m(first_seed(), keys_per_program());
  const auto started = std::chrono::steady_clock::now();
  long in_answer_fields = 0;
  while (!m.done()) {
    // Each visit as the main menu program might start it: any margin, a
    // time limit or none, any topic (and one the program lacks).
    platform::CommonBlock block = testing_support::test_block();
    block.left_margin = static_cast<std::int16_t>(std::array{3, 20, 40}[static_cast<std::size_t>(m.pick(3))]);
    block.time_limit = static_cast<std::int16_t>(std::array{0, 5, 30}[static_cast<std::size_t>(m.pick(3))]);
    block.timer_flag = m.pick(2) ? "Y" : "N";
    block.sound_flag = m.pick(2) ? "Y" : "N";
    block.topic_number = static_cast<std::int16_t>(1 + m.pick(10));
    testing_support::DrillHarness h(entry.make(), block);
    h.random.then_seeded(m.pick(1 << 30));
    m.attach(h.keys(), [&](const Screen& shown) { in_answer_fields += check_drill(h, shown) ? 1 : 0; });
    try {
      h.run(testing_support::DrillHarness::Leftover::allowed);
    } catch (const monkey::Stop& stop) {
      FAIL() << entry.program << ": " << stop.what << " (" << m.where() << ")";
    } catch (const platform::SpinDetected&) {
      FAIL() << entry.program << ": it polled without end between two waits (" << m.where() << ")";
    }
    ASSERT_FALSE(HasFailure()) << entry.program << " (" << m.where() << ")";
  }
  report_speed(std::string(entry.program), m.keys_typed(), std::chrono::steady_clock::now() - started);
  // The keys reach the problems, not only the menus.
  EXPECT_GT(in_answer_fields, m.keys_typed() / 10) << entry.program;
}

INSTANTIATE_TEST_SUITE_P(EveryProgram, DrillMonkey, ::testing::ValuesIn(suite::drill_modules()),
                         [](const auto& param_info) {
                           std::string name(param_info.param.program);
                           for (char& c : name) c = c == '-' ? '_' : c;
                           return name;
                         });

TEST(MainMenuMonkey, RandomKeysBreakNothing) {
  monkey::Monkey m(first_seed(), keys_per_program());
  const auto started = std::chrono::steady_clock::now();
  std::optional<platform::CommonBlock> returned;
  while (!m.done()) {
    quillon::MenuFixture menu;
    m.attach(menu.keys(), [&menu](const Screen&) {
      if (!menu.fake.error_log.entries.empty()) throw_logged(menu.fake.error_log);
    });
    std::optional<quillon::MainMenu::Outcome> outcome;
    try {
      outcome = menu.run({}, returned, quillon::MenuFixture::Leftover::allowed);
    } catch (const monkey::Stop& stop) {
      FAIL() << "quillon: " << stop.what << " (" << m.where() << ")";
    } catch (const platform::SpinDetected&) {
      FAIL() << "quillon: it polled without end between two waits (" << m.where() << ")";
    }
    ASSERT_FALSE(HasFailure()) << "quillon (" << m.where() << ")";
    // A drill program started: it hands the block back, as Esc or F10 would.
    returned.reset();
    if (outcome == quillon::MainMenu::Outcome::started && !menu.fake.handover.starts.empty()) {
      returned = menu.fake.handover.starts.back().block;
      returned->exit_code = static_cast<std::int16_t>(7 + m.pick(2));
    }
  }
  report_speed("quillon", m.keys_typed(), std::chrono::steady_clock::now() - started);
}

}  // namespace
