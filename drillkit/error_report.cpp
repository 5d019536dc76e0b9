// The error handler: every error of the program becomes one of four reports,
// shown on the topic menu by the restart point; what lies behind it goes to
// the error log.
#include "drillkit/drill.h"
#include "platform/error_log.h"

namespace drillkit {

std::string_view report_text(platform::ErrorKind kind) {
  switch (kind) {
    case platform::ErrorKind::file_not_found:
      return "QUILLON.EXE file not found";
    case platform::ErrorKind::drive_not_ready:
      return "Drive not ready";
    case platform::ErrorKind::disk_error:
      return "Disk error";
    case platform::ErrorKind::general:
      break;
  }
  return "General DOS error";
}

void Drill::report_error(platform::ErrorKind kind, const std::exception& cause) {
  platform::record_error(platform_.error_log, report_text(kind), cause);
  error_pending = true;
  set_color(block.text_color);
  error_message = std::string(report_text(kind));
  // A countdown cut short by the error must not run on into the menu.
  countdown_stop();
}

}  // namespace drillkit
