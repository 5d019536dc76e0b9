// The help texts of the suite's command lines: an option's description
// filled into the lines of a terminal, so that a text made from a table (the
// drill programs' names) keeps to its columns.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "suite/text_columns.h"

namespace suite {

// `lead` (the option and its argument, padded to `indent` columns by the
// caller's choice) followed by `text`, its words filled into lines of at
// most line_columns columns, the lines after the first indented by `indent`
// spaces; every line ends in a newline. Plain ASCII text is measured by its
// bytes.
std::string option_help(std::string_view lead, std::size_t indent, std::string_view text);

}  // namespace suite
