// Clean text for the suite's line files and for what quillon prints on a
// teacher's terminal: every control character, in any of its forms, as '?'.
#include "platform/line_text.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(LineText, EveryControlCharacterIsShownAsAQuestionMark) {
  const struct {
    const char* text;
    const char* shown;
  } cases[] = {
      {"Circles", "Circles"},
      {"7.5\xCF\x80 \xE2\x89\xA4 90\xC2\xB0 \xE4\xB8\xAD \xF0\x9F\x99\x82",
       "7.5\xCF\x80 \xE2\x89\xA4 90\xC2\xB0 \xE4\xB8\xAD \xF0\x9F\x99\x82"},
      {"a\tb\nc\x1b[2J\x7f", "a?b?c?[2J?"},
      {"C1 as UTF-8: \xC2\x9b"
       "2J \xC2\x85 \xC2\x80 \xC2\x9f \xC2\xa0",
       "C1 as UTF-8: ?2J ? ? ? \xC2\xa0"},
      {"raw bytes: \x9b"
       "2J \x80 \x9f \xC2",
       "raw bytes: ?2J ? ? ?"},
      {"not UTF-8: \xE9t\xE9 \xC0\xAF \xED\xA0\x80 \xF4\x90\x80\x80 \xE2\x89", "not UTF-8: ?t? ?? ??? ???? ??"},
  };
  for (const auto& c : cases) {
    std::string line = ">";
    append_clean(line, c.text);
    EXPECT_EQ(line, std::string(">") + c.shown) << c.text;
  }
}

}  // namespace
}  // namespace platform
