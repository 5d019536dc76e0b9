// The screens of the suite as the benchmark recognises them on the terminal:
// each test holds once the screen is completely drawn.
#pragma once

#include <optional>
#include <string>

#include "bench/terminal_screen.h"

namespace bench {

// A topic's title screen: the name in its double-line box, the continue
// prompt and the key label.
bool title_screen_shown(const TerminalScreen& s, const std::string& topic_name);
// A multiple-choice problem with its open answer field and countdown line.
bool choice_problem_shown(const TerminalScreen& s);
// The final score of a topic.
bool final_score_shown(const TerminalScreen& s);
// The geometry program's topic menu.
bool geometry_menu_shown(const TerminalScreen& s);
// The main menu program's menu.
bool main_menu_shown(const TerminalScreen& s);

// The number of the countdown line ("NNN seconds remaining").
std::optional<int> countdown_shown(const TerminalScreen& s);

struct Cell {
  int row;
  int col;
};
// The first character cell inside the brackets of the answer field.
std::optional<Cell> answer_field(const TerminalScreen& s);

}  // namespace bench
