// The six kinds of "Ratios and Proportions" as texts: each question's lines
// and its whole-number answer, from the problem's numbers.
#pragma once

#include "modules/fraction/question_lines.h"

namespace fraction {

// A tree's height from its shadow a, a pole's shadow b and the height c per
// foot of shadow (the pole is c·b feet tall).
WholeNumberProblem tree_height(int a, int b, int c);

// A tree's shadow from its height a, a pole's height b (both multiples of
// s) and s feet of height per foot of shadow.
WholeNumberProblem tree_shadow(int s, int a, int b);

// The distance in c·b hours of a train (v = 1), car (2) or bus (3) that
// travels a miles in b hours.
WholeNumberProblem same_rate(int a, int b, int c, int v);

// The miles that c inches stand for on a map of b miles to the inch.
WholeNumberProblem map_scale(int b, int c);

// The smaller (w = 1) or larger (w = 2) of two numbers in the ratio a to b
// whose sum is c·a + c·b.
WholeNumberProblem ratio_and_sum(int a, int b, int c, int w);

// The x of the proportion between d = c·a, a, b and x, in the form w (1 to 4).
WholeNumberProblem proportion(int a, int b, int c, int w);

}  // namespace fraction
