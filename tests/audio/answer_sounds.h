// The three sounds the drills make.
#pragma once

#include <vector>

#include "platform/speaker.h"

namespace platform::testing {

inline const Tone refused_key{400, 1};
inline const std::vector<Tone> right_answer{{200, 3}, {300, 3}, {400, 3}, {500, 3},
                                            {600, 3}, {700, 3}, {800, 3}, {900, 3}};
inline const std::vector<Tone> wrong_answer{{50, 24}};

}  // namespace platform::testing
