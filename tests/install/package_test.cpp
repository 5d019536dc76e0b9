// The Debian package cpack makes: exactly the installed files, and the
// fields a package manager and an administrator read.
#include <gtest/gtest.h>
#include <stdio.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>

#include "tests/install/suite_programs.h"

// The text is returned as printed, with its final newline. A status of -1 means that the pipe
// could not be opened or that the shell did not exit normally.
Printed run(const std::string& command) {
  Printed out;
  // Grouped, so that the command's own redirections leave its stderr here.
  FILE* pipe = ::popen(("{ " + command + "; } 2>&1").c_str(), "r");
  if (pipe == nullptr) return out;
  char buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.text.append(buffer, n);
  const int status = ::pclose(pipe);
  // pclose returns a wait status, from which the exit code has to be unpacked.
  out.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return out;
}

namespace {

// An empty path stands for no match. The iteration order is unspecified, so PACKAGE_DIR is
// expected to hold a single matching package.
std::filesystem::path package() {
  for (const auto& entry : std::filesystem::directory_iterator(PACKAGE_DIR)) {
    const std::string name = entry.path().filename();
    if (name.starts_with("quillon_") && name.ends_with(".deb")) return entry.path();
  }
  return {};
}

// dpkg-deb prints the value of a single field without its name but with a newline, which is why
// exact comparisons below end in "\n".
std::string field(const std::string& name) {
  const Printed p = run("dpkg-deb --field '" + package().string() + "' " + name);
  EXPECT_EQ(p.status, 0) << p.text;
  return p.text;
}

TEST(DebianPackage, HoldsThePrograms_TheLinks_TheManualPages_TheDesktopEntryAndTheWebSiteOnly) {
  ASSERT_FALSE(package().empty()) << "no quillon_*.deb in " << PACKAGE_DIR;
  const Printed listing = run("dpkg-deb --contents '" + package().string() + "'");
  ASSERT_EQ(listing.status, 0) << listing.text;
  std::set<std::string> files;
  std::set<std::string> directories;
  std::istringstream lines(listing.text);
  for (std::string line; std::getline(lines, line);) {
    // Mode, owner, size and time come before the path in each line. The search finds the blank in
    // front of "./", and the 1 added below drops it, leaving for example
    // "./usr/share/applications/quillon.desktop".
    const std::size_t path = line.find(" ./");
    ASSERT_NE(path, std::string::npos) << line;
    const std::string entry = line.substr(path + 1);
    if (line[0] == 'd') {
      directories.insert(entry);
    } else {
      // A link's entry keeps its " -> target" part, so the comparison covers where it leads. Any
      // other type, such as a device, gets a prefix that matches no expected entry and explains
      // itself in the failure.
      files.insert(line[0] == 'l' || line[0] == '-' ? entry : "not a file or link: " + entry);
    }
  }
  std::set<std::string> expected = {
      "./usr/bin/quillon -> ../libexec/quillon/quillon",
      "./usr/bin/quillon-worksheet -> ../libexec/quillon/quillon-worksheet",
      "./usr/share/man/man6/quillon.6.gz",
      "./usr/share/man/man1/quillon-worksheet.1.gz",
      "./usr/share/applications/quillon.desktop",
      // Every Debian package carries its copyright and changelog.
      "./usr/share/doc/quillon/copyright",
      "./usr/share/doc/quillon/changelog.gz",
  };
  for (const std::string& program : suite_programs()) expected.insert("./usr/libexec/quillon/" + program);
  // A build given the web site installs every file of it, as built.
  if (const std::filesystem::path site = WEB_SITE; !site.empty()) {
    for (const auto& entry : std::filesystem::directory_iterator(site)) {
      expected.insert("./usr/share/quillon/web/" + entry.path().filename().string());
    }
  }
  // Comparing whole sets catches a surplus file as well as a missing one.
  EXPECT_EQ(files, expected);
  for (const std::string& dir : directories) {
    // Directory entries end in a slash, so a prefix match means that an expected file lies
    // somewhere below: "./usr/share/man/" is justified by "./usr/share/man/man6/quillon.6.gz".
    const bool holds_one =
        std::any_of(expected.begin(), expected.end(), [&](const std::string& f) { return f.starts_with(dir); });
    EXPECT_TRUE(holds_one) << "an empty directory " << dir;
  }
}

// The maintainer scripts are only searched as text, not run, so a change of wording or spacing in
// them has to be repeated here.
TEST(DebianPackage, SetsTheDrillProgramsSetgidQuillonThroughDpkgStatoverride) {
  // The files themselves are 0755; postinst makes the group and the bits,
  // postrm forgets the bits on purge; each names every drill program once.
  const Printed extracted = run("d=$(mktemp -d) && dpkg-deb --control '" + package().string() +
                                "' \"$d\" && cat \"$d/postinst\" && echo ==postrm && cat \"$d/postrm\"; rm -rf \"$d\"");
  ASSERT_EQ(extracted.status, 0) << extracted.text;
  const std::string& text = extracted.text;
  EXPECT_NE(text.find("addgroup --system --quiet quillon"), std::string::npos) << text;
  EXPECT_NE(text.find("dpkg-statoverride --update --add root quillon 2755 \"$file\""), std::string::npos) << text;
  EXPECT_NE(text.find("if [ \"$1\" = purge ]; then"), std::string::npos) << text;
  EXPECT_NE(text.find("dpkg-statoverride --remove \"$file\""), std::string::npos) << text;
  // The names are joined by single blanks in the order of suite_programs(), and the scripts' loops
  // must list them in that same order.
  std::string drill_programs;
  for (const std::string& program : suite_programs()) {
    if (program.ends_with("-drills")) drill_programs += (drill_programs.empty() ? "" : " ") + program;
  }
  const std::string loop = "for program in " + drill_programs + "; do\n    file=/usr/libexec/quillon/$program\n";
  const std::size_t first = text.find(loop);
  EXPECT_NE(first, std::string::npos) << text;
  // Searching from one past the first hit demands a second occurrence. If there was no first, npos
  // + 1 wraps to 0 and the search merely starts over, again without a hit.
  EXPECT_NE(text.find(loop, first + 1), std::string::npos) << "postrm too: " << text;
  EXPECT_NE(field("Depends").find("adduser"), std::string::npos) << "postinst's addgroup";
}

TEST(DebianPackage, DependsOnWhatTheProgramsLinkAndOnlyRecommendsTheTones) {
  ASSERT_FALSE(package().empty());
  const std::string depends = field("Depends");
  // These searches accept a longer name or a version after the given text, so "libc6 (>= 2.36)"
  // satisfies the first one.
  EXPECT_NE(depends.find("libc6"), std::string::npos) << depends;
  EXPECT_NE(depends.find("libtinfo6"), std::string::npos) << depends;
  EXPECT_NE(depends.find("libcairo2"), std::string::npos) << depends;
  EXPECT_NE(depends.find("libpangocairo"), std::string::npos) << depends;
  // The comma in "fonts-texgyre," keeps "fonts-texgyre-math" from satisfying it, and so requires
  // that another entry follows it in the field.
  for (const char* face : {"fonts-texgyre,", "fonts-texgyre-math", "fonts-dejavu-core"}) {
    EXPECT_NE(depends.find(face), std::string::npos) << "the worksheets' faces: " << depends;
  }
  EXPECT_EQ(depends.find("libasound"), std::string::npos) << "the tones are loaded at the first tone: " << depends;
  EXPECT_NE(field("Recommends").find("libasound2"), std::string::npos);
  EXPECT_EQ(field("Package"), "quillon\n");
  EXPECT_EQ(field("Section"), "education\n");
  EXPECT_NE(field("Maintainer").find('<'), std::string::npos);
  const std::string description = field("Description");
  // More than two newlines means at least three lines: the summary and two or more of the long
  // description.
  EXPECT_GT(std::count(description.begin(), description.end(), '\n'), 2) << "a summary and a long description";
}

// The README's install section names every package the package depends on
// and the one it recommends, as dpkg-deb reads them from it.
TEST(DebianPackage, TheReadmeNamesWhatItDependsOnAndRecommends) {
  if (!RELEASE_LINKED) GTEST_SKIP() << "a sanitizer build's package also depends on the sanitizers";
  ASSERT_FALSE(package().empty());
  std::ifstream in(README_FILE);
  const std::string readme((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::size_t from = readme.find("\n## Install\n");
  ASSERT_NE(from, std::string::npos);
  // Starting at from + 1 passes over the section's own heading. If no further heading follows, the
  // length becomes larger than the rest of the text and substr stops at the end.
  const std::string install = readme.substr(from, readme.find("\n## ", from + 1) - from);
  for (const char* name : {"Depends", "Recommends"}) {
    std::istringstream entries(field(name));
    for (std::string entry; std::getline(entries, entry, ',');) {
      // "libc6 (>= 2.36)", "libasound2t64 | libasound2": each package's name.
      std::istringstream words(entry);
      for (std::string word; words >> word;) {
        // "libc6 (>= 2.36)" splits into "libc6", "(>=" and "2.36)", of which only the first is
        // kept. Of "libasound2t64 | libasound2" both names are kept, so the README has to mention
        // each alternative.
        if (word == "|" || word.starts_with("(") || word.ends_with(")")) continue;
        // The backquote ties the match to the start of a quoted name; what follows the word is not
        // checked.
        EXPECT_NE(install.find("`" + word), std::string::npos) << name << ": " << word << " is not in the README";
      }
    }
  }
}

}  // namespace
