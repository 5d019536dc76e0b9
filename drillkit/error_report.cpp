// The error handler: every error of the program becomes one of four reports,
// shown on the topic menu by the restart point; what lies behind it goes to
// the error log.
#include "drillkit/drill.h"
#include "platform/error_log.h"

namespace drillkit {

std::string_view report_text(platform::ErrorKind kind) {
  switch (kind) {
    case platform::ErrorKind::file_not_found:
      return "quillon file not found";
    case platform::ErrorKind::drive_not_ready:
      return "Drive not ready";
    case platform::ErrorKind::disk_error:
      return "Disk error";
    case platform::ErrorKind::general:
      break;
  }
  return "General error";
}

void Drill::report_error(platform::ErrorKind kind, const std::exception& cause) {
  platform::record_error(platform_.error_log, report_text(kind), cause);
  // A return to the main menu program that fails again right after the one
  // before (no other error between them) ends the program: the topic menu
  // would be its only way out but closing the window.
  failed_returns_ = returning_ ? failed_returns_ + 1 : 0;
  returning_ = false;
  if (failed_returns_ >= 2) throw MainMenuUnreachable(std::string(report_text(kind)));
  error_pending = true;
  set_color(block.text_color);
  error_message = std::string(report_text(kind));
  // A countdown cut short by the error must not run on into the menu.
  countdown_stop();
}

}  // namespace drillkit
