// The text conventions the linear functions topics print with: cursor steps
// over the text already written, and the signs drawn with random_int(2).
#pragma once

#include "drillkit/signs.h"

namespace drillkit {
class TopicContext;
}

namespace linear {

// The cursor one column to the left, so that the next text overwrites the
// last character written (normally the trailing blank of a printed number).
void step_back(drillkit::TopicContext& drill);
// The cursor one column to the right, over a cell that stays blank.
void step_right(drillkit::TopicContext& drill);

using drillkit::sign_of_draw;

}  // namespace linear
