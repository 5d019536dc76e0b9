// Topic 4, "Integers": subsets of the integers, special integers, the next
// integer, and expressions of the same parity. Three kinds of question are
// asked at most once per visit of the topic.
#pragma once

#include <string>
#include <string_view>

#include "drillkit/choices.h"
#include "drillkit/module.h"

namespace intro {

inline constexpr std::string_view integers_name = "Integers";

// The constant M of the integer next to n + N (minus false) or n - N (minus
// true), written with the same sign: the next larger one or the next smaller.
int next_integer_constant(bool minus, bool larger, int N);
// The choices n ± M (M correct), M + 3, M - 2, M + 2, in the order placed,
// with the sign text sign ("+" or "-").
drillkit::ChoiceTexts next_integer_choices(std::string_view sign, int M);
// The choices n ± M (M correct, of the parity asked), M - 1, M - 3, M + 3.
drillkit::ChoiceTexts same_parity_choices(std::string_view sign, int M);
// The choices for an even (or odd) x, "x + 2" (correct) first.
drillkit::ChoiceTexts parity_of_x_choices(bool even);

class Integers : public drillkit::Topic {
 public:
  // Entered from the title screen: the once-only questions may come again.
  void start(drillkit::TopicContext& drill) override;
  drillkit::Outcome next_problem(drillkit::TopicContext& drill) override;

  // Whether each once-only question has been asked in this visit: the subset
  // of the integers, the smallest positive integer, the largest negative
  // integer, the smallest natural number (in this order), and the parity of x.
  bool subset_question_used = false;
  bool smallest_positive_used = false;
  bool largest_negative_used = false;
  bool smallest_natural_used = false;
  bool parity_question_used = false;

 private:
  // The kind of the next problem (1 to 5) among those still allowed; for
  // kind 2, its question q (2 to 4) too.
  int draw_kind(drillkit::TopicContext& drill, int& q);
};

}  // namespace intro
