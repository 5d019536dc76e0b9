/*
 * Poses multiple-choice problems on linear inequalities and on sets of digits. One draw picks the
 * kind. That kind's method draws its numbers, prints the question rows, has helper functions build
 * four choices and returns the slot where the correct one landed, which goes to the answer entry.
 * The inequalities are built backwards from a whole-number boundary, so the solution is known
 * before the question is shown. In each kind, choice 1 is the correct one before placing.
 */
#include "modules/intro/inequalities_and_sets.h"

#include <algorithm>
#include <utility>

#include "drillkit/choices.h"
#include "drillkit/number_text.h"
#include "drillkit/special_chars.h"
#include "drillkit/topic_context.h"

namespace intro {

namespace {

using drillkit::number_text;

std::string_view relation_symbol(int r) {
  switch (r) {
    case 1:
      return "<";
    case 2:
      return drillkit::chars::less_equal;
    case 3:
      return ">";
    default:
      return drillkit::chars::greater_equal;
  }
}

// a, b, c, s and r in this order; b is 2 to 9.
Inequality draw_inequality(drillkit::TopicContext& drill) {
  // The right side is not drawn: d() derives it, which makes the boundary the whole number b. With
  // a = 3, b = 2, c = 4 and s = 1 it is 3·2 + 4 = 10, and 3x + 4 < 10 solves to x < 2.
  Inequality q{};
  q.a = drill.random_int(9);
  q.b = drill.random_int(8) + 1;
  q.c = drill.random_int(6) + 3;
  q.s = drill.random_int(2) == 1 ? 1 : -1;
  q.r = drill.random_int(4);
  return q;
}

bool contains(const Digits& set, int x) { return std::find(set.begin(), set.end(), x) != set.end(); }

// The draw gives 1 to 10, shifted here to the digits 0 to 9.
int draw_digit(const Draw& draw) { return draw(10) - 1; }

// A digit drawn again until it is not yet in the set and is in A exactly
// when it should be.
int draw_new_digit(const Draw& draw, const Digits& set, const Digits& a, bool in_a) {
  // The redrawing ends only while a fitting digit is left. A has four digits and leaves six
  // outside; the callers need at most three from A and four from outside.
  int x = draw_digit(draw);
  while (contains(set, x) || contains(a, x) != in_a) x = draw_digit(draw);
  return x;
}

// Two different places 1 to 4.
std::pair<int, int> draw_two_places(const Draw& draw) {
  const int m1 = draw(4);
  return {m1, drillkit::draw_other_than(draw, 4, m1)};
}

// The two question rows of the set kinds.
void show_set_question(drillkit::TopicContext& drill, const Digits& a, std::string_view second_row) {
  drill.print_at(7, 1, "If set A=" + set_text(a) + ", which is");
  drill.print_at(8, 1, second_row);
}

}  // namespace

// Dividing by a negative a turns the relation round but does not change whether the boundary
// itself belongs, so the code moves by two: ≥ becomes ≤, not <.
int opposite_relation(int r) { return r > 2 ? r - 2 : r + 2; }

bool relation_holds(int u, int r, int v) {
  switch (r) {
    case 1:
      return u < v;
    case 2:
      return u <= v;
    case 3:
      return u > v;
    default:
      return u >= v;
  }
}

std::string inequality_line(const Inequality& q, std::string_view closing) {
  // With a = -3, b = 2, c = 5 and s = -1 this is -6 - 5 = -11; under relation 4 the line reads -3x
  // - 5 ≥ -11 and solves to x ≤ 2.
  const int d = q.d();
  return drillkit::in_columns(q.a, q.a > 0 ? 1 : 2) + "x " + (q.s > 0 ? "+" : "-") + drillkit::printed_number(q.c) +
         std::string(relation_symbol(q.r)) + (d < 0 ? " " : "") + drillkit::printed_number(d) + std::string(closing);
}

std::string relation_text(int q, int v) { return "x " + std::string(relation_symbol(q)) + number_text(v); }

// The wrong values lie beyond the boundary on the side that does not solve. For x > 2 with t = 0
// the choices are 3, -2, 0 and -1. Because b is at least 2, -b stays apart from b - 2 and b - 3.
int member_choice(int i, int solved, int b, int t) {
  const bool above = solved > 2;  // x > b or x ≥ b
  switch (i) {
    case 1:
      // A strict relation excludes b, so its nearest member is one further on; ≥ and ≤ accept b
      // itself at t = 0.
      if (above) return solved == 3 ? b + 1 + t : b + t;
      return solved == 1 ? b - t - 1 : b - t;
    case 2:
      return above ? -b : b + 1;
    case 3:
      return above ? b - 2 : b + 2;
    default:
      return above ? b - 3 : b + 3;
  }
}

// The wrong choices turn the relation, move the boundary, or do both: for x < 2 and w = 6 they are
// x > 2, x < 6 and x > 6.
drillkit::ChoiceTexts solved_form_choices(int solved, int b, int w) {
  const int other = opposite_relation(solved);
  return {relation_text(solved, b), relation_text(other, b), relation_text(solved, w), relation_text(other, w)};
}

Replacements replacement_values(int f1, int f2, int p) {
  Replacements u{};
  // With p at least 1 the values rise strictly, which replacement_choice relies on. f1 = 5, f2 = 3
  // and p = 1 give -2 to 2.
  for (int k = 0; k < 5; ++k) u[static_cast<std::size_t>(k)] = f2 - f1 + k * p;
  return u;
}

std::string replacement_set_text(const Replacements& u) {
  std::string text = "{";
  for (std::size_t k = 0; k < u.size(); ++k) text += (k > 0 ? "," : "") + number_text(u[k]);
  return text + " }";
}

SplitReplacements split_replacements(const Replacements& u, int r, int b) {
  SplitReplacements split;
  // The order of u is kept, so each part is an unbroken run of the rising values. For -2 to 2 and
  // x < 1 the parts are "-2,-1, 0 " and " 1, 2 ".
  for (const int v : u) (relation_holds(v, r, b) ? split.solutions : split.others) += number_text(v) + ",";
  for (std::string* text : {&split.solutions, &split.others}) {
    // The last comma becomes the closing blank. An empty part has no last character to replace,
    // hence the test.
    if (!text->empty()) text->back() = ' ';
  }
  return split;
}

// Exactly one choice is the empty set: the correct choice 1 when no value solves, choice 2 when
// every value does, and choice 3 otherwise.
std::string replacement_choice(int i, const SplitReplacements& split, const Replacements& u, int q) {
  const auto value = [&u](int k) { return number_text(u[static_cast<std::size_t>(k - 1)]); };
  const bool all_solve = split.others.empty();
  switch (i) {
    case 1:
      return split.solutions;
    case 2:
      return split.others;
    case 3:
      // q stops at 4 so that q + 1 is still one of the five values.
      if (all_solve) return value(q) + "," + value(q + 1) + " ";
      if (!split.solutions.empty()) return "";
      return value(1) + "," + value(3) + "," + value(5) + " ";
    default:
      // When every value solves, the solutions text starts with the number
      // text of u1, which has two characters.
      if (all_solve) return split.solutions.substr(0, 2) + " ";
      // Solutions form a run from one end of the values, so the second and fourth alone can never
      // be the correct set.
      return value(2) + "," + value(4) + " ";
  }
}

std::string set_text(const Digits& set) {
  std::string text = "{";
  for (std::size_t k = 0; k < set.size(); ++k) text += (k > 0 ? ", " : "") + std::to_string(set[k]);
  return text + "}";
}

Digits draw_set_a(const Draw& draw) {
  Digits a;
  for (int k = 0; k < 4; ++k) {
    int x = draw_digit(draw);
    while (contains(a, x)) x = draw_digit(draw);
    a.push_back(x);
  }
  return a;
}

// With A = {3, 7, 0, 5} and the draws 7, 2, 3 the result is {7, 3}. If no drawn digit is in A it
// is empty, which is still a subset of A.
Digits draw_some_of(const Draw& draw, const Digits& a) {
  Digits subset;
  const int count = draw(3);
  for (int k = 0; k < count; ++k) {
    int x = draw_digit(draw);
    while (contains(subset, x)) x = draw_digit(draw);
    // A digit outside A uses up its turn, so the result can be shorter than count.
    if (contains(a, x)) subset.push_back(x);
  }
  return subset;
}

Digits draw_disjoint(const Draw& draw, const Digits& a) {
  Digits set;
  // At least one digit is needed here: an empty set would be a subset of A and so a second correct
  // choice.
  const int count = draw(4);
  for (int k = 0; k < count; ++k) set.push_back(draw_new_digit(draw, set, a, false));
  return set;
}

Digits draw_mixed(const Draw& draw, const Digits& a) {
  const auto [m1, m2] = draw_two_places(draw);
  Digits set;
  for (int i = 1; i <= 4; ++i) set.push_back(draw_new_digit(draw, set, a, i != m1 && i != m2));
  return set;
}

// The lists are taken by value, so sorting them leaves the callers' sets in the order drawn, which
// is the order shown.
bool same_members(Digits x, Digits y) {
  std::sort(x.begin(), x.end());
  std::sort(y.begin(), y.end());
  return x == y;
}

Digits draw_subset(const Draw& draw, const Digits& a) {
  Digits subset;
  const int count = draw(3);
  for (int k = 0; k < count; ++k) subset.push_back(draw_new_digit(draw, subset, a, true));
  return subset;
}

// The length m3 must reach the earlier marked place, or the set could lie wholly in A. With places
// 2 and 4 and length 3 the digits are in A, outside, in A.
Digits draw_non_subset(const Draw& draw, const Digits& a) {
  auto [m1, m2] = draw_two_places(draw);
  // After the swap m1 is the earlier place, at most 3, so the redrawing of m3 below can end.
  if (m2 < m1) std::swap(m1, m2);
  int m3 = draw(4);
  while (m3 < m1) m3 = draw(4);
  Digits set;
  for (int i = 1; i <= m3; ++i) set.push_back(draw_new_digit(draw, set, a, i != m1 && i != m2));
  return set;
}

// Each of these sets is infinite, so none can be a subset of the four digits of A.
std::string_view named_set(int z) {
  switch (z) {
    case 1:
      return "set of integers";
    case 2:
      return "set of real numbers";
    case 3:
      return "set of whole numbers";
    default:
      return "set of irrational numbers";
  }
}

drillkit::Outcome InequalitiesAndSets::next_problem(drillkit::TopicContext& drill) {
  drill.heading(4, 5, inequalities_and_sets_name);

  int slot = 0;
  switch (drill.random_int(6)) {
    case 1:
      slot = member(drill);
      break;
    case 2:
      slot = solved_form(drill);
      break;
    case 3:
      slot = set_builder(drill);
      break;
    case 4:
      slot = replacement_set(drill);
      break;
    case 5:
      slot = subset(drill);
      break;
    default:
      slot = not_subset(drill);
      break;
  }
  return drill.enter_answer(drillkit::Question::choice(slot));
}

int InequalitiesAndSets::member(drillkit::TopicContext& drill) {
  Inequality q = draw_inequality(drill);
  // Negating a after the draw is enough, since d() and solved_relation() are worked out from a on
  // each call.
  if (drill.random_int(2) == 2) q.a = -q.a;
  drill.print_at(7, 1, "A member of the solution set of");
  drill.print_at(8, 1, inequality_line(q, "is"));
  const int solved = q.solved_relation();
  // How far the correct member lies beyond the boundary is drawn once its
  // slot is taken.
  const drillkit::PlacedChoices placed = drillkit::place_each(drill, [&](int i) {
    // Only the correct member uses a distance; drawing for the other choices as well would shift
    // the sequence of later draws.
    const int t = i == 1 ? drill.random_int(10) - 1 : 0;
    return drillkit::in_columns(member_choice(i, solved, q.b, t), 3);
  });
  drillkit::show_choices(drill, placed.in_slots, 11, 8);
  return placed.correct_slot;
}

namespace {

// The choices of kinds 2 and 3 with a wrong boundary c beyond b on a drawn
// side (never b, since c is at least 4), each wrapped as the kind shows it.
int place_solved_forms(drillkit::TopicContext& drill, const Inequality& q, std::string_view before,
                       std::string_view after) {
  // With b = 2 and c = 4 the wrong boundary is 6 or -2.
  const int w = drill.random_int(2) == 2 ? q.c + q.b : q.b - q.c;
  drillkit::ChoiceTexts texts = solved_form_choices(q.solved_relation(), q.b, w);
  for (std::string& text : texts) text = std::string(before) + text + std::string(after);
  return drillkit::place_choices(drill, texts, 8);
}

}  // namespace

int InequalitiesAndSets::solved_form(drillkit::TopicContext& drill) {
  Inequality q = draw_inequality(drill);
  if (drill.random_int(2) == 1) q.a = -q.a;
  drill.print_at(7, 7, "If " + inequality_line(q, "then"));
  return place_solved_forms(drill, q, "", "");
}

int InequalitiesAndSets::set_builder(drillkit::TopicContext& drill) {
  Inequality q = draw_inequality(drill);
  if (drill.random_int(2) == 2) q.a = -q.a;
  drill.print_at(7, 7, "The solution set for");
  drill.print_at(8, 7, inequality_line(q, "is"));
  return place_solved_forms(drill, q, "{x|", "}");
}

int InequalitiesAndSets::replacement_set(drillkit::TopicContext& drill) {
  const int p = drill.random_int(2);
  const int f1 = drill.random_int(6);
  const int f2 = drill.random_int(6);
  const Replacements u = replacement_values(f1, f2, p);
  Inequality q = draw_inequality(drill);
  // Lowering b keeps the question consistent because d() is computed afterwards from the new b.
  // Here a stays positive, so q.r already is the solved relation and is passed on as it is.
  if (q.b == q.a) q.b = q.b - 1;
  drill.print_at(7, 1, "If the replacement set for x is");
  drill.print_at(8, 1, replacement_set_text(u) + " then the");
  drill.print_at(9, 1, "solution set for " + inequality_line(q, "is"));
  const SplitReplacements split = split_replacements(u, q.r, q.b);
  // The neighbouring values of choice 3 are drawn once its slot is taken.
  const drillkit::PlacedChoices placed = drillkit::place_each(drill, [&](int i) {
    // The pick matters only when every value solves; otherwise replacement_choice does not read it
    // and 0 stands in.
    const int pick = i == 3 && split.others.empty() ? drill.random_int(4) : 0;
    return "{" + replacement_choice(i, split, u, pick) + "}";
  });
  drillkit::show_choices(drill, placed.in_slots, 11, 8);
  return placed.correct_slot;
}

int InequalitiesAndSets::subset(drillkit::TopicContext& drill) {
  const Draw draw = drillkit::draws_of(drill);
  const Digits a = draw_set_a(draw);
  show_set_question(drill, a, "a subset of A?");
  const Digits some = draw_some_of(draw, a);
  const Digits disjoint = draw_disjoint(draw, a);
  const Digits mixed = draw_mixed(draw, a);
  // The named set is drawn once its slot is taken.
  int z = 0;
  // This must run before show_choices, because z gets its value inside it and then decides the
  // column.
  const drillkit::PlacedChoices placed = drillkit::place_each(drill, [&](int i) {
    switch (i) {
      case 1:
        return set_text(some);
      case 2:
        return set_text(disjoint);
      case 3:
        z = drill.random_int(4);
        return std::string(named_set(z));
      default:
        return set_text(mixed);
    }
  });
  // The longest named set moves the list two columns to the left.
  drillkit::show_choices(drill, placed.in_slots, 11, z == 4 ? 6 : 8);
  return placed.correct_slot;
}

int InequalitiesAndSets::not_subset(drillkit::TopicContext& drill) {
  const Draw draw = drillkit::draws_of(drill);
  const Digits a = draw_set_a(draw);
  show_set_question(drill, a, "not a subset of A?");
  const Digits first = draw_subset(draw, a);
  // Both subsets have one to three digits, so neither can equal A or the empty set, one of which
  // is choice 3.
  Digits second = draw_subset(draw, a);
  // Two subsets of the same members, in whatever order, are one set.
  while (same_members(second, first)) second = draw_subset(draw, a);
  const Digits outside = draw_non_subset(draw, a);
  // Whether A itself or the empty set is offered is drawn once its slot is
  // taken.
  const drillkit::PlacedChoices placed = drillkit::place_each(drill, [&](int i) {
    switch (i) {
      case 1:
        return set_text(outside);
      case 2:
        return set_text(second);
      case 3:
        // A and the empty set are both subsets of A, so either is a wrong answer to this question.
        return drill.random_int(2) == 1 ? set_text(a) : set_text({});
      default:
        return set_text(first);
    }
  });
  drillkit::show_choices(drill, placed.in_slots, 11, 8);
  return placed.correct_slot;
}

}  // namespace intro
