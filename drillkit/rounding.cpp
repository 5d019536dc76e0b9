/*
 * Rounds through lround: 2.5 gives 3 and -2.5 gives -3.
 */
#include "drillkit/rounding.h"

#include <cmath>

namespace drillkit {

int nearest_whole(float v) { return static_cast<int>(std::lround(v)); }

}  // namespace drillkit
