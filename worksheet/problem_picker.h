// A sheet's problems picked from what a topic draws: no problem twice on a
// sheet (the drill may ask one again, a sheet does not), and, for the
// versions after the first, problem by problem of the same kind as the
// first version's, so that the versions are equally hard and fill the
// same pages.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "drillkit/module.h"
#include "worksheet/sheet_problem.h"

namespace worksheet {

// A problem's kind: a choice among four or a typed answer, and the words
// of its question (those of three letters or more above its choices and
// its figure), which the numbers and letters drawn for it leave alone.
std::string problem_kind(const SheetProblem& problem);

// Whether two problems are the same to a student: their questions read
// alike (the choices may stand in another order).
bool same_problem(const SheetProblem& a, const SheetProblem& b);

// From `drawn`, in the order drawn, `count` problems none of which is the
// same as another; where `kinds` is given, problem i of kind kinds[i] (or,
// where `drawn` holds none left of that kind, of its answer's form, else
// any). Nothing when `drawn` holds fewer than `count` different problems.
std::optional<std::vector<SheetProblem>> pick_problems(const std::vector<SheetProblem>& drawn, int count,
                                                       const std::vector<std::string>& kinds = {});

// How many different problems `drawn` holds.
int different_problems(const std::vector<SheetProblem>& drawn);

// The most problems drawn to pick one sheet from.
inline constexpr int most_drawn = 4000;

// A sheet's `count` problems of topic `topic` from the draws of `seed`,
// picked as pick_problems does, from more draws where too few are
// different or of the kinds asked. Throws CollectError, also when the
// topic gives fewer different problems than asked (it says how many).
std::vector<SheetProblem> sheet_problems(drillkit::Module& module, int topic, int count, int seed,
                                         const std::vector<std::string>& kinds = {});

}  // namespace worksheet
