// The polynomial equations drill program's module: its menu, its accepted
// characters, its judging and its three topics.
#pragma once

#include <memory>

#include "drillkit/module.h"

namespace polynomial {

std::unique_ptr<drillkit::Module> make_module();

}  // namespace polynomial
