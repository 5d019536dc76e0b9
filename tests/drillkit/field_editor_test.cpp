// The field editor: key sequences and the field's text, cursor and screen.
#include <gtest/gtest.h>

#include "tests/drillkit/parts_bench.h"

namespace testing_support {
namespace {

using platform::Key;
namespace scan = platform::scan;

const Key left = Key::extended(scan::left);
const Key right = Key::extended(scan::right);
const Key del = Key::extended(scan::del);
const Key ins = Key::extended(scan::ins);

// A typed-number field at row 14, the opening bracket at L + 24.
struct Field {
  // The editor works on the screen in `p`, and `setup` can be changed by a test until edit() is
  // called.
  Parts p;
  drillkit::FieldSpec setup;

  explicit Field(int width) : setup(drillkit::FieldSpec::typed(14, 24, width, 1)) {}
  drillkit::FieldResult edit() { return p.editor.edit(setup); }
  // The field as the edit left it on the screen, brackets included (the
  // edit has returned, so nothing has been presented since).
  std::string shown() const {
    // Column L + 24 holds the opening bracket and is index L + 23 in the row. The two extra
    // characters are the brackets, or the blanks that replace them.
    return p.screen.row_text(14).substr(static_cast<std::size_t>(p.L + 23),
                                        static_cast<std::size_t>(setup.field_width + 2));
  }
  // The first place inside the brackets is column L + 25 and counts as 1, so a cursor at L + 27
  // gives 3.
  int cursor_pos() const { return p.screen.cursor().col - (p.L + 25) + 1; }
};

struct Case {
  const char* name;
  int width;
  std::vector<Key> keys;  // typed one at a time
  const char* text;       // the field's text at the end
  int pos;                // the cursor's place in the field before the last key
  int beeps;
};

std::vector<Key> typed(const char* s) {
  std::vector<Key> keys;
  for (; *s; ++s) keys.push_back(Key::character(static_cast<std::uint8_t>(*s)));
  return keys;
}

// It lets a case be written as typed text followed by editing keys. The left side is taken by
// value and extended, so the operands stay as they were.
std::vector<Key> operator+(std::vector<Key> a, const std::vector<Key>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

TEST(FieldEditor, KeySequences) {
  // The cursor never goes past the last place: after 123456 in five columns it stays on the fifth,
  // where 6 replaces 5. For the insert case, 123 leaves it at 4, two Lefts bring it to 2, and the
  // 9 pushes 23 along and moves it to 3. In a full field an insert is refused with a beep and
  // changes nothing, so no digit is pushed out at the end.
  const Case cases[] = {
      {"overwrite in a field of 1", 1, typed("32"), "2", 1, 0},
      {"overwrite past the end", 5, typed("123456"), "12346", 5, 0},
      {"Backspace at the first position", 3, {Key::backspace()}, "   ", 1, 1},
      {"Backspace on the 3 of 123", 3, typed("123") + std::vector{Key::backspace()}, "13 ", 2, 0},
      {"Del on the last position", 3, typed("123") + std::vector{del}, "12 ", 3, 0},
      {"Del in the middle closes the gap", 5, typed("1234") + std::vector{left, left, left, del}, "134  ", 2, 0},
      {"insert into 123 on the 2", 5, typed("123") + std::vector{left, left, ins} + typed("9"), "1923 ", 3, 0},
      {"insert into a full field", 3, typed("123") + std::vector{left, ins} + typed("9"), "123", 2, 1},
      {"Ins twice is overwrite again", 3, typed("12") + std::vector{left, ins, ins} + typed("9"), "19 ", 3, 0},
      {"Left at the first position", 3, {left}, "   ", 1, 1},
      {"Right at the last position", 2, typed("1") + std::vector{right}, "1 ", 2, 1},
      {"a refused letter", 3, typed("1a2"), "12 ", 3, 1},
  };
  for (const Case& c : cases) {
    Field f(c.width);
    for (const Key& k : c.keys) f.p.script().key(k);
    // The check is queued ahead of Enter because the cursor's place has to be read while the field
    // is still open.
    f.p.script().check([&, name = c.name](const platform::Screen&) { EXPECT_EQ(f.cursor_pos(), c.pos) << name; });
    f.p.script().enter();
    EXPECT_EQ(f.edit().field_text, c.text) << c.name;
    EXPECT_EQ(f.p.fake.speaker.beeps(), c.beeps) << c.name;
    EXPECT_EQ(f.shown(), std::string(" ") + c.text + " ") << c.name << ": the brackets are blanked";
  }
}

TEST(FieldEditor, TheTextIsReadBackFromTheScreenWithBracketsKeptOnRequest) {
  Field f(5);
  f.p.screen.locate(14, f.p.L + 25);
  // The two Rights step over 4 and 2, and 7 lands in the third place. Had the editor cleared the
  // field on opening, the result would lack the 42.
  f.p.screen.print("42");  // what stands between the brackets is the initial text
  f.setup.keep_brackets = true;
  f.p.script().key(right).key(right).type("7").enter();
  const drillkit::FieldResult result = f.edit();
  EXPECT_EQ(result.field_text, "427  ");
  EXPECT_EQ(result.end, drillkit::FieldEnd::entered);
  EXPECT_EQ(f.shown(), "[427  ]");
}

TEST(FieldEditor, EscEndsTheEditWhateverWasTyped) {
  Field f(5);
  f.p.script().type("12").escape();
  EXPECT_EQ(f.edit().end, drillkit::FieldEnd::escaped);
}

TEST(FieldEditor, TheInsertCursorIsTallerAndEndsWithTheEdit) {
  Field f(3);
  f.p.script().key(ins).check([&](const platform::Screen& s) {
    EXPECT_EQ(s.cursor().first_scan, 2);  // cursor_scale 1: scan lines 2 to 7
    EXPECT_EQ(s.cursor().last_scan, 7);
  });
  f.p.script().enter();
  f.edit();
  EXPECT_EQ(f.p.screen.cursor().first_scan, 6);
  EXPECT_EQ(f.p.screen.cursor().last_scan, 7);
  EXPECT_FALSE(f.p.screen.cursor().visible);
}

// With no room for text, a key can count only by ending the wait. In single-key mode it is
// returned at once without Enter, and an allowed Enter comes back as "\r" with the single_key end.
// Outside that mode Enter ends the wait with empty text, and even a key within the range gets a
// beep.
TEST(FieldEditor, WidthZeroServesAsAWaitForASingleKey) {
  struct WaitCase {
    const char* name;
    bool single_key_mode, enter_allowed;
    std::vector<Key> keys;
    std::string text;
    drillkit::FieldEnd end;
    int beeps;
  };
  using drillkit::FieldEnd;
  const WaitCase cases[] = {
      {"a quick key, not echoed", true, false, typed("3"), "3", FieldEnd::single_key, 0},
      {"Enter refused", true, false, {Key::enter(), Key::character('2')}, "2", FieldEnd::single_key, 1},
      {"Enter as a single key", true, true, {Key::enter()}, "\r", FieldEnd::single_key, 0},
      {"Enter ends the wait", false, true, {Key::enter()}, "", FieldEnd::entered, 0},
      {"a quick key without single-key mode has no room",
       false,
       true,
       {Key::character('3'), Key::enter()},
       "",
       FieldEnd::entered,
       1},
  };
  for (const WaitCase& c : cases) {
    Parts p;
    // The width is not named here, so it keeps its default. The range lets 1 to 7 through, so the
    // beep for 3 in the last case comes from the missing room and not from the key.
    const drillkit::FieldSpec wait{.field_row = 18,
                                   .field_col = 28,
                                   .key_low = '1',
                                   .key_high = '7',
                                   .key_set = 2,
                                   .single_key_mode = c.single_key_mode,
                                   .enter_allowed = c.enter_allowed};
    for (const Key& k : c.keys) p.script().key(k);
    const drillkit::FieldResult result = p.editor.edit(wait);
    EXPECT_EQ(result.field_text, c.text) << c.name;
    EXPECT_EQ(result.end, c.end) << c.name;
    EXPECT_EQ(p.fake.speaker.beeps(), c.beeps) << c.name;
    EXPECT_EQ(p.screen.row_text(18), std::string(80, ' ')) << c.name << ": nothing is drawn";
  }
}

TEST(FieldEditor, TheFieldIsOpenOnlyWhileItIsEdited) {
  Field f(3);
  EXPECT_EQ(f.p.editor.open_field(), nullptr);
  // Checks run while the edit waits for a key, which makes this the moment to see the open field.
  // The pointer is null before the edit and again after it, even when Esc ended it.
  f.p.script().check([&](const platform::Screen&) {
    ASSERT_NE(f.p.editor.open_field(), nullptr);
    EXPECT_EQ(f.p.editor.open_field()->field_width, 3);
  });
  f.p.script().type("9").escape();
  f.edit();
  EXPECT_EQ(f.p.editor.open_field(), nullptr);
}

TEST(FieldEditor, AnAllowedFunctionKeyEndsTheEditWithTheFieldsText) {
  Field f(3);
  // The count lets F4 through as an ending key. The text comes back padded to the field's width,
  // so callers still get what was typed along with the key's number.
  f.setup.fkey_count = 4;
  f.p.script().type("5").fkey(4);
  const drillkit::FieldResult result = f.edit();
  EXPECT_EQ(result.end, drillkit::FieldEnd::function_key);
  EXPECT_EQ(result.fkey_pressed, 4);
  EXPECT_EQ(result.field_text, "5  ");
}

}  // namespace
}  // namespace testing_support
