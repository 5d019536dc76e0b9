// The manual pages, quillon(6) and quillon-worksheet(1): each renders
// without a warning, answers for every option its program's own help
// names, and points to the other.
#include <gtest/gtest.h>

#include <string>

#include "tests/install/suite_programs.h"

namespace {

struct ManualPage {
  const char* page;
  const char* program;
  int least_options;  // how many options the help names at least
  const char* name;   // as the other page refers to it
};

const ManualPage pages[] = {
    {MANUAL_PAGE, QUILLON_BUILT, 10, "quillon(6)"},
    {WORKSHEET_MANUAL_PAGE, WORKSHEET_BUILT, 9, "quillon-worksheet(1)"},
};

// The page as man shows it, without the terminal's emphasis.
Printed rendered(const ManualPage& m) {
  return run(std::string("LC_ALL=C.UTF-8 groff -man -Tutf8 -P-cbou '") + m.page + "'");
}

// In the POSIX locale man renders for an ASCII terminal, where a character
// the page asks for by name may have no form: each page renders without a
// warning there as in UTF-8, and shows no quotes left empty.
TEST(ManualPage, RendersWithoutAWarningInThePosixAndUtf8Locales) {
  for (const ManualPage& m : pages) {
    for (const char* locale : {"C", "C.UTF-8"}) {
      SCOPED_TRACE(std::string(m.page) + " in " + locale);
      const std::string env = std::string("LC_ALL=") + locale + " ";
      const Printed p = run(env + "groff -man -ww -z '" + m.page + "'");
      EXPECT_EQ(p.status, 0);
      EXPECT_EQ(p.text, "");
      // As man shows it in terminals of several widths, the narrowest the suite runs in first.
      for (const char* width : {"80", "100", "132"}) {
        const Printed man = run(env + "MANWIDTH=" + width + " man --warnings -l '" + m.page + "' >/dev/null");
        EXPECT_EQ(man.status, 0);
        EXPECT_EQ(man.text, "") << "at " << width << " columns";
      }
      const Printed shown = run(env + "MANWIDTH=80 man -l '" + m.page + "' 2>/dev/null");
      EXPECT_EQ(shown.text.find("\"\""), std::string::npos) << "empty quotes";
    }
  }
}

TEST(ManualPage, NamesEveryOptionOfTheHelp) {
  for (const ManualPage& m : pages) {
    SCOPED_TRACE(m.page);
    const Printed help = run(std::string("'") + m.program + "' --help");
    ASSERT_EQ(help.status, 0) << help.text;
    const Printed page = rendered(m);
    ASSERT_EQ(page.status, 0) << page.text;
    int options = 0;
    for (std::size_t at = help.text.find("--"); at != std::string::npos; at = help.text.find("--", at + 2)) {
      std::size_t end = at + 2;
      while (end < help.text.size() &&
             (std::isalnum(static_cast<unsigned char>(help.text[end])) || help.text[end] == '-')) {
        ++end;
      }
      const std::string option = help.text.substr(at, end - at);
      ++options;
      EXPECT_NE(page.text.find(option), std::string::npos) << option << " is not in the manual page";
      at = end - 2;
    }
    EXPECT_GE(options, m.least_options);
  }
}

// Each page's heading gives the name and section the other's SEE ALSO uses.
TEST(ManualPage, EachPointsToTheOtherByItsNameAndSection) {
  for (const ManualPage& m : pages) {
    const Printed page = rendered(m);
    ASSERT_EQ(page.status, 0) << page.text;
    std::string heading = m.name;
    for (char& c : heading) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    EXPECT_TRUE(page.text.starts_with(heading)) << m.page << " is not " << m.name;
    const std::size_t see_also = page.text.find("\nSEE ALSO\n");
    ASSERT_NE(see_also, std::string::npos) << m.page;
    const std::string references = page.text.substr(see_also, page.text.find("\n\n\n", see_also) - see_also);
    for (const ManualPage& other : pages) {
      if (&other == &m) continue;
      EXPECT_NE(references.find(other.name), std::string::npos) << m.page << " does not point to " << other.name;
    }
  }
}

}  // namespace
