#include "modules/intro/number_properties.h"

#include <algorithm>
#include <array>
#include <vector>

#include "drillkit/choices.h"
#include "drillkit/number_text.h"
#include "drillkit/topic_context.h"

namespace intro {

namespace {

using drillkit::in_columns;
using drillkit::printed_number;

constexpr std::array<PropertyName, 7> group1_names = {{
    {"Additive inverse property", ""},
    {"Multiplicative identity property", ""},
    {"Commutative property of addition", ""},
    {"Commutative property of", "multiplication"},
    {"Associative property of addition", ""},
    {"Associative property of", "multiplication"},
    {"Distributive property of", "multiplication over addition"},
}};

constexpr std::array<PropertyName, 7> group2_names = {{
    {"Additive inverse property", ""},
    {"Transitive property of equality", ""},
    {"Commutative property of addition", ""},
    {"Additive identity property", ""},
    {"Reflexive property of equality", ""},
    {"Symmetric property of equality", ""},
    {"Distributive property of", "multiplication over addition"},
}};

// A number in a field of one column (1 to 9).
std::string digit(int v) { return in_columns(v, 1); }

// Properties 1, 3 and 7 read the same in both groups.
bool same_in_both_groups(int p) { return p == 1 || p == 3 || p == 7; }

}  // namespace

PropertyName property_name(int g, int p) {
  return (g == 1 ? group1_names : group2_names)[static_cast<std::size_t>(p - 1)];
}

Equation property_equation(int g, int p, int a, int b, int c) {
  const std::string A = digit(a);
  const std::string B = digit(b);
  const std::string C = digit(c);
  switch (p) {
    case 1:
      return {6, printed_number(a) + "+ (" + in_columns(-a, 2) + ") = 0"};
    case 3:
      return {6, printed_number(a) + "+" + printed_number(b) + "=" + printed_number(b) + "+" + printed_number(a)};
    case 7:
      return {6, A + "(x + " + B + ") = " + A + "x +" + printed_number(a * b)};
    default:
      break;
  }
  if (g == 1) {
    switch (p) {
      case 2:
        return {6, "(" + in_columns(-a, 2) + ")(1) = " + in_columns(-a, 2)};
      case 4:
        return {6, A + "(" + B + ") = " + B + "(" + A + ")"};
      case 5:
        return {6, printed_number(a) + "+ (" + B + " + " + C + ") = (" + A + " + " + B + ") +" + printed_number(c)};
      default:
        return {6, "((" + A + ")(" + B + "))(" + C + ") = (" + A + ")((" + B + ")(" + C + "))"};
    }
  }
  switch (p) {
    case 2:
      return {2, "If x = y and y = " + A + ", then x = " + A};
    case 4:
      return {6, printed_number(a) + "+ 0 =" + printed_number(a)};
    case 5: {
      // The same product of two letters on both sides: what equality's
      // reflexive property says (ec = ec; exchanging the letters would show
      // the commutative property instead).
      const std::string letters{static_cast<char>(96 + a), static_cast<char>(96 + b)};
      return {10, letters + " = " + letters};
    }
    default:
      return {6, ""};  // the symmetric property is never asked
  }
}

drillkit::Outcome NumberProperties::next_problem(drillkit::TopicContext& drill) {
  drill.heading(2, 7, number_properties_name);

  // Three different numbers and the group.
  int a = 0, b = 0, c = 0, g = 0;
  do {
    a = drill.random_int(9);
    b = drill.random_int(9);
    c = drill.random_int(9);
    g = drill.random_int(2);
  } while (a == b || c == a || c == b);

  // The asked property in its slot: not the previous one again (properties
  // 1, 3 and 7 not even in the other group), and never the symmetric
  // property of equality.
  int p = 0;
  drillkit::ChoiceSlots slots;
  int correct_slot = 0;
  for (;;) {
    p = drill.random_int(7);
    slots = drillkit::ChoiceSlots{};
    correct_slot = slots.take(drill);
    const bool repeated = p == last_property && (g == last_group || same_in_both_groups(last_property));
    if (!repeated && !(g == 2 && p == 6)) break;
  }
  last_group = g;
  last_property = p;

  // Three other properties of the group, each in a free slot.
  std::array<int, 4> slot_value{};
  slot_value[static_cast<std::size_t>(correct_slot - 1)] = p;
  std::vector<int> shown = {p};
  for (int i = 0; i < 3; ++i) {
    int d = 0;
    do {
      d = drill.random_int(7);
    } while (std::find(shown.begin(), shown.end(), d) != shown.end());
    shown.push_back(d);
    slot_value[static_cast<std::size_t>(slots.take(drill) - 1)] = d;
  }

  drill.print_at(4, 0, "Which property justifies the");
  drill.print_at(5, 0, "following equation?");
  int row = 9;
  for (int i = 1; i <= 4; ++i) {
    const PropertyName name = property_name(g, slot_value[static_cast<std::size_t>(i - 1)]);
    drill.print_at(row, 0, drillkit::choice_label(i) + " ");
    drill.print(name.first);
    if (!name.second.empty()) drill.print_at(++row, 3, name.second);
    ++row;
  }
  const Equation equation = property_equation(g, p, a, b, c);
  drill.print_at(7, equation.col, equation.text);

  return drill.enter_answer(drillkit::Question::choice(correct_slot));
}

}  // namespace intro
