/*
 * Runs the worksheet program and the PDF tools through the shell and turns what they leave into
 * values a test can compare. Paths and arguments are quoted before they join a command line. The
 * program's run is judged by exit status and error text, while the readers of a PDF take a tool's
 * standard output through a pipe. That output is then returned as it is, cut into words with
 * boxes, or split into pages of tidied lines.
 */
#include "tests/worksheet/pdf_reading.h"

#include <sys/wait.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>

namespace worksheet_testing {

namespace {

// Nothing can be escaped inside single quotes, so a quote in the word closes them, adds an escaped
// quote and opens them again: it's becomes 'it'\''s'.
std::string shell_quoted(const std::string& word) {
  std::string out = "'";
  for (const char c : word) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

}  // namespace

ProgramRun run_worksheet(const std::vector<std::string>& args, const std::filesystem::path& dir,
                         const std::vector<std::string>& environment, const std::string& stdout_to,
                         const std::string& stderr_to) {
  // Kept beside the directory and not in it, so a test that lists the directory does not find it.
  const std::filesystem::path err = dir.parent_path() / (dir.filename().string() + ".stderr");
  // LC_ALL would override LC_PAPER, so it is removed. The caller's words follow, and env lets the
  // later of two settings of one name win.
  std::string command = "cd " + shell_quoted(dir.string()) + " && env -u LC_ALL LC_PAPER=C";
  for (const std::string& e : environment) command += " " + shell_quoted(e);
  command += " " + shell_quoted(WORKSHEET_PROGRAM);
  for (const std::string& a : args) command += " " + shell_quoted(a);
  // When the caller sends standard error elsewhere, nothing is written to err: the text read below
  // stays empty, and removing a file that is not there does no harm.
  command += " >" + shell_quoted(stdout_to) + " 2>" + shell_quoted(stderr_to.empty() ? err.string() : stderr_to);
  ProgramRun run;
  const int status = std::system(command.c_str());
  // std::system returns a wait status, which has to be unpacked to get the exit code; -1 marks a
  // shell that did not end by exiting.
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::ifstream in(err);
  std::stringstream text;
  text << in.rdbuf();
  run.stderr_text = text.str();
  std::filesystem::remove(err);
  return run;
}

std::string command_output(const std::string& command) {
  std::string out;
  // The pointer closes the pipe on every way out. The command's exit status is dropped, so a tool
  // that fails shows only as missing output.
  const std::unique_ptr<FILE, int (*)(FILE*)> pipe(::popen(command.c_str(), "r"), ::pclose);
  if (!pipe) return out;
  char buffer[4096];
  std::size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, pipe.get())) > 0) out.append(buffer, n);
  return out;
}

std::string pdf_text(const std::filesystem::path& pdf) {
  return command_output("pdftotext -layout -enc UTF-8 " + shell_quoted(pdf.string()) + " -");
}

std::string pdf_info(const std::filesystem::path& pdf) {
  return command_output("pdfinfo " + shell_quoted(pdf.string()));
}

namespace {

double attribute(const std::string& tag, const std::string& name) {
  // The blank before the name keeps it from matching the end of a longer one. The 3 added below
  // skips that blank, the equals sign and the quote, and stod stops at the closing quote.
  const std::size_t at = tag.find(" " + name + "=\"");
  if (at == std::string::npos) return 0;
  return std::stod(tag.substr(at + name.size() + 3));
}

std::string unescaped(std::string text) {
  const std::pair<const char*, const char*> entities[] = {
      {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&amp;", "&"}};
  // The ampersand comes last in the table: taken first, it would turn "&amp;lt;" into "&lt;" and
  // then into "<".
  for (const auto& [from, to] : entities) {
    for (std::size_t at; (at = text.find(from)) != std::string::npos;) text.replace(at, std::strlen(from), to);
  }
  return text;
}

}  // namespace

std::vector<WordPage> pdf_words(const std::filesystem::path& pdf) {
  const std::string html = command_output("pdftotext -bbox -enc UTF-8 " + shell_quoted(pdf.string()) + " -");
  std::vector<WordPage> pages;
  for (std::size_t at = 0; (at = html.find('<', at)) != std::string::npos;) {
    const std::size_t end = html.find('>', at);
    if (end == std::string::npos) break;
    const std::string tag = html.substr(at, end - at + 1);
    // With position 0, rfind tests only the start of the tag. A word goes to the page opened last,
    // so one before any page is passed over.
    if (tag.rfind("<page ", 0) == 0) {
      pages.push_back({attribute(tag, "width"), attribute(tag, "height"), {}});
    } else if (tag.rfind("<word ", 0) == 0 && !pages.empty()) {
      const std::size_t close = html.find("</word>", end);
      pages.back().words.push_back({attribute(tag, "xMin"), attribute(tag, "yMin"), attribute(tag, "xMax"),
                                    attribute(tag, "yMax"), unescaped(html.substr(end + 1, close - end - 1))});
    }
    at = end + 1;
  }
  return pages;
}

std::string normalized(const std::string& line) {
  std::string out;
  for (const char c : line) {
    const bool blank = c == ' ' || c == '\t';
    // A blank is skipped at the start of the line or after another blank; one left at the end is
    // cut off below.
    if (blank && (out.empty() || out.back() == ' ')) continue;
    out += blank ? ' ' : c;
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

std::vector<std::vector<std::string>> normalized_pages(const std::string& text) {
  std::vector<std::vector<std::string>> pages(1);
  std::string line;
  auto end_line = [&] {
    if (std::string n = normalized(line); !n.empty()) pages.back().push_back(std::move(n));
    line.clear();
  };
  for (const char c : text) {
    if (c == '\n') {
      end_line();
    } else if (c == '\f') {
      // A form feed ends the line as well as the page, or the last words of one page would run
      // into the next.
      end_line();
      pages.emplace_back();
    } else {
      line += c;
    }
  }
  // The text may end without a line break. Empty pages are then dropped only at the end, so one in
  // the middle still counts.
  end_line();
  while (!pages.empty() && pages.back().empty()) pages.pop_back();
  return pages;
}

}  // namespace worksheet_testing
