// The fraction drill program's module: its menu, its accepted characters
// and its two topics, which read their answers through the module's own
// answer entry.
//
// The two topics: Fractions (fractions.cpp: the heading, the kind drawn with
// random_int(5), then the problem) and Ratios (ratios.cpp: the
// sixteen-entry kind table and the draws of each kind). Kinds 1 and 2 of
// "Fractions" are the shared powers::quotient_of_powers and
// product_of_powers; kinds 3 to 5 live in sum_of_fractions, simplest_form
// and smallest_or_largest, the six word problems in ratio_problems, each
// split into its draws (on the TopicContext) and a pure function from the drawn
// numbers to a ChoiceProblem or WholeNumberProblem (the question's lines
// and the choice texts or the answer, question_lines.h), which the tests
// check over every possible draw by reading the numbers back from the
// printed rows. fraction_text builds the linear fraction texts and
// exchanges their signs.
//
// The program's own answer entry (answer_entry.h): present_choices places
// and prints the four texts with drillkit's place_choices and reads a
// choice, read_whole_answer reads a typed whole number of up to five digits
// (the digits are the field's only keys, no format check), both made of
// drillkit's show_prompt, read_answer and give_verdict. The choice texts,
// the correct slot and the correct answer are locals of one problem; the
// topics have no state.
#pragma once

#include <memory>

#include "drillkit/module.h"

namespace fraction {

std::unique_ptr<drillkit::Module> make_module();

}  // namespace fraction
