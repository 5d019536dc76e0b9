// The paper size of the user's locale (LC_PAPER), for what the suite
// prints: Letter where the locale says 216 x 279 mm, A4 otherwise and when
// the locale cannot be had.
#pragma once

namespace platform {

bool locale_paper_is_letter();

}  // namespace platform
