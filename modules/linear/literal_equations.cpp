#include "modules/linear/literal_equations.h"

#include <utility>
#include <vector>

#include "drillkit/choices.h"
#include "drillkit/topic_context.h"

namespace linear {

std::string substitute_digits(std::string_view text, Digits digits) {
  std::string out(text);
  for (char& ch : out) {
    if (ch == 'q') ch = digits.q;
    if (ch == 'y') ch = digits.y;
    if (ch == 'z') ch = digits.z;
  }
  return out;
}

bool same_value(int row, int s, int t, Digits digits) {
  if (s > t) std::swap(s, t);
  const auto pair = [&](int a, int b) { return s == a && t == b; };
  switch (row) {
    case 7:  // "(qd-yc)/z" and "qd/z-yc", "(qd+yc)/z" and "qd/z+yc"
      return digits.z == '1' && (pair(1, 3) || pair(2, 4));
    case 9:  // "(qd-zx)/y" and "qd/y-zx", "(qd+zx)/y" and "qd/y+zx"
      return digits.y == '1' && (pair(1, 3) || pair(2, 4));
    case 10:  // "(qd+zx)/y" and "qd/y+zx", "(qd-zx)/y" and "qd/y-zx"
      return digits.y == '1' && (pair(1, 4) || pair(2, 3));
    case 11:  // "(yc+zx)/q" and "(yc+zx)*q"
      return digits.q == '1' && pair(1, 3);
    case 12:  // "(yc+zx)/q" and "(yc+zx)*q"
      return digits.q == '1' && pair(2, 3);
    default:
      return false;
  }
}

bool same_value_as_correct(int row, int text, Digits digits) { return same_value(row, 1, text, digits); }

void LiteralEquations::start(drillkit::TopicContext&) {
  literal_table = {{
      {"a+bx=c then x", "(c-a)/b", "(c+a)/b", "c/b-a", "c/b+a", "c/(a+b)", "c/(a-b)"},
      {"a-bx=c then x", "(c-a)/-b", "(c+a)/-b", "c/b-a", "c/b+a", "c/(a-b)", "c/(b-a)"},
      {"a+bx=c then a", "c-bx", "c+bx", "c/bx", "c*bx", "bx-c", "bx/c"},
      {"a-bx=c then a", "c+bx", "c-bx", "c/bx", "c*bx", "bx-c", "bx/c"},
      {"a+bx=c then b", "(c-a)/x", "(c+a)/x", "c/x-a", "c/x+a", "c/(a+x)", "c/(a-x)"},
      {"a-bx=c then b", "(c-a)/-x", "(c+a)/-x", "c/x-a", "c/x+a", "c/(a-x)", "c/(x-a)"},
      {"yc+zx=qd then x", "(qd-yc)/z", "(qd+yc)/z", "qd/z-yc", "qd/z+yc", "qd/(yc+z)", "qd/(yc-z)"},
      {"yc-zx=qd then x", "(qd-yc)/-z", "(qd+yc)/-z", "qd/z-yc", "qd/z+yc", "qd/(yc+z)", "qd/(z-yc)"},
      {"yc+zx=qd then c", "(qd-zx)/y", "(qd+zx)/y", "qd/y-zx", "qd/y+zx", "qd/(zx+y)", "qd/(zx-y)"},
      {"yc-zx=qd then c", "(qd+zx)/y", "(qd-zx)/y", "qd/y-zx", "qd/y+zx", "qd/(zx+y)", "qd/(zx-y)"},
      {"yc+zx=qd then d", "(yc+zx)/q", "(yc-zx)/q", "(yc+zx)*q", "q/(yc+zx)", "-q/(yc+zx)", "-(yc+zx)/q"},
      {"yc-zx=qd then d", "(yc-zx)/q", "(yc+zx)/q", "(yc+zx)*q", "q/(yc+zx)", "-q/(yc+zx)", "-(yc+zx)/q"},
  }};
}

drillkit::Outcome LiteralEquations::next_problem(drillkit::TopicContext& drill) {
  drill.heading(4, 7, literal_equations_name);

  const int r = drillkit::draw_other_than(drill, 12, last_row);
  last_row = r;
  Digits digits{};
  digits.z = static_cast<char>('0' + drill.random_int(9));
  digits.y = static_cast<char>('0' + drill.random_int(9));
  digits.q = static_cast<char>('0' + drillkit::draw_other_than(drill, 9, digits.y - '0'));

  const LiteralRow& row = literal_table[static_cast<std::size_t>(r - 1)];
  const auto shown = [&](const std::string& text) { return r > 6 ? substitute_digits(text, digits) : text; };
  drill.print_at(7, 4, "If ");
  drill.print(shown(row[0]));
  drill.print(" equals");

  // The correct text and three different wrong ones, each in a drawn free
  // slot. A column is drawn for the correct text too and counts as used.
  // A wrong text that reads as the correct one in value is passed over
  // (and stays free), so that no student who picks it is judged wrong, and
  // so is one that reads as a wrong one already taken.
  std::array<bool, 8> column_used{};
  std::vector<int> texts_taken{1};
  const auto same_as_taken = [&](int text) {
    for (const int taken : texts_taken) {
      if (same_value(r, text, taken, digits)) return true;
    }
    return false;
  };
  const auto passed_over = [&](int i, int j) {
    return column_used[static_cast<std::size_t>(j)] || (i >= 2 && same_as_taken(j - 1));
  };
  int correct_column = 0;
  const drillkit::PlacedChoices placed = drillkit::place_each(drill, [&](int i) {
    // Where a digit 1 makes two pairs of texts one value each, the column
    // drawn for the correct text can leave too few wrong texts of values
    // of their own: it is given back then, its text one of them.
    bool any_left = false;
    for (int k = 3; k <= 7; ++k) any_left = any_left || !passed_over(i, k);
    if (!any_left) column_used[static_cast<std::size_t>(correct_column)] = false;
    int j = drill.random_int(5) + 2;
    while (passed_over(i, j)) j = drill.random_int(5) + 2;
    if (i == 1) correct_column = j;
    column_used[static_cast<std::size_t>(j)] = true;
    if (i >= 2) texts_taken.push_back(j - 1);
    return shown(row[i == 1 ? 1 : static_cast<std::size_t>(j - 1)]);
  });
  drillkit::show_choices(drill, placed.in_slots, 10, 10);
  const int correct = placed.correct_slot;

  return drill.enter_answer(drillkit::Question::choice(correct));
}

}  // namespace linear
