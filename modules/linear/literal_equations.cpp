#include "modules/linear/literal_equations.h"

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

bool same_value_as_correct(int row, int text, Digits digits) {
  switch (row) {
    case 7:  // "qd/z-yc" and "(qd-yc)/z"
      return text == 3 && digits.z == '1';
    case 9:  // "qd/y-zx" and "(qd-zx)/y"
      return text == 3 && digits.y == '1';
    case 10:  // "qd/y+zx" and "(qd+zx)/y"
      return text == 4 && digits.y == '1';
    case 11:  // "(yc+zx)*q" and "(yc+zx)/q"
      return text == 3 && digits.q == '1';
    default:
      return false;
  }
}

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
  // (and stays free), so that no student who picks it is judged wrong.
  std::array<bool, 8> column_used{};
  const drillkit::PlacedChoices placed = drillkit::place_each(drill, [&](int i) {
    int j = drill.random_int(5) + 2;
    while (column_used[static_cast<std::size_t>(j)] || (i >= 2 && same_value_as_correct(r, j - 1, digits))) {
      j = drill.random_int(5) + 2;
    }
    column_used[static_cast<std::size_t>(j)] = true;
    return shown(row[i == 1 ? 1 : static_cast<std::size_t>(j - 1)]);
  });
  drillkit::show_choices(drill, placed.in_slots, 10, 10);
  const int correct = placed.correct_slot;

  return drill.enter_answer(drillkit::Question::choice(correct));
}

}  // namespace linear
