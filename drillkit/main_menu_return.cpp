// The way out of a drill program: make sure the main menu program is there,
// then start it in this program's place, handing the block back.
#include "drillkit/drill.h"

namespace drillkit {

void Drill::return_to_main_menu() {
  returning_ = true;  // an error from here on is a failed return
  next_screen = 1;    // back to the topic menu should the return fail
  clear_screen();
  set_color(block.background_color);  // nothing written now can be seen
  screen_.show_cursor(false);
  clear_screen();
  platform_.terminal.present(screen_);

  if (!platform_.handover.file_exists("QUILLON")) {
    throw platform::SuiteError(platform::ErrorKind::file_not_found, "no quillon in the suite's directory");
  }

  clear_screen();
  screen_.set_colors(block.text_color, block.background_color);
  screen_.show_cursor(true);
  platform_.terminal.present(screen_);
  platform_.handover.start("QUILLON", block);
}

}  // namespace drillkit
