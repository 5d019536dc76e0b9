/*
 * Places and colours text on a screen it shares with its owner. Positions pass through locate,
 * which adds the left margin, while step_cursor works from the cursor's actual column; heading,
 * notice and show_prompt switch colour, print, and leave the text colour set.
 */
#include "drillkit/printer.h"

#include "drillkit/number_text.h"
#include "drillkit/screen_places.h"

namespace drillkit {

void Printer::locate(int row, int col) { screen_.locate(row, block_.left_margin + col); }

void Printer::print(std::string_view cp437) { screen_.print(cp437); }

void Printer::print_at(int row, int col, std::string_view cp437) {
  locate(row, col);
  print(cp437);
}

// For 7 this prints " 7 " and steps back onto the trailing blank, so a following "x" gives " 7x".
void Printer::print_glued(int v) {
  print(printed_number(v));
  step_cursor(-1);
}

// The screen's cursor moves in absolute columns, so the step is taken from
// where the cursor stands, without the margin.
void Printer::step_cursor(int columns) { screen_.locate(screen_.cursor().row, screen_.cursor().col + columns); }

void Printer::set_color(int fg) { screen_.set_foreground(fg); }

void Printer::heading(int row, int col, std::string_view name) {
  screen_.clear();
  set_color(block_.title_color);
  print_at(row, col, name);
  set_color(block_.text_color);
}

void Printer::notice(int row, int col, std::string_view text) {
  set_color(block_.highlight_color);
  // The cursor is still hidden on return; nothing here shows it again.
  screen_.show_cursor(false);
  print_at(row, col, text);
  set_color(block_.text_color);
}

void Printer::show_prompt(int row, int col, std::string_view prompt) {
  set_color(block_.prompt_color);
  print_at(row, col, prompt);
  set_color(block_.text_color);
  print_at(places::key_label_row, places::end_label_col, "Esc-End");
}

}  // namespace drillkit
