// quillon-worksheet: a topic's problems printed as a PDF worksheet with its
// answer key. It runs the topic through the drill program's own logic on the
// paper platform; no terminal is touched.
#include <unistd.h>

#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "platform/checked_output.h"
#include "worksheet/command_line.h"
#include "worksheet/make_sheet.h"

namespace {

// Writes all of `text` to the descriptor and closes it: the errno of the
// first write or close that failed (a full disk, a closed pipe), 0 when all
// of it went out.
int print_and_close(int fd, std::string_view text) {
  platform::CheckedOutput out(fd);
  out.sputn(text.data(), static_cast<std::streamsize>(text.size()));
  out.close();
  return out.error();
}

// A message on stderr, in lines of at most 79 columns. Exit status 1 when
// even that cannot be written.
int report(const std::string& message, int status) {
  return print_and_close(STDERR_FILENO, worksheet::message_text(message)) == 0 ? status : 1;
}

// The help or the version on stdout; a failed write is reported on stderr.
int print(const std::string& text) {
  const int error = print_and_close(STDOUT_FILENO, text);
  if (error == 0) return 0;
  report(std::string("cannot write the standard output: ") + std::strerror(error), 1);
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
  const worksheet::Request request = worksheet::make_request_complete(*parsed.request);
  const worksheet::Outcome outcome = worksheet::make_sheet(request);
  if (outcome.status != 0) return report(outcome.error, outcome.status);
  // The seed stands only on the key: without the key, and with a seed the
  // teacher did not choose, it is told here, so that the key can follow.
  if (!parsed.request->seed && request.key == worksheet::KeyPages::no_key) {
    return report("no key printed; --seed " + std::to_string(request.seed.value_or(0)) + " --key-only prints it", 0);
  }
  return 0;
}
