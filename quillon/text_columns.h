// The main menu program's names for the suite's text measure
// (suite/text_columns.h).
#pragma once

#include "suite/text_columns.h"

namespace quillon {

using suite::cut_to_width;
using suite::line_columns;
using suite::shown_text;
using suite::text_width;

}  // namespace quillon
