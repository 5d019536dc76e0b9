// Topic 1, "Factoring": which of four texts is the complete factoring of a
// quadratic. A trinomial a·x² + d·c·x + (constant) built from its root b
// (7 in 8), or a difference of two squares p·x² - q (1 in 8).
#pragma once

#include <string>
#include <string_view>

#include "drillkit/choices.h"
#include "drillkit/module.h"
#include "modules/polynomial/polynomial_texts.h"

namespace polynomial {

inline constexpr std::string_view factoring_name = "Factoring";

// The constant term of the trinomial with root b: -(a·b² + c·d·b), so that it
// is (x - b)(a·x + a·b + c·d).
int trinomial_constant(int a, int b, int c, int d);
// Row 9 from column 5: "2x² + 7x - 15?". A coefficient of 1 is left out.
std::string trinomial_row(int a, int c, int d, int constant);
// The choices: the factoring with the common factor of a and the second
// constant in front, "2(x - 3)(x + 4)"; it with all signs exchanged; the
// root moved into the second bracket (or, with a root of 1 in size, the
// second constant raised by one); and that with all signs exchanged. Where
// two of the four would be one product, the third's constant is raised by
// one until they are four different products.
drillkit::ChoiceTexts trinomial_choices(int a, int b, int c, int d);

// Row 9 from column 5: "4x² - 9?", "x² - 1?".
std::string difference_row(int p, int q);
// The choices: "(2x - 3)(2x + 3)" with the common factor of p and q in
// front; it with every sign made one sign (a draw of 2: 1 all "-", 2 all
// "+"); the factoring with q in place of its root (a q of 1 first becomes a
// square from 4 to 81, drawn with random_int(8)); and that with every sign
// made one sign (a new draw of 2).
drillkit::ChoiceTexts difference_choices(int p, int q, const Draw& draw);

class Factoring : public drillkit::Topic {
 public:
  drillkit::Outcome next_problem(drillkit::TopicContext& drill) override;
};

}  // namespace polynomial
