// The linear functions drill program's module: its menu, its accepted
// characters, its judging and its four topics.
#pragma once

#include <memory>

#include "drillkit/module.h"

namespace linear {

std::unique_ptr<drillkit::Module> make_module();

}  // namespace linear
