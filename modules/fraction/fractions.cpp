/*
 * Plays one problem of four choices: a draw picks the kind, the kind supplies the choice texts,
 * and present_choices places them, reads the answer and gives the verdict. Its outcome goes back
 * to the topic loop unchanged.
 */
#include "modules/fraction/fractions.h"

#include "drillkit/topic_context.h"
#include "modules/fraction/answer_entry.h"
#include "modules/fraction/question_lines.h"
#include "modules/fraction/simplest_form.h"
#include "modules/fraction/smallest_or_largest.h"
#include "modules/fraction/sum_of_fractions.h"
#include "modules/powers/powers.h"

namespace fraction {

namespace {

// Prints the problem's question and gives back its choices.
drillkit::ChoiceTexts shown(drillkit::TopicContext& drill, const ChoiceProblem& problem) {
  // Only the question is printed here; the choices keep their order, correct one first, for
  // present_choices to place.
  print_lines(drill, problem.lines);
  return problem.choices;
}

}  // namespace

drillkit::Outcome Fractions::next_problem(drillkit::TopicContext& drill) {
  drill.heading(4, 11, fractions_name);

  drillkit::ChoiceTexts choice_text;
  switch (drill.random_int(5)) {
    case 1:
      choice_text = powers::quotient_of_powers(drill);
      break;
    case 2:
      choice_text = powers::product_of_powers(drill);
      break;
    case 3:
      choice_text = shown(drill, sum_of_fractions_problem(draw_sum_of_fractions(drill)));
      break;
    case 4:
      choice_text = shown(drill, simplest_form_problem(draw_simplest_form(drill)));
      break;
    // A draw of 5.
    default:
      choice_text = shown(drill, smallest_or_largest_problem(draw_smallest_or_largest(drill)));
      break;
  }
  return present_choices(drill, choice_text);
}

}  // namespace fraction
