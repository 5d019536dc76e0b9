/*
 * Fills words greedily into lines, building the whole text in one string and measuring the current
 * line from the offset where it began.
 */
#include "suite/help_text.h"

namespace suite {

std::string option_help(std::string_view lead, std::size_t indent, std::string_view text) {
  std::string out(lead);
  if (out.size() < indent) out.append(indent - out.size(), ' ');
  std::size_t line_start = 0;
  bool first_word = true;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t end = text.find(' ', at);
    const std::string_view word = text.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at);
    at = end == std::string_view::npos ? text.size() : end + 1;
    // Runs of spaces yield empty words; skipping them leaves one space between words.
    if (word.empty()) continue;
    // The 1 is the joining space: after 70 columns a word of 8 still fits, one of 9 starts a new
    // line.
    if (!first_word && out.size() - line_start + 1 + word.size() > line_columns) {
      out += '\n';
      line_start = out.size();
      out.append(indent, ' ');
    } else if (!first_word) {
      out += ' ';
    }
    out += word;
    first_word = false;
  }
  out += '\n';
  return out;
}

}  // namespace suite
