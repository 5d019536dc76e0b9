// The introductory algebra drill program's module: its menu, its accepted
// characters, its judging and its seven topics.
//
// The seven topics, one file each, in the order of the topic menu:
// number_properties, inverses, absolute_values, integers, square_roots,
// evaluating_expressions and inequalities_and_sets. Each topic's
// next_problem() clears the screen, prints its heading, draws, prints and
// returns drill.enter_answer(question): the framework's answer entry with
// Judging::standard and the sets "1234567890+-" (typed whole numbers), ""
// (choices) and "1234567890." (decimals). Choices hand over
// Question::choice(slot); the typed answers Question::whole(value, 5, 1)
// (absolute values), whole(value, 8, 1) (evaluating expressions) and
// decimal(value, 6, 3) (a square root to the hundredth).
//
// State that outlives a problem is a member of its topic:
// NumberProperties::last_property and last_group,
// Inverses::last_reciprocal_base and last_opposite_base start at 0 once and
// are kept across visits, while the five once-only flags of Integers are
// cleared in its start(). Choices whose text (or a value in it) is made only
// once its slot is taken go through drillkit's place_each, those whose texts
// are known beforehand through place_choices.
//
// Each kind's rows and choices are pure functions of the drawn numbers,
// which the tests check over every possible draw by reading the texts back
// (the equations and expressions evaluated, the inequalities and
// replacement sets solved); the set kinds of "Inequalities and Sets" build
// their sets from a drawing function, so that the tests run them on a
// seeded generator as well as on the scripted one.
#pragma once

#include <memory>

#include "drillkit/module.h"

namespace intro {

std::unique_ptr<drillkit::Module> make_module();

}  // namespace intro
