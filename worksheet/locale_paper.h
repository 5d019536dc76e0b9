// The paper size of the user's locale (LC_PAPER): Letter where the locale
// says 216 x 279 mm, A4 otherwise and when the locale cannot be had.
#pragma once

#include "worksheet/sheet_layout.h"

namespace worksheet {

Paper locale_paper();

}  // namespace worksheet
