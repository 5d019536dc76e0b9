// Topic 3, "Literal Equations": a formula and one of its letters; the
// student picks the text that expresses the letter by the others among four.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "drillkit/module.h"

namespace linear {

inline constexpr std::string_view literal_equations_name = "Literal Equations";

// A row of the table: text 0 the question, text 1 the correct answer, texts
// 2 to 6 wrong ones. In rows 7 to 12 the letters y, z and q stand for digits.
using LiteralRow = std::array<std::string, 7>;
using LiteralTable = std::array<LiteralRow, 12>;

// The digits ('1' to '9') that stand for z, y and q in one problem.
struct Digits {
  char z;
  char y;
  char q;
};

// The text with every q, y and z replaced by its digit.
std::string substitute_digits(std::string_view text, Digits digits);

// Whether text 2 to 6 of table row 1 to 12, with the digits put in, has the
// value of the row's correct text: a digit 1 makes a division or a
// multiplication by it vanish, and four wrong texts then read as the
// correct one in value ("8d/1+3x" and "(8d+3x)/1").
bool same_value_as_correct(int row, int text, Digits digits);

// Whether texts s and t (1 to 6, 1 the correct one) of table row 1 to 12,
// with the digits put in, have one value: the four pairs above, and two
// pairs of wrong texts the same digit 1 makes one ("(8d+3x)/1" and
// "(8d+3x)*1").
bool same_value(int row, int s, int t, Digits digits);

class LiteralEquations : public drillkit::Topic {
 public:
  // Fills the table; draws nothing.
  void start(drillkit::TopicContext& drill) override;
  drillkit::Outcome next_problem(drillkit::TopicContext& drill) override;

  LiteralTable literal_table;
  // The table row of the previous problem, for the whole run of the program:
  // no row comes twice in a row, also across visits of the topic.
  int last_row = 0;
};

}  // namespace linear
