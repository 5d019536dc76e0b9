/*
 * Runs one problem from heading to judged answer: a draw of 1 to 5 picks the kind, whose function
 * returns four choice texts for the shared ending.
 */
#include "modules/polynomial/monomials.h"

#include "drillkit/choices.h"
#include "drillkit/topic_context.h"
#include "modules/polynomial/binomial_product.h"
#include "modules/polynomial/division.h"
#include "modules/polynomial/subtraction.h"
#include "modules/powers/powers.h"

namespace polynomial {

drillkit::Outcome Monomials::next_problem(drillkit::TopicContext& drill) {
  drill.heading(4, 5, monomials_name);

  drillkit::ChoiceTexts texts;
  switch (drill.random_int(5)) {
    case 1:
      texts = powers::quotient_of_powers(drill);
      break;
    case 2:
      texts = powers::product_of_powers(drill);
      break;
    case 3:
      texts = binomial_product(drill);
      break;
    case 4:
      texts = subtraction(drill);
      break;
    default:
      texts = division(drill);
      break;
  }
  // The slot returned by place_choices becomes the expected answer, so the texts must be placed
  // before the question is asked.
  return drill.enter_answer(drillkit::Question::choice(drillkit::place_choices(drill, texts, 7)));
}

}  // namespace polynomial
