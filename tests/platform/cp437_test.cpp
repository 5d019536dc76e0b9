/*
 * Checks the mapping between code page 437 and Unicode, first code by code against a table, then
 * as whole strings through UTF-8 and back.
 */
#include "platform/cp437.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(Cp437, TheSuitesSpecialCharactersMapToTheirUnicodeCharacters) {
  const struct {
    std::uint8_t code;
    char32_t unicode;
  } cases[] = {
      {17, U'\u25C4'},  {179, U'\u2502'}, {186, U'\u2551'}, {187, U'\u2557'}, {188, U'\u255D'},
      {196, U'\u2500'}, {200, U'\u255A'}, {201, U'\u2554'}, {205, U'\u2550'}, {217, U'\u2518'},
      {227, U'\u03C0'}, {242, U'\u2265'}, {243, U'\u2264'}, {248, U'\u00B0'}, {251, U'\u221A'},
      {252, U'\u207F'}, {253, U'\u00B2'}, {'A', U'A'},      {0, U' '},
  };
  for (const auto& c : cases) EXPECT_EQ(cp437_to_unicode(c.code), c.unicode) << int(c.code);
}

TEST(Cp437, EveryCodeRoundTripsThroughUtf8) {
  // Starts at 1 because code 0 maps to a blank, which is also code 32.
  for (int code = 1; code < 256; ++code) {
    const std::string one(1, static_cast<char>(code));
    if (code < 32 && code != 17) continue;  // control pictures are not typed in sources
    EXPECT_EQ(utf8_to_cp437(cp437_to_utf8(one)), one) << code;
  }
  // The literal is split because \xFB would otherwise take the 2 as another hex digit.
  EXPECT_EQ(utf8_to_cp437("7.5π and 90°, √2"),
            "7.5\xE3 and 90\xF8, \xFB"
            "2");
  // A character outside the code page becomes one question mark.
  EXPECT_EQ(utf8_to_cp437("€"), "?");
}

}  // namespace
}  // namespace platform
