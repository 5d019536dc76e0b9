/*
 * Pins the one-line text form that encode_block writes and decode_block reads back for a
 * CommonBlock. One block is encoded and compared with a literal text, several go out and back, and
 * hand-written texts go to the decoder alone, which answers a malformed one with an empty optional
 * and a reason. Together the cases hold the decoder to one spelling for each value, apart from the
 * case of an escape's hex digits.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/common_block.h"
#include "platform/fake/sample_block.h"

namespace platform {
namespace {

// With the -4 the next test puts in reserved6, all eleven numbers of the encoded text differ, so
// two fields written in the wrong order would show.
CommonBlock typical() {
  CommonBlock b = sample_block();
  b.timer_flag = "N";
  b.time_limit = 30;
  b.exit_code = 7;
  b.topic_number = 3;
  b.cursor_scale = 2;
  b.left_margin = 5;
  return b;
}

// The text another program of the suite reads: its form may not drift.
TEST(BlockText, EncodesTheVersionAndTheFifteenFieldsInOrder) {
  CommonBlock b = typical();
  // Holds the separator and the escape sign themselves: they must leave as %3B and %25, or the
  // reader would split the field or take the percent for an escape.
  b.reserved3 = "a b;c%";
  b.reserved6 = -4;
  EXPECT_EQ(encode_block(b), "QB1;Y;N;a%20b%3Bc%25;;30;-4;7;3;15;1;14;11;12;2;5");
}

TEST(BlockText, EveryBlockComesBackAsItWent) {
  CommonBlock extremes = typical();
  extremes.sound_flag = "";
  // The length is given because a plain literal would end at the NUL and leave only "nul".
  extremes.timer_flag = std::string("nul\0byte", 8);
  // Starts with what looks like an escape: it must come back as %41, not as A.
  extremes.reserved3 = "%41;%;;\t\r\n end ";
  extremes.reserved4 = "\xC3\xA9\xFF\x7F~!";
  // Both ends of the 16-bit range; the refused 32768 and -32769 further down lie one beyond them.
  extremes.time_limit = -32768;
  extremes.reserved6 = 32767;
  extremes.left_margin = -1;
  for (const CommonBlock& b : {CommonBlock{}, typical(), extremes}) {
    const std::string text = encode_block(b);
    SCOPED_TRACE(text);
    // The length of 5 makes the NUL one of the characters searched for.
    EXPECT_EQ(text.find_first_of(std::string(" \n\r\t\0", 5)), std::string::npos);
    EXPECT_EQ(decode_block(text), b);
  }
}

TEST(BlockText, EscapesDecodeInEitherCase) {
  CommonBlock b;
  b.sound_flag = ";";
  b.timer_flag = "\xAB";
  EXPECT_EQ(decode_block("QB1;%3b;%aB;;;0;0;0;0;0;0;0;0;0;0;0"), b);
}

TEST(BlockText, RefusesMalformedTextsWithAOneLineReason) {
  // Begins with the separator, so that a tag can be put straight in front; substr(1) drops it for
  // the case without a tag.
  const std::string fields = ";Y;N;;;30;0;7;3;15;1;14;11;12;2;5";
  const struct {
    const char* title;
    std::string text;
  } cases[] = {
      {"empty", ""},
      {"no version tag", fields.substr(1)},
      {"another version", "QB2" + fields},
      {"the tag in lower case", "qb1" + fields},
      {"the tag alone", "QB1"},
      {"fourteen fields", "QB1;Y;N;;;30;0;7;3;15;1;14;11;12;2"},
      {"sixteen fields", "QB1" + fields + ";0"},
      {"a trailing separator", "QB1" + fields + ";"},
      {"an escape cut short", "QB1;Y%4;N;;;30;0;7;3;15;1;14;11;12;2;5"},
      {"a percent at the end of a text", "QB1;Y;N%;;;30;0;7;3;15;1;14;11;12;2;5"},
      {"a non-hex escape", "QB1;Y;N;%G1;;30;0;7;3;15;1;14;11;12;2;5"},
      {"an escape of one hex digit", "QB1;Y;N;;%A;30;0;7;3;15;1;14;11;12;2;5"},
      {"a number above 16 bits", "QB1;Y;N;;;32768;0;7;3;15;1;14;11;12;2;5"},
      {"a number below 16 bits", "QB1;Y;N;;;30;-32769;7;3;15;1;14;11;12;2;5"},
      {"a number far out of range", "QB1;Y;N;;;30;0;99999999999;3;15;1;14;11;12;2;5"},
      {"a plus sign", "QB1;Y;N;;;30;0;+5;3;15;1;14;11;12;2;5"},
      {"an empty number", "QB1;Y;N;;;30;0;7;;15;1;14;11;12;2;5"},
      {"a minus sign alone", "QB1;Y;N;;;30;0;7;3;-;1;14;11;12;2;5"},
      {"a leading blank", "QB1;Y;N;;;30;0;7;3;15; 1;14;11;12;2;5"},
      {"garbage after a number", "QB1;Y;N;;;30;0;7;3;15;1;14x;11;12;2;5"},
      {"a hexadecimal number", "QB1;Y;N;;;30;0;7;3;15;1;14;0x1;12;2;5"},
      {"a decimal point", "QB1;Y;N;;;30;0;7;3;15;1;14;11;1.5;2;5"},
      {"a line break after the last number", "QB1" + fields + "\n"},
      // Spellings the encoder never writes: each would print back otherwise.
      {"a letter escaped", "QB1;Y;N;q%20b%3Bc%65;;30;0;7;3;15;1;14;11;12;2;5"},
      {"a blank not escaped", "QB1;Y;N;a b;;30;0;7;3;15;1;14;11;12;2;5"},
      {"a byte above 126 not escaped", "QB1;Y;N;\xE9;;30;0;7;3;15;1;14;11;12;2;5"},
      {"a leading zero", "QB1;Y;N;;;030;0;7;3;15;1;14;11;12;2;5"},
      {"a negative zero", "QB1;Y;N;;;30;-0;7;3;15;1;14;11;12;2;5"},
      {"a negative leading zero", "QB1;Y;N;;;30;-04;7;3;15;1;14;11;12;2;5"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    std::string reason;
    EXPECT_EQ(decode_block(c.text, &reason), std::nullopt);
    EXPECT_FALSE(reason.empty());
    // Holds even where the refused text has a line break of its own.
    EXPECT_EQ(reason.find('\n'), std::string::npos);
    EXPECT_EQ(decode_block(c.text), std::nullopt);  // no reason asked for
  }
  EXPECT_TRUE(decode_block("QB1" + fields).has_value());  // the cases differ from a good block only where named
}

}  // namespace
}  // namespace platform
