// Text as the suite's programs print it on a teacher's terminal: clean of
// control characters, measured in the columns it takes, and cut to fit a
// column.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace suite {

// Lines printed on the command line fit an 80-column terminal without
// wrapping.
inline constexpr std::size_t line_columns = 79;

// `text` with every control character shown as '?', as the error log shows
// them; what is left is well-formed UTF-8.
std::string shown_text(std::string_view text);

// The columns clean text takes: two for a wide (East Asian) character, one
// for any other.
std::size_t text_width(std::string_view clean);

// Clean text cut to at most `width` columns, a cut one ending in "…".
std::string cut_to_width(std::string_view clean, std::size_t width);

// Clean text cut to at most `width` columns from its start, a cut one
// beginning with "…": a file's name keeps its end, where its own name is.
std::string cut_start_to_width(std::string_view clean, std::size_t width);

}  // namespace suite
