// The key reader's filter: which keys reach the field editor under which
// settings, and which are refused with the beep.
#include <gtest/gtest.h>

#include "tests/drillkit/parts_bench.h"

namespace testing_support {
namespace {

using platform::Key;
namespace scan = platform::scan;

struct Settings {
  const char* name;
  drillkit::AllowedSets sets;
  drillkit::FieldSpec field;
};

// Sets are chosen by number, counted from 1. Set 2 is empty in both groups, so a digit in a field
// on set 2 gets through only as a quick key.
const drillkit::AllowedSets geometry_sets = {"1234567890", "", "1234567890."};
// Differs from the geometry sets in the signs: + and - are in sets 1 and 3 here, which is what the
// four sign rows below turn on.
const drillkit::AllowedSets linear_sets = {"1234567890-+", "", "1234567890.+-"};

using drillkit::FieldSpec;

// A choice among four: set 2, quick keys 1 to 4.
const Settings choice{"choice", geometry_sets, FieldSpec::choice(17, 28)};
// The last argument picks the set. Set 3 has the point, which set 1 lacks, so accepting '.' also
// shows that the right set was consulted.
const Settings geometry_digits{"geometry set 3", geometry_sets, FieldSpec::of_set(14, 24, 6, 3)};
const Settings linear_digits{"linear set 3", linear_sets, FieldSpec::of_set(14, 24, 6, 3)};
// One key is the whole answer here, so Enter counts as a quick hit. The hidden cursor rules out
// Del and Ins, while Left still passes.
const Settings final_score{
    "final score",
    geometry_sets,
    {.field_width = 0, .single_key_mode = true, .esc_allowed = false, .fkey_count = 10, .cursor_visible = false}};
// The third argument is the highest function key let through: F4 passes, F5 is refused.
const Settings four_fkeys{"F1-F4", geometry_sets, FieldSpec::wait_for_keys(22, 28, 4)};
// Members not named keep the defaults of FieldSpec, so enter_allowed is the setting under test.
const Settings no_enter{"no Enter", geometry_sets, {.key_set = 2, .enter_allowed = false}};
// The continue prompt after a choice problem: no quick key, no set.
const Settings continue_wait{"continue", geometry_sets, FieldSpec::wait_for_keys(22, 28, 4)};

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
      {&continue_wait, Key::character('3'), false},
      {&continue_wait, Key::character('5'), false},
      {&continue_wait, Key::enter(), true},
  };
  for (const Case& c : cases) {
    const Settings& s = *c.settings;
    // A new bench for each row starts the beep count at zero, so one row's refusal cannot show up
    // in the next.
    Parts p(s.sets);
    p.script().key(c.key).backspace();  // Backspace passes every setting: it ends the read after a refusal
    const drillkit::KeyRead read = p.keys.read_key(s.field);
    const std::string context =
        std::string(s.name) + " key " + std::to_string(c.key.code) + "/" + std::to_string(c.key.scan);
    // The Backspace row is accepted with the same text that ends a refused read. There the beep
    // count tells the two apart: 0 when it passed, 1 after a refusal.
    if (c.accepted) {
      EXPECT_EQ(read.text, c.key.text()) << context;
      EXPECT_EQ(read.quick_hit, c.quick_hit) << context;
      EXPECT_EQ(read.fkey, c.fkey_pressed) << context;
      EXPECT_EQ(p.fake.speaker.beeps(), 0) << context;
    } else {
      EXPECT_EQ(read.text, "\b") << context << " reached the field editor";
      EXPECT_EQ(p.fake.speaker.beeps(), 1) << context;
    }
  }
}

// Set 2 holds 1, 2 and 3, so only x is refused. Reading 1 would mean that the keys waiting behind
// x survived its refusal.
TEST(KeyReader, ARefusedKeyDiscardsTheKeysTypedAhead) {
  Parts p({"1234567890", "123", "1234567890."});
  p.script().type_ahead({Key::character('x'), Key::character('1'), Key::character('2')}).type("3");
  EXPECT_EQ(p.keys.read_key(FieldSpec::of_set(14, 24, 3, 2)).text, "3") << "1 and 2 were typed ahead of the refused x";
  EXPECT_EQ(p.fake.speaker.sounds.size(), 1u);
  EXPECT_EQ(p.fake.speaker.sounds[0].tone, (platform::Tone{400, 1}));
}

// Set 1 has B but no b, so the typed b must count as a capital to pass the filter, and the code
// returned is the capital too.
TEST(KeyReader, LettersAreReadAsCapitals) {
  Parts p({"AB", "", ""});
  p.script().type("b");
  const drillkit::KeyRead read = p.keys.read_key(FieldSpec::of_set(14, 24, 3, 1));
  EXPECT_EQ(read.code, 'B');
  EXPECT_EQ(p.fake.speaker.beeps(), 0);
}

// The scan comes back as the key's number, 7, the same as fkey; the code of 0 says that no
// character was typed.
TEST(KeyReader, ExtendedFunctionKeysAreReducedToOneToTen) {
  Parts p;
  p.script().fkey(7);
  const drillkit::KeyRead read = p.keys.read_key(FieldSpec::wait_for_keys(22, 28, 10));
  EXPECT_EQ(read.code, 0);
  EXPECT_EQ(read.scan, 7);
  EXPECT_EQ(read.fkey, 7);
}

}  // namespace
}  // namespace testing_support
