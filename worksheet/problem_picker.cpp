/*
 * Picks a sheet's problems from a longer run of draws, leaving out repeats and matching the kinds
 * asked for. sheet_problems gets the draws from collect_problems, hands them to pick_problems and,
 * while the pick does not suit, draws a longer run from the same seed, up to a limit. The text
 * from reading decides what is a repeat; the answer form and words from problem_kind decide what
 * matches.
 */
#include "worksheet/problem_picker.h"

#include <algorithm>
#include <set>

#include "worksheet/problem_collector.h"

namespace worksheet {

namespace {

// The range is the box-drawing block; the plain upright is left out of it, so a row with no other
// such character still counts as text.
bool is_drawing(char32_t c) { return (c >= 0x2500 && c <= 0x257F && c != U'│') || c == U'*'; }

bool is_word_letter(char32_t c) { return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z'); }

// The question a student reads: the rows above the choices, blanks at the
// ends dropped (the same question with its choices in another order is the
// same problem).
std::u32string reading(const SheetProblem& p) {
  std::u32string out;
  for (const std::u32string& row : p.rows) {
    // A typed problem has no choices, so there a row that looks like one stays part of the
    // question.
    if (!p.blank && is_choice_row(row)) break;
    const std::size_t first = row.find_first_not_of(U' ');
    if (first == std::u32string::npos) continue;
    out += row.substr(first, row.find_last_not_of(U' ') - first + 1);
    out += U'\n';
  }
  return out;
}

}  // namespace

std::string problem_kind(const SheetProblem& problem) {
  std::string kind = problem.blank ? "typed:" : "choice:";
  for (const std::u32string& row : problem.rows) {
    bool drawing = false;
    for (const char32_t c : row) drawing = drawing || is_drawing(c);
    if (drawing || is_choice_row(row)) break;
    std::string word;
    // The index runs one past the end so that a word touching the row's edge is closed too. "Find
    // the sum of 12" adds "Find the sum ", as "of" is too short.
    for (std::size_t i = 0; i <= row.size(); ++i) {
      if (i < row.size() && is_word_letter(row[i])) {
        word += static_cast<char>(row[i]);
        continue;
      }
      if (word.size() >= 3) kind += word + ' ';
      word.clear();
    }
  }
  return kind;
}

bool same_problem(const SheetProblem& a, const SheetProblem& b) { return reading(a) == reading(b); }

std::optional<std::vector<SheetProblem>> pick_problems(const std::vector<SheetProblem>& drawn, int count,
                                                       const std::vector<std::string>& kinds) {
  // The first of each different problem, in the order drawn.
  std::vector<const SheetProblem*> different;
  std::set<std::u32string> seen;
  for (const SheetProblem& p : drawn) {
    if (seen.insert(reading(p)).second) different.push_back(&p);
  }
  if (static_cast<int>(different.size()) < count) return std::nullopt;
  std::vector<SheetProblem> picked;
  if (kinds.empty()) {
    for (int i = 0; i < count; ++i) picked.push_back(*different[static_cast<std::size_t>(i)]);
    return picked;
  }
  std::vector<bool> used(different.size(), false);
  // Takes the earliest unused problem that fits and marks it, so no later turn can get it again.
  auto first_unused = [&](auto&& fits) -> const SheetProblem* {
    for (std::size_t k = 0; k < different.size(); ++k) {
      if (!used[k] && fits(*different[k])) {
        used[k] = true;
        return different[k];
      }
    }
    return nullptr;
  };
  for (int i = 0; i < count; ++i) {
    // The kinds are gone through in a circle: with three of them, the fourth problem takes the
    // first kind again.
    const std::string& kind = kinds[static_cast<std::size_t>(i) % kinds.size()];
    const std::string form = kind.substr(0, kind.find(':'));
    const SheetProblem* p = first_unused([&](const SheetProblem& q) { return problem_kind(q) == kind; });
    if (!p) {
      p = first_unused([&](const SheetProblem& q) {
        const std::string k = problem_kind(q);
        return k.substr(0, k.find(':')) == form;
      });
    }
    // This finds one whenever it is reached: there are at least count different problems, and each
    // earlier turn used up just one.
    if (!p) p = first_unused([](const SheetProblem&) { return true; });
    picked.push_back(*p);
  }
  return picked;
}

int different_problems(const std::vector<SheetProblem>& drawn) {
  std::set<std::u32string> seen;
  for (const SheetProblem& p : drawn) seen.insert(reading(p));
  return static_cast<int>(seen.size());
}

std::vector<SheetProblem> sheet_problems(drillkit::Module& module, int topic, int count, int seed,
                                         const std::vector<std::string>& kinds) {
  // For a count of 20 the runs are 60, 240, 960, 3840 and 4000 long; each starts afresh from the
  // seed.
  for (int n = std::min(most_drawn, std::max(count * 3, 30));; n = std::min(most_drawn, n * 4)) {
    const std::vector<SheetProblem> drawn = collect_problems(module, topic, n, seed);
    std::optional<std::vector<SheetProblem>> picked = pick_problems(drawn, count, kinds);
    bool fair = picked.has_value();
    for (std::size_t i = 0; fair && i < kinds.size() && i < picked->size(); ++i) {
      fair = problem_kind((*picked)[i]) == kinds[i];
    }
    // A pick with substitutes is turned down while a longer run is possible, and taken as it is at
    // the limit.
    if (fair || (picked && n == most_drawn)) return std::move(*picked);
    if (n == most_drawn) {
      throw CollectError("it gives " + std::to_string(different_problems(drawn)) +
                         " different problems; ask for no more");
    }
  }
}

}  // namespace worksheet
