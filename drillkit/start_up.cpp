// The start-up of a drill program and the loop of its topic menu flow. An
// error anywhere in a screen ends that screen; the flow carries on at its
// restart point with the report.
#include "drillkit/drill.h"

namespace drillkit {

void Drill::run() {
  // Equal text and background colours mean that no block was handed over:
  // the program ends at once, without output.
  if (block_.text_color == block_.background_color) return;

  screen_.set_colors(block_.text_color, block_.background_color);
  screen_.set_border(block_.background_color);
  flow_ = TopicFlow{};
  editor_.set_cursor_normal();
  keys_.reset_countdown();
  while (flow_.next() != NextScreen::handed_over) {
    try {
      restart_point();
    } catch (const platform::SuiteError& error) {
      report_error(error.kind(), error);
    } catch (const std::exception& error) {
      report_error(platform::ErrorKind::general, error);
    }
  }
}

}  // namespace drillkit
