// The start-up of a drill program and the loop of its topic menu flow. An
// error anywhere in a screen ends that screen; the flow carries on at its
// restart point with the report.
#include "drillkit/drill.h"

namespace drillkit {

void Drill::run() {
  // Equal text and background colours mean that no block was handed over:
  // the program ends at once, without output.
  if (block.text_color == block.background_color) return;

  screen_.set_colors(block.text_color, block.background_color);
  screen_.set_border(block.background_color);
  next_screen = 2;
  error_pending = false;
  upper_casing = true;
  buffer_.assign(25, ' ');
  set_cursor_normal();

  countdown_reset();
  for (;;) {
    try {
      if (restart_point() == Flow::leave) return;
    } catch (const platform::SuiteError& error) {
      report_error(error.kind(), error);
    } catch (const std::exception& error) {
      report_error(platform::ErrorKind::general, error);
    }
  }
}

}  // namespace drillkit
