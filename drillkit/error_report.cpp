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
  if (flow_.error_ends_program(report_text(kind))) throw MainMenuUnreachable(std::string(report_text(kind)));
  printer_.set_color(block_.text_color);
  // A countdown cut short by the error must not run on into the menu.
  keys_.stop_countdown();
}

}  // namespace drillkit
