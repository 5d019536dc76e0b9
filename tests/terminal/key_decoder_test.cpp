/*
 * Feeds terminal bytes to a KeyDecoder and compares the keys that come out with the expected ones.
 * The table covers input that arrives in one piece, each case through a fresh decoder that is
 * expired afterwards, so that a pending Esc or an unfinished sequence is settled before the keys
 * are collected. The tests after it call feed, expire, deadline and clear with times of their own
 * making, so the timing rules are checked without sleeping and do not depend on the machine's
 * speed.
 */
#include "platform/real/terminal/key_decoder.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace platform {

// GoogleTest finds printers by argument-dependent lookup, which does not look into an anonymous
// namespace nested in the type's own; hence its place out here. The casts print both members as
// numbers even where they are byte types.
void PrintTo(const Key& k, std::ostream* os) { *os << "{" << int(k.code) << "," << int(k.scan) << "}"; }

namespace {

using std::chrono::milliseconds;

// Draining takes the keys out of the decoder, so a second call on the same decoder returns just
// what was decoded since.
std::vector<Key> keys_of(KeyDecoder& decoder) {
  std::vector<Key> keys;
  while (auto k = decoder.next()) keys.push_back(*k);
  return keys;
}

// The bytes arrive together; then the terminal stays silent long enough for
// a lone Esc to count.
std::vector<Key> decode(const std::string& bytes) {
  KeyDecoder decoder;
  decoder.feed(bytes, milliseconds(1000));
  // Reaching the deadline is enough, it need not be passed: the lone Esc test below gets its key
  // at 125 ms exactly, and none at 124.
  decoder.expire(milliseconds(1000) + KeyDecoder::escape_wait);
  return keys_of(decoder);
}

// The cast keeps codes above 127 positive where char is signed: '\xe3' becomes 227 and not -29.
Key ch(char c) { return Key::character(static_cast<std::uint8_t>(c)); }
Key ext(int scan) { return Key::extended(static_cast<std::uint8_t>(scan)); }

struct Case {
  const char* what;
  // A std::string and not a C string, so that a case can contain a NUL byte; such a case must give
  // its length explicitly.
  std::string bytes;
  std::vector<Key> keys;
};
// Named in test listings by what it is, not by its bytes.
void PrintTo(const Case& c, std::ostream* out) { *out << c.what; }

class KeyDecoderTable : public testing::TestWithParam<Case> {};

TEST_P(KeyDecoderTable, Decodes) { EXPECT_EQ(decode(GetParam().bytes), GetParam().keys) << GetParam().what; }

// A hex escape takes in every hex digit that follows it, which is why some literals are split in
// two. Written together, "\x032" would be the single character '2', and the Ctrl+C case would pass
// without a Ctrl+C in it. In the modifier cases the number after the semicolon is 1 plus 1 for
// Shift, 2 for Alt and 4 for Ctrl: 5 is Ctrl, 7 is Ctrl with Alt.
const Case cases[] = {
    // Ordinary keys and the control keys of the old keyboard.
    {"letters and digits", "a1Z", {ch('a'), ch('1'), ch('Z')}},
    {"Enter from CR", "\r", {Key::enter()}},
    {"Enter from LF", "\n", {Key::enter()}},
    {"Backspace from DEL", "\x7f", {Key::backspace()}},
    {"Backspace from ^H", "\x08", {Key::backspace()}},
    {"Tab", "\t", {ch('\t')}},
    {"Ctrl+C is dropped",
     std::string("1\x03"
                 "2"),
     {ch('1'), ch('2')}},
    {"NUL is dropped",
     std::string("1\0"
                 "2",
                 3),
     {ch('1'), ch('2')}},
    {"Ctrl+Z and Ctrl+\\ are keys", "\x1a\x1c", {ch(26), ch(28)}},
    {"lone Esc", "\x1b", {Key::escape()}},
    {"Esc twice", "\x1b\x1b", {Key::escape(), Key::escape()}},
    {"Esc then an arrow", "\x1b\x1b[A", {Key::escape(), ext(scan::up)}},
    {"Alt+letter is dropped", "\x1bx7", {ch('7')}},

    // xterm, CSI form (normal cursor keys).
    {"xterm Up", "\x1b[A", {ext(scan::up)}},
    {"xterm Down", "\x1b[B", {ext(scan::down)}},
    {"xterm Right", "\x1b[C", {ext(scan::right)}},
    {"xterm Left", "\x1b[D", {ext(scan::left)}},
    {"xterm Home", "\x1b[H", {ext(scan::home)}},
    {"xterm End", "\x1b[F", {ext(scan::end)}},
    {"xterm Ins", "\x1b[2~", {ext(scan::ins)}},
    {"xterm Del", "\x1b[3~", {ext(scan::del)}},
    {"xterm PgUp", "\x1b[5~", {ext(scan::page_up)}},
    {"xterm PgDn", "\x1b[6~", {ext(scan::page_down)}},
    {"xterm F5..F10",
     "\x1b[15~\x1b[17~\x1b[18~\x1b[19~\x1b[20~\x1b[21~",
     {Key::function(5), Key::function(6), Key::function(7), Key::function(8), Key::function(9), Key::function(10)}},
    {"xterm F11 F12", "\x1b[23~\x1b[24~", {ext(133), ext(134)}},
    {"xterm Shift+Tab", "\x1b[Z", {ext(scan::shift_tab)}},
    // xterm, SS3 form (application cursor keys, F1..F4).
    {"xterm F1..F4",
     "\x1bOP\x1bOQ\x1bOR\x1bOS",
     {Key::function(1), Key::function(2), Key::function(3), Key::function(4)}},
    {"xterm application Up/Left", "\x1bOA\x1bOD", {ext(scan::up), ext(scan::left)}},
    {"xterm application Home/End", "\x1bOH\x1bOF", {ext(scan::home), ext(scan::end)}},
    {"keypad Enter and digits", "\x1bOM\x1bOq\x1bOn\x1bOm", {Key::enter(), ch('1'), ch('.'), ch('-')}},
    // xterm with modifiers: the PC's scan codes of the shifted, controlled and alternate keys.
    {"Shift+F1", "\x1b[1;2P", {ext(84)}},
    {"Ctrl+F1", "\x1b[1;5P", {ext(94)}},
    {"Alt+F10", "\x1b[21;3~", {ext(113)}},
    {"Shift+F5", "\x1b[15;2~", {ext(88)}},
    {"older xterm Shift+F1", "\x1bO2P", {ext(84)}},
    {"Shift+Left is Left", "\x1b[1;2D", {ext(scan::left)}},
    {"Ctrl+Right", "\x1b[1;5C", {ext(116)}},
    {"Ctrl+Home", "\x1b[1;5H", {ext(119)}},
    {"Ctrl+Del", "\x1b[3;5~", {ext(147)}},
    {"Ctrl+Alt+Up counts as Alt", "\x1b[1;7A", {ext(152)}},

    // The Linux console.
    {"linux F1..F5",
     "\x1b[[A\x1b[[B\x1b[[C\x1b[[D\x1b[[E",
     {Key::function(1), Key::function(2), Key::function(3), Key::function(4), Key::function(5)}},
    {"linux F6", "\x1b[17~", {Key::function(6)}},
    {"linux Home End", "\x1b[1~\x1b[4~", {ext(scan::home), ext(scan::end)}},
    {"linux Ins Del PgUp PgDn",
     "\x1b[2~\x1b[3~\x1b[5~\x1b[6~",
     {ext(scan::ins), ext(scan::del), ext(scan::page_up), ext(scan::page_down)}},
    {"linux Backspace", "\x7f", {Key::backspace()}},

    // tmux and screen.
    {"tmux Home End", "\x1b[1~\x1b[4~", {ext(scan::home), ext(scan::end)}},
    {"tmux F1 F12", "\x1bOP\x1b[24~", {Key::function(1), ext(134)}},
    {"tmux Shift+Tab", "\x1b[Z", {ext(scan::shift_tab)}},

    // rxvt.
    {"rxvt Home End", "\x1b[7~\x1b[8~", {ext(scan::home), ext(scan::end)}},
    {"rxvt F1", "\x1b[11~", {Key::function(1)}},
    {"rxvt Shift+Del", "\x1b[3$", {ext(scan::del)}},
    {"rxvt Ctrl+Right", "\x1bOc", {ext(116)}},

    // Sequences of no known key go whole, taking nothing after them along.
    {"unknown final", "\x1b[99~x", {ch('x')}},
    {"private parameters", "\x1b[?1;2cx", {ch('x')}},
    {"focus report", "\x1b[I", {}},
    {"kitty key report", "\x1b[97;5u1", {ch('1')}},
    {"overlong parameters", "\x1b[11111111111111111111111111111111111~5", {ch('5')}},
    {"unknown SS3", "\x1bOz9", {ch('9')}},
    {"linux unknown", "\x1b[[Z4", {ch('4')}},
    {"broken off by Enter", "\x1b[1;\r", {Key::enter()}},
    {"broken off by Esc", "\x1b[1\x1b[B", {ext(scan::down)}},
    {"incomplete at the end", "\x1b[1;5", {}},

    // UTF-8 input: the code page 437 code where there is one.
    {"pi", "\xcf\x80", {ch('\xe3')}},
    {"a umlaut", "\xc3\xa4", {ch('\x84')}},
    {"square root and degree", "\xe2\x88\x9a\xc2\xb0", {ch('\xfb'), ch('\xf8')}},
    {"no such character",
     "\xe2\x82\xac"
     "1",
     {ch('1')}},                                                                  // the euro sign
    {"picture characters are not control keys", "\xe2\x86\x90\xe2\x99\xaa", {}},  // left arrow (27), note (13)
    {"broken character",
     "\xcf"
     "1",
     {ch('1')}},
    {"overlong encoding",
     "\xc0\xaf"
     "1",
     {ch('1')}},
    {"stray continuation byte",
     "\x80"
     "1",
     {ch('1')}},
};

INSTANTIATE_TEST_SUITE_P(Sequences, KeyDecoderTable, testing::ValuesIn(cases),
                         [](const testing::TestParamInfo<Case>& p) {
                           std::string name;
                           // GoogleTest accepts just letters, digits and underscores in these
                           // names, so other characters become underscores: "Enter from CR" at
                           // index 1 is listed as Enter_from_CR_1.
                           for (const char* w = p.param.what; *w; ++w) {
                             const char c = *w;
                             name +=
                                 (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ? c : '_';
                           }
                           // The index keeps names apart when two descriptions are equal or differ
                           // in punctuation alone; duplicate names would be rejected.
                           return name + "_" + std::to_string(p.index);
                         });

TEST(KeyDecoder, LoneEscWaitsForTheTerminalToFallSilent) {
  KeyDecoder decoder;
  decoder.feed("\x1b", milliseconds(100));
  // The Esc came at 100 ms and the wait is 25 ms.
  EXPECT_EQ(decoder.deadline(), milliseconds(125));
  // One millisecond early the Esc must stay pending, since it may still turn out to begin a
  // sequence.
  decoder.expire(milliseconds(124));
  EXPECT_FALSE(decoder.has_key());
  decoder.expire(milliseconds(125));
  EXPECT_EQ(keys_of(decoder), std::vector<Key>{Key::escape()});
  // With nothing pending there is no time left for a caller to wake up at.
  EXPECT_EQ(decoder.deadline(), std::nullopt);
}

TEST(KeyDecoder, SequenceSplitAcrossReadsWithinTheWaitIsOneKey) {
  KeyDecoder decoder;
  decoder.feed("\x1b", milliseconds(100));
  decoder.feed("[", milliseconds(110));
  decoder.feed("1;5", milliseconds(130));  // each byte restarts the wait
  // The gaps are 10, 20 and 20 ms, each shorter than the wait, although this byte comes 50 ms
  // after the Esc; a deadline fixed at 125 ms would have broken the sequence apart. Joined, the
  // bytes are the table's Ctrl+Right.
  decoder.feed("C", milliseconds(150));
  EXPECT_EQ(keys_of(decoder), std::vector<Key>{ext(116)});
}

TEST(KeyDecoder, EscFollowedLateByBracketIsEscThenBracket) {
  KeyDecoder decoder;
  decoder.feed("\x1b", milliseconds(100));
  // No expire call comes in between, so feed itself has to settle the overdue Esc before it looks
  // at the new bytes. Otherwise these would complete the sequence for Up.
  decoder.feed("[A", milliseconds(200));
  EXPECT_EQ(keys_of(decoder), (std::vector<Key>{Key::escape(), ch('['), ch('A')}));
}

TEST(KeyDecoder, IncompleteSequenceIsDroppedWhenItsTimeIsUp) {
  KeyDecoder decoder;
  decoder.feed("\x1b[1;", milliseconds(100));
  // Unlike a lone Esc, a sequence that has got further gives no key when its time is up, and its
  // bytes do not reappear as characters. Were it still pending, the 5 fed next would be taken as
  // its parameter.
  decoder.expire(milliseconds(200));
  decoder.feed("5", milliseconds(201));
  EXPECT_EQ(keys_of(decoder), std::vector<Key>{ch('5')});
}

TEST(KeyDecoder, ClearDropsKeysAndTheSequenceInProgress) {
  KeyDecoder decoder;
  // Leaves two finished keys and a sequence in progress, so that clear has both kinds of state to
  // drop.
  decoder.feed("12\x1b[", milliseconds(100));
  decoder.clear();
  EXPECT_FALSE(decoder.has_key());
  EXPECT_EQ(decoder.deadline(), std::nullopt);
  // Had the started sequence survived clear, this byte, 1 ms later, would have completed it as Up.
  decoder.feed("A", milliseconds(101));
  EXPECT_EQ(keys_of(decoder), std::vector<Key>{ch('A')});
}

}  // namespace
}  // namespace platform
