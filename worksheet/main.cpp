// quillon-worksheet: a topic's problems printed as a PDF worksheet with its
// answer key. It runs the topic through the drill program's own logic on the
// paper platform; no terminal is touched.
#include <iostream>
#include <string_view>
#include <vector>

#include "worksheet/command_line.h"
#include "worksheet/make_sheet.h"

int main(int argc, char** argv) {
  const std::vector<std::string_view> args(argv + (argc > 0 ? 1 : 0), argv + argc);
  const worksheet::ParsedRequest parsed = worksheet::parse_request(args);
  if (!parsed.request) {
    std::cerr << "quillon-worksheet: " << parsed.error << '\n';
    return 2;
  }
  switch (parsed.request->action) {
    case worksheet::Request::Action::help:
      std::cout << worksheet::usage_text();
      return 0;
    case worksheet::Request::Action::version:
      std::cout << "quillon-worksheet " << QUILLON_VERSION << '\n';
      return 0;
    case worksheet::Request::Action::make:
      break;
  }
  const worksheet::Outcome outcome = worksheet::make_sheet(worksheet::make_request_complete(*parsed.request));
  if (outcome.status != 0) std::cerr << "quillon-worksheet: " << outcome.error << '\n';
  return outcome.status;
}
