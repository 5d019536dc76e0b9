// What the documents say of each drill program against the programs' table
// and their modules: the steps of adding a program or a topic that no build
// can make for the developer. A failure names the document and the line to
// write.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>
#include <string>

#include "modules/drill_modules.h"
#include "suite/drill_programs.h"

namespace {

// A file that cannot be opened gives an empty string and no error, so each test asserts that the
// text is not empty before searching it.
std::string read_file(const char* path) {
  std::ifstream in(path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The lambda takes an unsigned char because std::tolower is undefined for a negative char, which a
// UTF-8 byte can be.
std::string lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// The text from `from` to the next `to`, its lines joined by spaces.
std::string section(const std::string& text, std::size_t from, const std::string& to) {
  // The search starts one past `from`, so an end mark at `from` itself does not count. Without a
  // later mark, npos - from is still at least the length left, and substr takes the rest.
  std::string part = text.substr(from, text.find(to, from + 1) - from);
  // A topic name wrapped over two lines is still found by its spelling with one space.
  std::replace(part.begin(), part.end(), '\n', ' ');
  return part;
}

struct Listed {
  std::string program;  // "intro-drills"
  std::string heading;  // what starts its entry in the document
  std::string topics;   // its entry, lower case
};

TEST(ProgramDocuments, TheManualPageListsEveryProgramWithItsKeySubjectAndTopics) {
  const std::string page = read_file(MANUAL_PAGE);
  ASSERT_FALSE(page.empty()) << MANUAL_PAGE;
  for (int i = 0; i < suite::program_count; ++i) {
    const suite::DrillProgram& p = suite::drill_programs[static_cast<std::size_t>(i)];
    // Keys count from 1, the table from 0. The closing newline keeps a subject from matching a
    // longer one that starts with it.
    const std::string heading = ".B " + std::to_string(i + 1) + " " + std::string(p.subject) + "\n";
    const std::size_t at = page.find(heading);
    // Fatal, because section() would throw from substr with npos as its start.
    ASSERT_NE(at, std::string::npos) << "packaging/quillon.6.in: the main menu's list lacks \"" << heading
                                     << "\" (adding a program: its entry in the manual page)";
    std::string program(p.program);
    // The page is searched for the hyphen as a roff escape: geometry-drills is sought as
    // geometry\-drills. A name without a hyphen would make insert throw.
    program.insert(program.find('-'), "\\");
    const std::string entry = lower(section(page, at, ".TP"));
    EXPECT_NE(entry.find("( " + program + " )"), std::string::npos)
        << "packaging/quillon.6.in: the entry of " << p.subject << " names " << p.program;
    const auto module = suite::find_drill_module(p.program)->make();
    for (const std::string& topic : module->menu.topic_names) {
      EXPECT_NE(entry.find(lower(topic)), std::string::npos)
          << "packaging/quillon.6.in: the entry of " << p.program << " lacks the topic \"" << topic
          << "\" (adding a topic: its name in the manual page)";
    }
  }
}

TEST(ProgramDocuments, TheReadmeListsEveryProgramWithItsKeySubjectAndTopics) {
  const std::string readme = read_file(README);
  ASSERT_FALSE(readme.empty()) << README;
  for (int i = 0; i < suite::program_count; ++i) {
    const suite::DrillProgram& p = suite::drill_programs[static_cast<std::size_t>(i)];
    const std::string menu_row =
        "| " + std::to_string(i + 1) + " | " + std::string(p.subject) + " | `" + std::string(p.program) + "` |";
    EXPECT_NE(readme.find(menu_row), std::string::npos)
        << "README.md: the main menu's table lacks \"" << menu_row << "\" (adding a program: its row there)";
    // Unlike the menu's table, this one is expected to have the subject in lower case; the search
    // is on the readme as written, so capitals count.
    const std::string program_row = "| `" + std::string(p.program) + "` | " + lower(std::string(p.subject)) + " | ";
    const std::size_t at = readme.find(program_row);
    ASSERT_NE(at, std::string::npos) << "README.md: the table of the programs lacks \"" << program_row
                                     << "...\" (adding a program: its row there)";
    // The row ends at its newline, so a topic named in another program's row does not count.
    const std::string row = lower(section(readme, at, "\n"));
    const auto module = suite::find_drill_module(p.program)->make();
    for (const std::string& topic : module->menu.topic_names) {
      EXPECT_NE(row.find(lower(topic)), std::string::npos)
          << "README.md: the row of " << p.program << " lacks the topic \"" << topic
          << "\" (adding a topic: its name there)";
    }
  }
  // Settings takes the key after the last program: with a program_count of 6, key 7.
  const std::string settings_row = "| " + std::to_string(suite::program_count + 1) + " | Settings |";
  EXPECT_NE(readme.find(settings_row), std::string::npos) << "README.md: the main menu's table lacks " << settings_row;
}

}  // namespace
