/*
 * Poses multiple-choice problems on integers. Each round draws a kind that is still allowed,
 * prints its question, fills four choice texts and records which of them is right; a shared ending
 * then places and shows them and hands the right slot to the answer entry. The flags that retire a
 * question last from one problem to the next, and start() has to clear them when the topic is
 * entered again.
 */
#include "modules/intro/integers.h"

#include "drillkit/choices.h"
#include "drillkit/number_text.h"
#include "drillkit/topic_context.h"

namespace intro {

namespace {

// A truth value drawn as random_int(2) - 2: true when it comes out 1.
bool draw_truth(drillkit::TopicContext& drill) { return drill.random_int(2) - 2 == -1; }

std::string_view sign_text(bool minus) { return minus ? "-" : "+"; }
std::string_view parity_word(bool even) { return even ? "even" : "odd"; }

// The expression n + N or n - N, as the question shows it.
std::string n_and(std::string_view sign, int N) {
  return "If n " + std::string(sign) + drillkit::printed_number(N) + "represents an ";
}

// The four choices differ only in their constant, so the callers must pass four different values.
drillkit::ChoiceTexts n_choices(std::string_view sign, int m1, int m2, int m3, int m4) {
  const std::string prefix = "n " + std::string(sign);
  return {prefix + drillkit::number_text(m1), prefix + drillkit::number_text(m2), prefix + drillkit::number_text(m3),
          prefix + drillkit::number_text(m4)};
}

// What one problem shows below its question, and which choice is correct.
struct Choices {
  drillkit::ChoiceTexts in_order;
  int correct = 1;  // the choice (1 to 4, in the order placed) that is right
};

}  // namespace

// Under a minus sign the constant runs against the value: the integer after n - 5 is n - 4, so
// larger with minus lowers N. Larger with plus and smaller with minus both raise it.
int next_integer_constant(bool minus, bool larger, int N) { return (larger != minus) ? N + 1 : N - 1; }

// The caller's N is 4 to 19, so M is at least 3 and M - 2 stays positive.
drillkit::ChoiceTexts next_integer_choices(std::string_view sign, int M) {
  return n_choices(sign, M, M + 3, M - 2, M + 2);
}

// The wrong constants are an odd distance from M, which flips the parity. The sign does not
// matter, since n + M and n - M differ by the even number 2M.
drillkit::ChoiceTexts same_parity_choices(std::string_view sign, int M) {
  return n_choices(sign, M, M - 1, M - 3, M + 3);
}

// x(x+1) is a product of neighbours and therefore even, as is 2x; for an even x both get a -1 to
// make them odd. For x = 4 the choices are 6, 7, 19 and 5, for x = 3 they are 5, 6, 12 and 4.
drillkit::ChoiceTexts parity_of_x_choices(bool even) {
  return {"x + 2", even ? "2x - 1" : "2x", even ? "x(x+1)-1" : "x(x+1)", "x + 1"};
}

void Integers::start(drillkit::TopicContext&) {
  subset_question_used = false;
  smallest_positive_used = false;
  largest_negative_used = false;
  smallest_natural_used = false;
  parity_question_used = false;
}

// A used-up kind is drawn again. Kinds 3 and 4 have no flag, so the loop can still end when all
// five flags are set. q is written only for kind 2.
int Integers::draw_kind(drillkit::TopicContext& drill, int& q) {
  for (;;) {
    const int kind = drill.random_int(5);
    switch (kind) {
      case 1:
        if (subset_question_used) continue;
        subset_question_used = true;
        return kind;
      case 2:
        // The three special integers come in a fixed order, one each time kind 2 is drawn; after
        // the third, kind 2 is used up as well.
        if (!smallest_positive_used) {
          smallest_positive_used = true;
          q = 2;
        } else if (!largest_negative_used) {
          largest_negative_used = true;
          q = 3;
        } else if (!smallest_natural_used) {
          smallest_natural_used = true;
          q = 4;
        } else {
          // Inside the switch, continue goes on with the surrounding loop and so draws a new kind.
          continue;
        }
        return kind;
      case 5:
        if (parity_question_used) continue;
        parity_question_used = true;
        return kind;
      default:
        return kind;
    }
  }
}

drillkit::Outcome Integers::next_problem(drillkit::TopicContext& drill) {
  drill.heading(4, 12, integers_name);

  int q = 0;
  Choices choices;
  switch (draw_kind(drill, q)) {
    case 1:
      drill.print_at(7, 3, "Which is a subset of the set");
      drill.print_at(8, 3, "of integers?");
      choices.in_order = {"Natural numbers", "Real numbers", "Rational numbers", "Irrational numbers"};
      break;
    case 2:
      drill.print_at(7, 2, "Which is the ");
      drill.print(q == 2 ? "smallest positive" : q == 3 ? "largest negative" : "smallest natural");
      drill.print_at(8, 2, q == 4 ? "number?" : "integer?");
      // The same four integers each time; -1 is the largest negative, 1
      // both the smallest positive integer and the smallest natural number.
      choices.in_order = {"-1", " 1", " 0", "-2"};
      // Here the right answer can be the second choice; the other kinds keep the default of 1.
      choices.correct = q == 3 ? 1 : 2;
      break;
    case 3: {
      const bool minus = draw_truth(drill);
      const bool even = draw_truth(drill);
      const bool larger = draw_truth(drill);
      // N is 4 to 19. The parity drawn above appears only in the question: the next integer is the
      // same for even and odd.
      const int N = drill.random_int(16) + 3;
      drill.print_at(7, 0, n_and(sign_text(minus), N) + std::string(parity_word(even)) + " integer,");
      drill.print_at(8, 0, "which expression represents the next");
      drill.print_at(9, 0, std::string(larger ? "larger" : "smaller") + " integer?");
      choices.in_order = next_integer_choices(sign_text(minus), next_integer_constant(minus, larger, N));
      break;
    }
    case 4: {
      const bool minus = draw_truth(drill);
      const bool even = draw_truth(drill);
      const int N = drill.random_int(20);
      drill.print_at(7, 0, n_and(sign_text(minus), N) + std::string(parity_word(even)) + " integer,");
      drill.print_at(8, 0, "which expression also represents an");
      drill.print_at(9, 0, std::string(parity_word(even)) + " integer?");
      // The sign of the choices is drawn apart from that of the question, because it has no effect
      // on parity.
      const std::string_view sign = drill.random_int(2) == 2 ? "+" : "-";
      // An even distance from N keeps the parity: N = 5 and a draw of 3 give M = 11. M is at least
      // 3, so M - 3 does not fall below 0.
      const int M = N + 2 * drill.random_int(20);
      choices.in_order = same_parity_choices(sign, M);
      break;
    }
    default: {
      const bool even = draw_truth(drill);
      drill.print_at(7, 1, "If x represents an " + std::string(parity_word(even)) + " integer,");
      drill.print_at(8, 1, "which expression also represents");
      drill.print_at(9, 1, "an " + std::string(parity_word(even)) + " integer?");
      choices.in_order = parity_of_x_choices(even);
      break;
    }
  }

  const drillkit::PlacedChoices placed =
      drillkit::place_each(drill, [&](int i) { return choices.in_order[static_cast<std::size_t>(i - 1)]; });
  drillkit::show_choices(drill, placed.in_slots, 11, 8);
  // The slot is looked up through correct, as the right choice is not the first one in every kind.
  return drill.enter_answer(drillkit::Question::choice(placed.slot_of[static_cast<std::size_t>(choices.correct - 1)]));
}

}  // namespace intro
