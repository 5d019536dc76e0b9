// A browser has no class directory: its results journal keeps the student's
// own file only, as a machine without a class set up does.
#include "platform/real/class_file.h"

namespace platform {

ClassFileOpening take_class_file() { return {}; }

}  // namespace platform
