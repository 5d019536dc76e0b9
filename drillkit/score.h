// The score's percentage, shared by the score display and its tests.
#pragma once

namespace drillkit {

// The percentage of correct answers to the nearest whole number, halves
// upwards, computed in single precision; 0 when nothing was answered.
int score_percentage(int correct, int wrong);

}  // namespace drillkit
