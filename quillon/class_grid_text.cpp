/*
 * Prints the grid in blocks of topic columns, each block repeating the students' names and ending
 * with the means and the counts of those who tried. The name column is measured once over all
 * students, so that the blocks line up. The legend follows the last block.
 */
#include "quillon/class_grid_text.h"

#include <algorithm>
#include <string>

#include "quillon/text_columns.h"

namespace quillon {

namespace {

constexpr std::size_t cell_width = 5;  // "  100"
constexpr std::size_t most_name_width = 16;
constexpr char mean_heading[] = "Class mean";
constexpr char tried_heading[] = "Students";

std::string right(const std::string& text, std::size_t width) {
  // Text already wider than `width` is kept whole; the test also keeps the unsigned subtraction
  // from wrapping.
  return std::string(width > text.size() ? width - text.size() : 0, ' ') + text;
}

std::string left(const std::string& clean, std::size_t width) {
  // Cut first, as the padding is an unsigned difference and needs a text no wider than `width`.
  const std::string cut = cut_to_width(clean, width);
  return cut + std::string(width - text_width(cut), ' ');
}

}  // namespace

void print_class_grid(const ClassGrid& grid, std::ostream& out) {
  std::size_t name_width = std::string(mean_heading).size();
  for (const StudentRecord& s : grid.students) name_width = std::max(name_width, text_width(shown_text(s.user)));
  name_width = std::min(name_width, most_name_width);
  // In 79 columns, names of 16 leave (79 - 16) / 5 = 12 topics to a block. At least 1, or the loop
  // below would never advance.
  const std::size_t per_block = std::max<std::size_t>(1, (line_columns - name_width) / cell_width);
  for (std::size_t first = 0; first < grid.topics.size(); first += per_block) {
    const std::size_t end = std::min(grid.topics.size(), first + per_block);
    if (first > 0) out << '\n';
    std::string line = std::string(name_width, ' ');
    for (std::size_t t = first; t < end; ++t) line += right(grid.topics[t].label, cell_width);
    out << line << '\n';
    for (std::size_t s = 0; s < grid.students.size(); ++s) {
      line = left(shown_text(grid.students[s].user), name_width);
      for (std::size_t t = first; t < end; ++t) {
        const std::optional<int>& p = grid.latest[s][t];
        // A missing percentage prints as a dash, so that it differs from a real 0.
        line += right(p ? std::to_string(*p) : "-", cell_width);
      }
      out << line << '\n';
    }
    line = left(mean_heading, name_width);
    for (std::size_t t = first; t < end; ++t) line += right(std::to_string(grid.means[t].percent), cell_width);
    out << line << '\n';
    line = left(tried_heading, name_width);
    for (std::size_t t = first; t < end; ++t) line += right(std::to_string(grid.means[t].tried), cell_width);
    out << line << '\n';
  }
  out << '\n';
  for (const GridTopic& t : grid.topics) {
    out << cut_to_width(right(t.label, 4) + "  " + shown_text(t.name) + " (" + shown_text(t.subject) + ")",
                        line_columns)
        << '\n';
  }
}

}  // namespace quillon
