/*
 * Keeps the error report and the count of failed returns between screens.
 */
#include "drillkit/topic_flow.h"

#include <utility>

namespace drillkit {

bool TopicFlow::error_ends_program(std::string_view report) {
  // Two failed returns running count 1, then 2; an error outside a return sets the count back to
  // 0.
  failed_returns_ = returning_ ? failed_returns_ + 1 : 0;
  returning_ = false;
  if (failed_returns_ >= 2) return true;
  report_ = std::string(report);
  return false;
}

std::optional<std::string> TopicFlow::take_report() { return std::exchange(report_, std::nullopt); }

}  // namespace drillkit
