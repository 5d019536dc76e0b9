// The worksheet program run as a teacher runs it, and its PDF read back with
// poppler-utils: pdftotext -layout for the text, pdfinfo for the paper.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace worksheet_testing {

struct ProgramRun {
  int status = -1;
  std::string stderr_text;
};

// Runs quillon-worksheet with `args` in `dir`, with `environment` ("NAME=value"
// words) before it; LC_ALL is unset, LC_PAPER is C unless given. Its standard
// output goes to `stdout_to` (a file name in `dir`, or /dev/full), its
// standard error is kept, unless `stderr_to` names where it goes.
ProgramRun run_worksheet(const std::vector<std::string>& args, const std::filesystem::path& dir,
                         const std::vector<std::string>& environment = {}, const std::string& stdout_to = "/dev/null",
                         const std::string& stderr_to = "");

// What a command prints on standard output.
std::string command_output(const std::string& command);

std::string pdf_text(const std::filesystem::path& pdf);
std::string pdf_info(const std::filesystem::path& pdf);

// The text's pages (split at form feeds), each as its lines trimmed, runs of
// blanks made one blank and empty lines dropped: pdftotext spaces words as it
// sees fit, but keeps their order and their characters.
std::vector<std::vector<std::string>> normalized_pages(const std::string& text);

// The words of a PDF with their boxes (points, y down), page by page, as
// pdftotext -bbox finds them.
struct Word {
  double x0, y0, x1, y1;
  std::string text;
};
struct WordPage {
  double width = 0, height = 0;
  std::vector<Word> words;
};
std::vector<WordPage> pdf_words(const std::filesystem::path& pdf);

// One line as normalized_pages makes it.
std::string normalized(const std::string& line);

}  // namespace worksheet_testing
