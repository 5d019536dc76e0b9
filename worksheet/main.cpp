// quillon-worksheet: a topic's problems printed as a PDF worksheet with its
// answer key. It runs the topic through the drill program's own logic on the
// paper platform; no terminal is touched.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "worksheet/command_line.h"
#include "worksheet/make_sheet.h"

namespace {

// Writes all of `text` and closes the stream: false when any of it failed
// (a full disk, a closed pipe), with errno saying why.
bool print_and_close(std::FILE* stream, std::string_view text) {
  errno = 0;
  const bool written = std::fwrite(text.data(), 1, text.size(), stream) == text.size() && std::fflush(stream) == 0;
  const int error = errno;
  const bool closed = std::fclose(stream) == 0;
  if (!written && error != 0) errno = error;
  return written && closed;
}

// A message on stderr, one line of at most 79 columns: one that is longer
// ends in "…". Exit status 1 when even that cannot be written.
int report(const std::string& message, int status) {
  std::string line = "quillon-worksheet: " + message;
  if (worksheet::columns_of(line) > worksheet::max_line_columns) {
    line = worksheet::cut_to_columns(line, worksheet::max_line_columns - 1) + "\u2026";
  }
  return print_and_close(stderr, line + '\n') ? status : 1;
}

// The help or the version on stdout; a failed write is reported on stderr.
int print(const std::string& text) {
  if (print_and_close(stdout, text)) return 0;
  report(std::string("cannot write the standard output: ") + std::strerror(errno), 1);
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string_view> args(argv + (argc > 0 ? 1 : 0), argv + argc);
  const worksheet::ParsedRequest parsed = worksheet::parse_request(args);
  if (!parsed.request) return report(parsed.error, 2);
  switch (parsed.request->action) {
    case worksheet::Request::Action::help:
      return print(worksheet::usage_text());
    case worksheet::Request::Action::version:
      return print(std::string("quillon-worksheet ") + QUILLON_VERSION + '\n');
    case worksheet::Request::Action::make:
      break;
  }
  const worksheet::Outcome outcome = worksheet::make_sheet(worksheet::make_request_complete(*parsed.request));
  if (outcome.status != 0) return report(outcome.error, outcome.status);
  return 0;
}
