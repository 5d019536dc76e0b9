/*
 * Builds the whole screen off to the side, presents it once, then holds the caller in a key loop
 * that ends on Enter alone.
 */
#include "web/ended_screen.h"

#include <optional>
#include <string>

#include "drillkit/special_chars.h"
#include "platform/screen.h"
#include "quillon/screen_style.h"

namespace suite_web {

void show_ended_screen(platform::Terminal& terminal, platform::Speaker& speaker, const quillon::Settings& settings) {
  platform::Screen screen;
  quillon::ScreenStyle style(screen, settings);
  style.begin("Goodbye");
  style.print(10, 2, "Quillon Drills has ended.");
  style.print(12, 2, "Your settings and results are kept in this browser.");
  // The Enter-key picture of the drill programs' continue prompt.
  const std::string enter =
      std::string(drillkit::chars::arrowhead_left) + drillkit::chars::horizontal + drillkit::chars::corner_up_left;
  style.print(18, 2, "Press " + enter + " to start again", settings.colors.prompt);
  terminal.present(screen);
  // Dropped only once the screen is up, so that an Enter typed earlier cannot dismiss it unread.
  terminal.discard_typeahead();
  for (;;) {
    const std::optional<platform::Key> key = terminal.wait_key(std::nullopt);
    if (key && *key == platform::Key::enter()) return;
    // A wait that gives no key makes no sound and simply goes on.
    if (key) quillon::refuse(speaker);
  }
}

}  // namespace suite_web
