// The key reader's filter: which keys reach the field editor under which
// settings, and which are refused with the beep.
#include <gtest/gtest.h>

#include "tests/drillkit/toy_module.h"
#include "tests/support/drill_harness.h"

namespace testing_support {
namespace {

using platform::Key;
namespace scan = platform::scan;

struct Settings {
  const char* name;
  drillkit::AllowedSets sets;
  int key_set, key_low, key_high, fkey_count, cursor_visible;
  bool enter_allowed, esc_allowed, single_key_mode;
};

const drillkit::AllowedSets geometry_sets = {"1234567890", "", "1234567890."};
const drillkit::AllowedSets linear_sets = {"1234567890-+", "", "1234567890.+-"};

// A choice among four: set 2, quick keys 1 to 4.
const Settings choice{"choice", geometry_sets, 2, '1', '4', 0, 1, true, true, false};
const Settings geometry_digits{"geometry set 3", geometry_sets, 3, 50, 49, 0, 1, true, true, false};
const Settings linear_digits{"linear set 3", linear_sets, 3, 50, 49, 0, 1, true, true, false};
const Settings final_score{"final score", geometry_sets, 2, 50, 49, 10, 0, true, false, true};
const Settings four_fkeys{"F1-F4", geometry_sets, 2, 50, 49, 4, 0, true, true, false};
const Settings no_enter{"no Enter", geometry_sets, 2, 50, 49, 0, 1, false, true, false};

struct Case {
  const Settings* settings;
  Key key;
  bool accepted;
  bool quick_hit = false;
  int fkey_pressed = 0;
};

TEST(KeyReader, FiltersKeysBySettings) {
  const Case cases[] = {
      {&choice, Key::character('1'), true, true},
      {&choice, Key::character('4'), true, true},
      {&choice, Key::character('5'), false},
      {&choice, Key::character('0'), false},
      {&choice, Key::backspace(), true},
      {&choice, Key::enter(), true},
      {&choice, Key::escape(), true},
      {&choice, Key::extended(scan::left), true},
      {&choice, Key::extended(scan::right), true},
      {&choice, Key::extended(scan::del), true},
      {&choice, Key::extended(scan::ins), true},
      {&choice, Key::extended(scan::home), false},
      {&choice, Key::extended(scan::up), false},
      {&choice, Key::extended(scan::page_down), false},
      {&choice, Key::extended(scan::shift_tab), false},
      {&choice, Key::character('a'), false},  // read as A; no set holds a letter
      {&choice, Key::function(1), false},
      {&choice, Key::character(26), false},  // Ctrl+Z
      {&geometry_digits, Key::character('7'), true},
      {&geometry_digits, Key::character('.'), true},
      {&geometry_digits, Key::character('-'), false},
      {&geometry_digits, Key::character('+'), false},
      {&linear_digits, Key::character('-'), true},
      {&linear_digits, Key::character('+'), true},
      {&final_score, Key::function(10), true, false, 10},
      {&final_score, Key::function(1), true, false, 1},
      {&final_score, Key::escape(), false},
      {&final_score, Key::enter(), true, true},         // Enter as a single key
      {&final_score, Key::extended(scan::del), false},  // the cursor is hidden
      {&final_score, Key::extended(scan::ins), false},
      {&final_score, Key::extended(scan::left), true},
      {&four_fkeys, Key::function(4), true, false, 4},
      {&four_fkeys, Key::function(5), false},
      {&no_enter, Key::enter(), false},
  };
  for (const Case& c : cases) {
    ToyModule toy;
    DrillHarness h(std::move(toy.module));
    drillkit::Drill& d = h.drill;
    const Settings& s = *c.settings;
    d.allowed_sets = s.sets;
    d.key_set = s.key_set;
    d.key_low = s.key_low;
    d.key_high = s.key_high;
    d.fkey_count = s.fkey_count;
    d.cursor_visible = s.cursor_visible;
    d.enter_allowed = s.enter_allowed;
    d.esc_allowed = s.esc_allowed;
    d.single_key_mode = s.single_key_mode;
    h.keys().key(c.key).backspace();  // Backspace passes every setting: it ends the read after a refusal
    d.read_key();
    const std::string context =
        std::string(s.name) + " key " + std::to_string(c.key.code) + "/" + std::to_string(c.key.scan);
    if (c.accepted) {
      EXPECT_EQ(d.key_text, c.key.text()) << context;
      EXPECT_EQ(d.quick_hit, c.quick_hit) << context;
      EXPECT_EQ(d.fkey_pressed, c.fkey_pressed) << context;
      EXPECT_EQ(h.fake.speaker.beeps(), 0) << context;
    } else {
      EXPECT_EQ(d.key_text, "\b") << context << " reached the field editor";
      EXPECT_EQ(h.fake.speaker.beeps(), 1) << context;
    }
  }
}

TEST(KeyReader, ARefusedKeyDiscardsTheKeysTypedAhead) {
  ToyModule toy;
  DrillHarness h(std::move(toy.module));
  h.drill.allowed_sets = geometry_sets;
  h.drill.key_set = 2;
  h.keys().type_ahead({Key::character('x'), Key::character('1'), Key::character('2')}).type("3");
  h.drill.allowed_sets[1] = "123";
  h.drill.read_key();
  EXPECT_EQ(h.drill.key_text, "3") << "1 and 2 were typed ahead of the refused x";
  EXPECT_EQ(h.fake.speaker.sounds.size(), 1u);
  EXPECT_EQ(h.fake.speaker.sounds[0].tone, (platform::Tone{400, 1}));
}

TEST(KeyReader, ExtendedFunctionKeysAreReducedToOneToTen) {
  ToyModule toy;
  DrillHarness h(std::move(toy.module));
  h.drill.fkey_count = 10;
  h.keys().fkey(7);
  h.drill.read_key();
  EXPECT_EQ(h.drill.key_code, 0);
  EXPECT_EQ(h.drill.scan_code, 7);
  EXPECT_EQ(h.drill.fkey_pressed, 7);
}

}  // namespace
}  // namespace testing_support
