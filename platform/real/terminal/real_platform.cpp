#include "platform/real/real_platform.h"

#include <memory>
#include <string>

#include "platform/real/audio/open_speaker.h"
#include "platform/real/file_error_log.h"
#include "platform/real/file_results_journal.h"
#include "platform/real/handover/exec_handover.h"
#include "platform/real/real_clock.h"
#include "platform/real/terminal/tty_terminal.h"

namespace platform {

namespace {

class MachinePlatform : public RealPlatform {
 public:
  explicit MachinePlatform(std::string_view program)
      : error_log_(error_log_path_from_environment(), std::string(program)),
        results_(FileResultsJournal::for_user(std::string(program))),
        terminal_(std::make_unique<TtyTerminal>()),
        speaker_(open_speaker([terminal = terminal_.get()] { terminal->bell(); })),
        handover_(
            suite_directory(),
            [this] {
              speaker_->stop();
              terminal_->release_for_handover();
            },
            [this] { terminal_->resume_after_handover(); },
            // A lost result is told to the program started next: the main menu.
            [this] {
              return results_.lost() ? std::vector<std::string>{std::string(results_lost_variable) + "=1"}
                                     : std::vector<std::string>{};
            }) {}

  Platform bundle() override { return Platform{*terminal_, clock_, *speaker_, handover_, error_log_, results_}; }

 private:
  // Destroyed in reverse: the hand-over, the speaker (its bell rings the
  // terminal), and last the terminal, which is given back as it was found.
  RealClock clock_;
  FileErrorLog error_log_;
  FileResultsJournal results_;
  std::unique_ptr<TtyTerminal> terminal_;
  std::unique_ptr<Speaker> speaker_;
  ExecHandover handover_;
};

}  // namespace

std::unique_ptr<RealPlatform> RealPlatform::open(std::string_view program) {
  return std::make_unique<MachinePlatform>(program);
}

}  // namespace platform
