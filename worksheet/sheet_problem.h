// One problem of a worksheet as its topic drew it on the screen: the question
// rows with the screen furniture blanked, the place of the answer field of a
// typed problem, and the correct answer as the verdict line shows it.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/screen.h"

namespace worksheet {

// Where a typed answer is written: one row, the columns of the field and its
// brackets (screen columns, 1 to 80).
struct AnswerBlank {
  int row;
  int first_col;
  int last_col;
  friend bool operator==(const AnswerBlank&, const AnswerBlank&) = default;
};

struct SheetProblem {
  // The 25 rows of the screen, 80 Unicode characters each; furniture is blank.
  std::array<std::u32string, platform::screen_rows> rows;
  std::optional<AnswerBlank> blank;  // none for a choice among four
  std::string answer;                // UTF-8: "3", "12.50"

  // The first and last rows that hold anything (the blank included).
  int first_row() const;
  int last_row() const;
  friend bool operator==(const SheetProblem&, const SheetProblem&) = default;
};

// A topic's problems, as many as were asked for, with the names they are printed under.
struct Sheet {
  std::string subject;     // "Fractions, Ratios and Proportions"
  std::string topic_name;  // "Ratios and Proportions"
  int seed = 0;
  std::vector<SheetProblem> problems;
};

// A row without the blanks at its ends.
std::u32string trimmed(const std::u32string& row);

// Whether a row is a choice: "1)" to "4)" first.
bool is_choice_row(const std::u32string& row);

// A row's text as UTF-8, trailing blanks dropped.
std::string row_utf8(const std::u32string& row);

// The number of characters of UTF-8 text: each takes one column.
int columns_of(std::string_view utf8);

// The first `columns` characters of UTF-8 text.
std::string cut_to_columns(std::string_view utf8, int columns);

}  // namespace worksheet
