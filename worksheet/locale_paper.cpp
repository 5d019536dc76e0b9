/*
 * Maps the platform's yes-or-no answer about Letter paper to a Paper.
 */
#include "worksheet/locale_paper.h"

#include "platform/locale_paper.h"

namespace worksheet {

Paper locale_paper() { return platform::locale_paper_is_letter() ? Paper::letter : Paper::a4; }

}  // namespace worksheet
