// The Drill's plumbing: its parts composed; the printing and the draws the
// topics use.
#include "drillkit/drill.h"

namespace drillkit {

// Members are initialised in the order the class declares them, and the parts rely on it: screen_,
// sounds_ and keys_ exist before the editor that refers to them, and own_random_ before random_,
// which may point to its object. A random source passed in stays the caller's and must outlive the
// Drill, as must the block and the module.
Drill::Drill(platform::Platform platform, CommonBlock& handed_over, Module& module, RandomSource* random)
    : block_(handed_over),
      platform_(platform),
      module_(module),
      printer_(screen_, handed_over),
      own_random_(random ? nullptr : std::make_unique<SeededRandom>()),
      random_(random ? random : own_random_.get()),
      sounds_(platform.speaker, handed_over),
      keys_(platform.terminal, platform.clock, screen_, sounds_, handed_over),
      editor_(screen_, keys_, sounds_, handed_over) {}

void Drill::print(std::string_view cp437) { printer_.print(cp437); }
void Drill::print_at(int row, int col, std::string_view cp437) { printer_.print_at(row, col, cp437); }
void Drill::print_glued(int v) { printer_.print_glued(v); }
void Drill::step_cursor(int columns) { printer_.step_cursor(columns); }
void Drill::heading(int row, int col, std::string_view name) { printer_.heading(row, col, name); }
void Drill::notice(int row, int col, std::string_view text) { printer_.notice(row, col, text); }
void Drill::show_prompt(int row, int col, std::string_view prompt) { printer_.show_prompt(row, col, prompt); }

// Both draws go through random_, so a source passed to the constructor decides these numbers.
int Drill::random_int(int n) { return random_->random_int(n); }

float Drill::random_fraction() { return random_->fraction(); }

}  // namespace drillkit
