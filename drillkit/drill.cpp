// The Drill's plumbing: its parts composed, the printing and the draws the
// topics use.
#include "drillkit/drill.h"

#include "drillkit/number_text.h"

namespace drillkit {

Drill::Drill(platform::Platform platform, CommonBlock& handed_over, Module& module, RandomSource* random)
    : block_(handed_over),
      platform_(platform),
      module_(module),
      own_random_(random ? nullptr : std::make_unique<SeededRandom>()),
      random_(random ? random : own_random_.get()),
      sounds_(platform.speaker, handed_over),
      keys_(platform.terminal, platform.clock, screen_, sounds_, handed_over),
      editor_(screen_, keys_, sounds_, handed_over) {}

void Drill::locate(int row, int col) { screen_.locate(row, block_.left_margin + col); }

void Drill::print(std::string_view cp437) { screen_.print(cp437); }

void Drill::print_at(int row, int col, std::string_view cp437) {
  locate(row, col);
  print(cp437);
}

void Drill::print_glued(int v) {
  print(printed_number(v));
  step_cursor(-1);
}

// The screen's cursor moves in absolute columns, so the step is taken from
// where the cursor stands, without the margin.
void Drill::step_cursor(int columns) { screen_.locate(screen_.cursor().row, screen_.cursor().col + columns); }

void Drill::set_color(int fg) { screen_.set_foreground(fg); }

void Drill::heading(int row, int col, std::string_view name) {
  screen_.clear();
  set_color(block_.title_color);
  print_at(row, col, name);
  set_color(block_.text_color);
}

void Drill::notice(int row, int col, std::string_view text) {
  set_color(block_.highlight_color);
  screen_.show_cursor(false);
  print_at(row, col, text);
  set_color(block_.text_color);
}

int Drill::random_int(int n) { return random_->random_int(n); }

float Drill::random_fraction() { return random_->fraction(); }

}  // namespace drillkit
