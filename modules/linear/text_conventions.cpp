/*
 * Moves the drill's cursor one column either way without printing any text.
 */
#include "modules/linear/text_conventions.h"

#include "drillkit/topic_context.h"

namespace linear {

void step_back(drillkit::TopicContext& drill) { drill.step_cursor(-1); }

void step_right(drillkit::TopicContext& drill) { drill.step_cursor(1); }

}  // namespace linear
