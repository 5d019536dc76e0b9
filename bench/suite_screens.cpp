/*
 * Recognises screens by fixed pieces of text found on the emulated terminal, asking for several
 * pieces together so that a half-drawn screen does not pass. Two further readers pull a number and
 * a cell position out of a recognised line, and the test for a choice problem builds on the second
 * of them.
 */
#include "bench/suite_screens.h"

namespace bench {

namespace {

std::string repeated(const std::string& piece, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += piece;
  return out;
}

// Code page 437's double-line box as the terminal shows it.
const std::string box_top = "\u2554" + repeated("\u2550", 33) + "\u2557";
const std::string box_bottom = "\u255a" + repeated("\u2550", 33) + "\u255d";

}  // namespace

bool title_screen_shown(const TerminalScreen& s, const std::string& topic_name) {
  int top = -1;
  int bottom = -1;
  int name = -1;
  int prompt = -1;
  // The && order matters: each contains() fills in its row before that row is compared. The name
  // must lie strictly between the box edges and the prompt below the box.
  return s.contains(box_top, &top) && s.contains(box_bottom, &bottom) && s.contains(topic_name, &name) && top < name &&
         name < bottom && s.contains("to continue", &prompt) && prompt > bottom && s.contains("Esc-Menu");
}

bool choice_problem_shown(const TerminalScreen& s) {
  return answer_field(s).has_value() && s.contains("seconds remaining") && s.contains("Esc-End");
}

bool final_score_shown(const TerminalScreen& s) {
  return s.contains("Score:") && s.contains("to return to menu") && s.contains("F10-Exit");
}

bool geometry_menu_shown(const TerminalScreen& s) {
  return s.contains("Geometry Menu") && s.contains("4 Pythagorean Theorem") && s.contains("Type selection number:") &&
         s.contains("Esc-Menu");
}

bool main_menu_shown(const TerminalScreen& s) {
  return s.contains("QUILLON DRILLS") && s.contains("Main Menu") && s.contains("6 Geometry") &&
         s.contains("Type selection number:") && s.contains("Esc-Exit");
}

std::optional<int> countdown_shown(const TerminalScreen& s) {
  const std::string label = " seconds remaining";
  int row = -1;
  if (!s.contains(label, &row)) return std::nullopt;
  int col = s.find_in_row(row, label);
  while (col > 0 && s.at(row, col - 1) == U' ') --col;  // blanks before the label, if any
  int value = 0;
  int scale = 1;
  bool any = false;
  for (int c = col - 1; c >= 0 && s.at(row, c) >= U'0' && s.at(row, c) <= U'9'; --c) {
    // Digits are read from right to left: "45" adds 5 * 1, then 4 * 10.
    value += static_cast<int>(s.at(row, c) - U'0') * scale;
    scale *= 10;
    any = true;
  }
  if (!any) return std::nullopt;
  return value;
}

std::optional<Cell> answer_field(const TerminalScreen& s) {
  const std::string prompt = "Enter an answer (1-4):";
  int row = -1;
  if (!s.contains(prompt, &row)) return std::nullopt;
  // The prompt is plain ASCII, so its 22 bytes are also 22 columns; found at column 10, the search
  // for the bracket starts at 32.
  const int after = s.find_in_row(row, prompt) + static_cast<int>(prompt.size());
  for (int c = after; c + 2 < s.cols(); ++c) {
    // Only a pair of brackets with exactly one cell between them counts.
    if (s.at(row, c) == U'[' && s.at(row, c + 2) == U']') return Cell{row, c + 1};
  }
  return std::nullopt;
}

}  // namespace bench
