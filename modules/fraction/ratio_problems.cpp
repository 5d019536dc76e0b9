/*
 * Turns already drawn numbers into a question's lines and its whole-number answer, without drawing
 * or printing. The numbers are not checked here, so the callers must keep the ranges that make the
 * answers whole and the texts fit. The answer is computed from the same numbers as the text, so a
 * change to one must be matched in the other.
 */
#include "modules/fraction/ratio_problems.h"

#include "drillkit/number_text.h"

namespace fraction {

using drillkit::number_text;
using drillkit::picture;
using drillkit::printed_number;

// With a = 20, b = 10 and c = 3 the pole is 30 feet tall with a shadow of 10, so the tree is 3 *
// 20 = 60 feet tall.
WholeNumberProblem tree_height(int a, int b, int c) {
  return {{{7, 0, "A tree casts a shadow" + printed_number(a) + "feet long."},
           {8, 0, "At the same time, a pole" + printed_number(c * b) + "feet"},
           {9, 0, "tall casts a shadow" + printed_number(b) + "feet long."},
           {10, 0, "What is the height of the tree in"},
           {11, 0, "feet?"}},
          a * c};
}

// The divisions are exact only because a and b are multiples of s. With s = 4, a = 20 and b = 12
// the pole's shadow is 3 feet and the tree's is 5; when b equals s the text says "foot".
WholeNumberProblem tree_shadow(int s, int a, int b) {
  return {{{7, 0, "A tree is" + printed_number(a) + "feet tall.  At the"},
           {8, 0, "same time a pole" + printed_number(b) + "feet tall casts"},
           {9, 0, "a shadow" + printed_number(b / s) + (b / s == 1 ? "foot" : "feet") + " long.  What is the"},
           {10, 0, "length in feet of the shadow cast"},
           {11, 0, "by the tree?"}},
          a / s};
}

WholeNumberProblem same_rate(int a, int b, int c, int v) {
  const char* vehicle = v == 1 ? "A train" : v == 2 ? "A car" : "A bus";
  return {{{7, 1, std::string(vehicle) + " can travel" + printed_number(a) + "miles in" + printed_number(b)},
           {8, 1, "hours.  How far can it travel in"},
           // The number's leading blank falls on column 0: its digits line up with the rows above.
           {9, 0, printed_number(c * b) + "hours at the same rate?"}},
          c * a};
}

WholeNumberProblem map_scale(int b, int c) {
  return {{{7, 2, "On a map, 1 inch represents" + printed_number(b)},
           {8, 2, "miles.  How many miles are"},
           {9, 2, "represented by" + printed_number(c) + "inches?"}},
          c * b};
}

// With a = 3, b = 10 and c = 4 the sum is 12 + 40 = 52; w = 1 asks for 12, w = 2 for 40.
WholeNumberProblem ratio_and_sum(int a, int b, int c, int w) {
  return {{{7, 1, "Two numbers are of the ratio" + printed_number(a)},
           {8, 1, picture("to ##.", b) + "  If the sum of the two"},
           {9, 1, "numbers is" + number_text(c * a + c * b) + ", then what is the"},
           {10, 1, std::string(w == 1 ? "smaller" : "larger") + " number?"}},
          // a is at most 8 and b at least 10: a's part is the smaller.
          w == 1 ? c * a : c * b};
}

// All four forms have the same solution, c * b. With a = 10, b = 15 and c = 3, d is 30, and 30/10
// = x/15, x/30 = 15/10, 15/x = 10/30 and 10/15 = 30/x all give x = 45.
WholeNumberProblem proportion(int a, int b, int c, int w) {
  const int d = c * a;
  std::string form;
  switch (w) {
    case 1:  // d/a = x/b
      form = picture("##", d) + picture("/##", a) + picture(" = x/##", b);
      break;
    case 2:  // x/d = b/a
      form = picture("x/##", d) + picture(" = ##", b) + picture("/##", a);
      break;
    case 3:  // b/x = a/d
      form = picture("##", b) + picture("/x = ##", a) + picture("/##", d);
      break;
    default:  // a/b = d/x
      form = picture("##", a) + picture("/##", b) + picture(" = ##", d) + "/x";
      break;
  }
  return {{{8, 3, "Solve for x:  " + form + "."}}, c * b};
}

}  // namespace fraction
