// The one rounding of a computed value to a whole number that the problems
// share.
#pragma once

namespace drillkit {

// The whole number nearest to v; exactly halfway goes away from zero (for
// the roots the problems round, never near a half, the same as adding 0.5
// and taking the whole part).
int nearest_whole(float v);

}  // namespace drillkit
