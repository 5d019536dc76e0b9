// Topic 7, "Inequalities and Sets": a member, the solved form and the
// solution set of a linear inequality, its solutions within a replacement
// set, and the subsets of a set of four digits; all chosen among four.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "drillkit/choices.h"
#include "drillkit/module.h"
#include "drillkit/random.h"

namespace intro {

inline constexpr std::string_view inequalities_and_sets_name = "Inequalities and Sets";

// The relations by their codes: 1 "<", 2 ≤, 3 ">", 4 ≥.
// The relation that points the other way: 1 and 3, 2 and 4 exchanged.
int opposite_relation(int r);
// Whether u r v holds.
bool relation_holds(int u, int r, int v);

// a·x + s·c r d with d = a·b + s·c: its solutions are x r' b, where r' is r
// for a positive a and the opposite relation for a negative one.
struct Inequality {
  int a;  // 1 to 9, in some kinds negated
  int b;  // the boundary
  int c;  // 4 to 9
  int s;  // +1 or -1
  int r;  // 1 to 4
  int d() const { return a * b + s * c; }
  int solved_relation() const { return a < 0 ? opposite_relation(r) : r; }
};

// The inequality as the question shows it, then the closing word:
// "3x + 4 < 10 is", "-3x - 5 ≥ -11 is".
std::string inequality_line(const Inequality& q, std::string_view closing);
// "x", the relation q and the number text of v: "x < 2", "x ≥ 2", "x <-3".
std::string relation_text(int q, int v);

// Kind 1: the value of choice i (1 to 4, the correct one first) for the
// solutions x r' b; t (0 to 9) says how far the correct member lies beyond
// the boundary.
int member_choice(int i, int solved, int b, int t);
// Kinds 2 and 3: the relation texts in the order placed, for the solutions
// x r' b and the wrong boundary w.
drillkit::ChoiceTexts solved_form_choices(int solved, int b, int w);

// Kind 4: five replacement values from u1 = f2 - f1 in steps of p.
using Replacements = std::array<int, 5>;
Replacements replacement_values(int f1, int f2, int p);
// The replacement set as the question shows it: "{-2,-1, 0, 1, 2 }".
std::string replacement_set_text(const Replacements& u);
// The values that solve u r b and those that do not, as number texts joined
// by "," with a blank at the end: "-2,-1, 0 "; empty when there are none.
struct SplitReplacements {
  std::string solutions;
  std::string others;
};
SplitReplacements split_replacements(const Replacements& u, int r, int b);
// The text between the braces of choice i (1 to 4, the correct one first);
// q (1 to 4) picks the two neighbouring values of choice 3 when every value
// is a solution.
std::string replacement_choice(int i, const SplitReplacements& split, const Replacements& u, int q);

// Kinds 5 and 6: sets of digits in the order drawn.
using Digits = std::vector<int>;
// "{3, 7, 0, 5}"; "{}" without elements.
std::string set_text(const Digits& set);
// Whether two lists of digits hold the same members, in any order.
bool same_members(Digits x, Digits y);
using drillkit::Draw;
// Set A: four different digits.
Digits draw_set_a(const Draw& draw);
// Kind 5: a subset of A of up to three digits (digits drawn outside A are
// dropped), a set of one to four digits none of which is in A, and four
// digits of which two, at drawn places, are not in A.
Digits draw_some_of(const Draw& draw, const Digits& a);
Digits draw_disjoint(const Draw& draw, const Digits& a);
Digits draw_mixed(const Draw& draw, const Digits& a);
// Kind 6: a subset of A of one to three digits, and a set whose digit at a
// drawn place (and at a second one, when the set reaches it) is not in A.
Digits draw_subset(const Draw& draw, const Digits& a);
Digits draw_non_subset(const Draw& draw, const Digits& a);
// The named set z (1 to 4) of kind 5's third choice.
std::string_view named_set(int z);

class InequalitiesAndSets : public drillkit::Topic {
 public:
  drillkit::Outcome next_problem(drillkit::TopicContext& drill) override;

 private:
  static int member(drillkit::TopicContext& drill);
  static int solved_form(drillkit::TopicContext& drill);
  static int set_builder(drillkit::TopicContext& drill);
  static int replacement_set(drillkit::TopicContext& drill);
  static int subset(drillkit::TopicContext& drill);
  static int not_subset(drillkit::TopicContext& drill);
};

}  // namespace intro
