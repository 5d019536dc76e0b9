// The notation of print: a line of the screen's text written as a page
// writes maths, as runs (plain, raised, stacked fractions, square roots,
// variables in italic), its wording where the screen's reads oddly in
// print, and the key's one-line form of the same.
#pragma once

#include <string>
#include <vector>

namespace worksheet {

// A piece of a line: normal text, an exponent printed raised and smaller,
// a fraction stacked: its numerator over a rule over its denominator, or a
// square root: the radical sign with its bar over the whole of `text`.
struct Run {
  std::u32string text;
  bool raised = false;
  std::vector<Run> numerator;  // a fraction's, when not empty
  std::vector<Run> denominator;
  bool radical = false;
  bool italic = false;  // a variable's letters, as maths sets them
  bool fraction() const { return !numerator.empty(); }
};
bool operator==(const Run& a, const Run& b);

// How wide a raised character is, in cells of the normal text.
inline constexpr double raised_scale = 0.65;

// Width of runs, in cells.
double runs_cells(const std::vector<Run>& runs);

// Whether runs are a plain number (as a choice of an angle's size is).
bool is_plain_number(const std::vector<Run>& runs);

// Screen text written as a page writes it: the runs of a line outside a figure.
std::vector<Run> paper_notation(const std::u32string& text);

// The key's entry of a typed problem: the answer as the screen's verdict
// shows it, in the page's signs, with the degree sign for an angle.
std::vector<Run> key_text(const std::string& answer_utf8, bool angle);

// A line as it reads on paper, its wording where the screen's reads oddly
// in print: "decimal places" for "decimal positions", "y-intercept",
// "in degrees", "the following equation" where an equation follows.
// `before` is the line above (a phrase may run over from it), `solving`
// whether the problem asks to solve an equation.
std::u32string paper_wording(const std::u32string& line, const std::u32string& before, bool solving);

// Runs as plain UTF-8, a raised run after "^" ("x^10"), a fraction as
// "{x + 9}/{7}", a square root as "√" and its radicand: for tests.
std::string runs_utf8(const std::vector<Run>& runs);

// The runs with every fraction written on one line again, "(x + 9)/7", as
// the key prints them.
std::vector<Run> inline_fractions(const std::vector<Run>& runs);

}  // namespace worksheet
