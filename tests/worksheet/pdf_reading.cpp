#include "tests/worksheet/pdf_reading.h"

#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>

namespace worksheet_testing {

namespace {

std::string shell_quoted(const std::string& word) {
  std::string out = "'";
  for (const char c : word) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

}  // namespace

ProgramRun run_worksheet(const std::vector<std::string>& args, const std::filesystem::path& dir,
                         const std::vector<std::string>& environment, const std::string& stdout_to,
                         const std::string& stderr_to) {
  const std::filesystem::path err = dir.parent_path() / (dir.filename().string() + ".stderr");
  std::string command = "cd " + shell_quoted(dir.string()) + " && env -u LC_ALL LC_PAPER=C";
  for (const std::string& e : environment) command += " " + shell_quoted(e);
  command += " " + shell_quoted(WORKSHEET_PROGRAM);
  for (const std::string& a : args) command += " " + shell_quoted(a);
  command += " >" + shell_quoted(stdout_to) + " 2>" + shell_quoted(stderr_to.empty() ? err.string() : stderr_to);
  ProgramRun run;
  const int status = std::system(command.c_str());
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

std::string pdf_info(const std::filesystem::path& pdf) { return command_output("pdfinfo " + shell_quoted(pdf.string())); }

std::string normalized(const std::string& line) {
  std::string out;
  for (const char c : line) {
    const bool blank = c == ' ' || c == '\t';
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
      end_line();
      pages.emplace_back();
    } else {
      line += c;
    }
  }
  end_line();
  while (!pages.empty() && pages.back().empty()) pages.pop_back();
  return pages;
}

}  // namespace worksheet_testing
