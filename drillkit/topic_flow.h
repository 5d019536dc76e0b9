// The topic flow's state between its screens: which screen the restart point
// opens next, the error report waiting for the topic menu, and the count of
// failed returns to the main menu program one after the other.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace drillkit {

// Where the restart point goes next.
enum class NextScreen {
  topic_menu,
  title_screen,  // of the block's topic; the topic menu when the module has no such topic
  main_menu,     // hand over with exit code 8 (F10 on a final score)
  handed_over,   // the hand-over took place: the program's run ends
};

class TopicFlow {
 public:
  NextScreen next() const { return next_; }
  void go_to(NextScreen screen) { next_ = screen; }

  // A return to the main menu program begins; an error from here on is a
  // failed return.
  void return_begins() { returning_ = true; }
  // An error ended the screen, with this report for the topic menu. Says
  // whether the program must end instead: the return to the main menu failed
  // a second time right after the one before (no other error between them),
  // and the topic menu would be its only way out but closing the window.
  bool error_ends_program(std::string_view report);
  // The report waiting for the topic menu, once.
  std::optional<std::string> take_report();

 private:
  NextScreen next_ = NextScreen::title_screen;
  std::optional<std::string> report_;
  bool returning_ = false;
  int failed_returns_ = 0;
};

}  // namespace drillkit
