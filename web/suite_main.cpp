// The suite in the browser: the main menu and the six drill programs in one
// program, switching between them where the programs on a real machine hand
// over to one another. Each start the main menu or a drill program asks for
// is noted by the hand-over; when the running one returns, the loop runs the
// next with the block handed over, as the next program would have started.
#include <emscripten.h>

#include <charconv>
#include <cstdlib>
#include <exception>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "drillkit/drill.h"
#include "drillkit/random.h"
#include "modules/drill_modules.h"
#include "platform/error.h"
#include "platform/real/class_file.h"
#include "platform/real/file_error_log.h"
#include "platform/real/file_results_journal.h"
#include "platform/real/real_clock.h"
#include "platform/results_file.h"
#include "platform/web/page_user.h"
#include "platform/web/reported_results_journal.h"
#include "platform/web/switch_handover.h"
#include "platform/web/web_speaker.h"
#include "platform/web/web_terminal.h"
#include "quillon/command_line.h"
#include "quillon/config_store.h"
#include "quillon/main_menu.h"
#include "quillon/results_command.h"
#include "quillon/session.h"
#include "suite/option_scanner.h"
#include "web/ended_screen.h"

namespace {

EM_JS(void, show_notice, (const char* text), { Module.quillonNotice(UTF8ToString(text)); });

// The page's one option, --seed S (S from 0 to 2147483647, as the worksheet
// program takes it), read by the suite's option scanner. A seed out of range
// or anything else on the line is ignored with a notice on the page: the
// problems are then as random as without it.
std::optional<int> seed_from(int argc, char** argv) {
  static const suite::OptionNames names{
      {}, {"--seed"}, {}, [](std::string_view text) { return "\"" + std::string(text) + "\""; }};
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  suite::OptionScanner options(args, names);
  try {
    while (const std::optional<suite::Option> option = options.next()) {
      const std::string_view value = option->value.value_or("");
      int n = 0;
      const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), n);
      const bool digits = !value.empty() && value.find_first_not_of("0123456789") == std::string_view::npos;
      if (!digits || error != std::errc{} || end != value.data() + value.size()) {
        show_notice(("The seed in the address is ignored: it takes 0 to 2147483647, not " + names.quoted(value) +
                     ". The problems are random.")
                        .c_str());
        return std::nullopt;
      }
      return n;
    }
  } catch (const suite::OptionError& e) {
    show_notice(("The address's options are ignored: " + e.message + ".").c_str());
  }
  return std::nullopt;
}

struct Suite {
  platform::WebTerminal terminal;
  platform::RealClock clock;
  platform::WebSpeaker speaker;
  platform::SwitchHandover handover;
  const quillon::ConfigStore store{quillon::config_directory_from_environment()};
  std::optional<int> seed;

  // One run of the main menu: false when the student left it.
  bool main_menu(const std::optional<platform::CommonBlock>& returned, bool results_lost) {
    platform::FileErrorLog log(platform::error_log_path_from_environment(), "quillon");
    platform::FileResultsJournal results = platform::FileResultsJournal::for_user("quillon");
    const platform::Platform bundle{terminal, clock, speaker, handover, log, results};
    quillon::Session session = quillon::begin_session(quillon::CommandLine{}, returned, store, results_lost);
    session.results_file = platform::results_file_path_from_environment();
    session.results_user = platform::page_given_name();
    quillon::MainMenu menu(bundle, session, store);
    if (menu.run() == quillon::MainMenu::Outcome::started) return true;
    suite_web::show_ended_screen(terminal, speaker, session.settings);
    return false;
  }

  // One run of a drill program; whether a result of it was lost.
  bool drill_program(const suite::DrillModule& program, platform::CommonBlock block) {
    const std::string name(program.program);
    platform::FileErrorLog log(platform::error_log_path_from_environment(), name);
    // The results under the page's user (the learner's name, the student's
    // own name, else as on a real machine), each also reported to the page.
    platform::FileResultsJournal kept(platform::results_file_path_from_environment(), platform::take_class_file(),
                                      platform::page_user_name(), name);
    platform::ReportedResultsJournal results(kept, name);
    const platform::Platform bundle{terminal, clock, speaker, handover, log, results};
    std::unique_ptr<drillkit::Module> module = program.make();
    // For the page's tests: every title screen seeds the random numbers
    // with the seed in the page's address (?seed=N), so that a problem can
    // be compared with the native program's on the same seed.
    std::optional<drillkit::FixedSeedRandom> fixed;
    if (seed) fixed.emplace(*seed);
    drillkit::Drill drill(bundle, block, *module, fixed ? &*fixed : nullptr);
    drill.run();
    return kept.lost();
  }

  void run() {
    std::optional<platform::CommonBlock> returned;
    bool results_lost = false;
    for (;;) {
      // A page has no way out: a student who leaves the menu is told so and
      // finds it again.
      if (!main_menu(returned, results_lost)) {
        returned.reset();
        results_lost = false;
        continue;
      }
      returned.reset();
      results_lost = false;
      // The main menu hands over only to a drill program of the table, and
      // a drill program only back to the main menu.
      std::optional<platform::SwitchHandover::Start> next = handover.take();
      const suite::DrillModule* program = next ? suite::find_drill_module(next->program) : nullptr;
      if (program == nullptr) continue;
      results_lost = drill_program(*program, next->block);
      if (std::optional<platform::SwitchHandover::Start> back = handover.take()) returned = back->block;
    }
  }
};

// The body is JavaScript, which clang-format would break.
// clang-format off
EM_JS(void, show_failure, (const char* why), {
  Module.quillonFailed(UTF8ToString(why));
});
// clang-format on

}  // namespace

namespace {
std::string results_errors;
}

// The page's "Download results": the CSV of `quillon --results --csv`, or
// nullptr where that command fails (quillon_results_errors() then says why,
// as the command does).
extern "C" EMSCRIPTEN_KEEPALIVE const char* quillon_results_csv() {
  static std::string csv;
  std::ostringstream out;
  std::ostringstream errors;
  quillon::ResultsOptions options;
  options.csv = true;
  const int status = quillon::print_results(
      options, {platform::results_file_path_from_environment(), platform::suite_config_file}, out, errors);
  csv = out.str();
  results_errors = errors.str();
  return status == 0 ? csv.c_str() : nullptr;
}

extern "C" EMSCRIPTEN_KEEPALIVE const char* quillon_results_errors() { return results_errors.c_str(); }

int main(int argc, char** argv) {
  Suite suite;
  suite.seed = seed_from(argc, argv);
  try {
    suite.run();
  } catch (const std::exception& e) {
    // Nothing is left to show the suite on: the page says what happened.
    show_failure(e.what());
    return 1;
  }
  return 0;
}
