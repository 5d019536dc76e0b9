// The way out of a drill program: make sure the main menu program is there,
// then start it in this program's place, handing the block back.
#include "drillkit/drill.h"

namespace drillkit {

void Drill::return_to_main_menu() {
  flow_.return_begins();
  flow_.go_to(NextScreen::topic_menu);  // back to the topic menu should the return fail
  screen_.clear();
  printer_.set_color(block_.background_color);  // nothing written now can be seen
  screen_.show_cursor(false);
  screen_.clear();
  platform_.terminal.present(screen_);

  if (!platform_.handover.file_exists("QUILLON")) {
    throw platform::SuiteError(platform::ErrorKind::file_not_found, "no quillon in the suite's directory");
  }

  screen_.clear();
  screen_.set_colors(block_.text_color, block_.background_color);
  screen_.show_cursor(true);
  platform_.terminal.present(screen_);
  platform_.handover.start("QUILLON", block_);
  flow_.go_to(NextScreen::handed_over);
}

}  // namespace drillkit
