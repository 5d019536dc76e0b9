#include "drillkit/choices.h"

#include "drillkit/drill.h"

namespace drillkit {

int ChoiceSlots::take(Drill& drill, const std::function<void()>& also_draw) {
  for (;;) {
    const int slot = drill.random_int(4);
    if (also_draw) also_draw();
    if (!used_[slot - 1]) {
      used_[slot - 1] = true;
      return slot;
    }
  }
}

}  // namespace drillkit
