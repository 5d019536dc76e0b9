// The web page's font is cut down to the characters the screen can show:
// every character code page 437 is drawn as, and U+FFFD. Its list
// (web/font_characters.txt, as fonttools' subsetter takes it) holds exactly
// those, so that no screen character falls back to another font.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <set>
#include <string>

#include "platform/cp437.h"

namespace {

std::string code(char32_t c) {
  char text[16];
  std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(c));
  return text;
}

// The characters as runs: "U+0020-007E,U+00A0-00A3,U+00A5,...".
std::string as_ranges(const std::set<char32_t>& characters) {
  std::string out;
  for (auto it = characters.begin(); it != characters.end();) {
    const char32_t first = *it;
    char32_t last = first;
    while (++it != characters.end() && *it == last + 1) last = *it;
    if (!out.empty()) out += ',';
    out += code(first);
    if (last != first) out += "-" + code(last).substr(2);
  }
  return out;
}

TEST(FontCharacters, AreTheCodePagesCharactersAndTheReplacementCharacter) {
  std::set<char32_t> characters{U'\uFFFD'};
  for (int c = 0; c < 256; ++c) characters.insert(platform::cp437_to_unicode(static_cast<std::uint8_t>(c)));
  std::ifstream in(FONT_CHARACTERS);
  std::string listed;
  ASSERT_TRUE(std::getline(in, listed)) << FONT_CHARACTERS;
  EXPECT_EQ(listed, as_ranges(characters)) << FONT_CHARACTERS << " is not the characters of platform/cp437.cpp";
}

TEST(FontCharacters, RunsAreWrittenAsFonttoolsTakesThem) {
  EXPECT_EQ(as_ranges({U'a', U'b', U'c', U'\u00A5', U'\u2550', U'\u2551'}), "U+0061-0063,U+00A5,U+2550-2551");
}

}  // namespace
