// The polynomial equations drill program's module: its menu, its accepted
// characters, its judging and its three topics.
//
// The three topics are each a Topic without members (nothing outlives a
// problem): Factoring (factoring.cpp: trinomials from their root and
// differences of two squares), Monomials (monomials.cpp: the heading and the
// kind drawn with random_int(5); kinds 1 and 2 are the shared
// powers::quotient_of_powers and product_of_powers, kind 3 is
// binomial_product.cpp, kind 4 subtraction.cpp and kind 5 division.cpp) and
// Quadratics (quadratics.cpp: four typed kinds and the solution set).
//
// Each kind is its draws on the TopicContext and pure functions from the drawn numbers
// to its rows and its four choice texts, which the tests check over every
// possible draw by reading each text back as the polynomial, quotient,
// number or set it stands for. polynomial_texts holds the fields just wide
// enough for a coefficient and the three sign exchanges (all signs, the
// first only, the last only). Every multiple-choice problem ends in
// drillkit's place_choices at the topic's column and
// enter_answer(Question::choice(slot)); the typed roots hand over
// Question::whole(root, 5, 1). The program has no answer entry of its own:
// the framework's Judging::polynomial compares whole numbers exactly and
// shows the correct one in three columns.
#pragma once

#include <memory>

#include "drillkit/module.h"

namespace polynomial {

std::unique_ptr<drillkit::Module> make_module();

}  // namespace polynomial
