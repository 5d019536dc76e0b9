// The fraction drill program's module: its menu, its accepted characters
// and its two topics, which read their answers through the module's own
// answer entry.
#pragma once

#include <memory>

#include "drillkit/module.h"

namespace fraction {

std::unique_ptr<drillkit::Module> make_module();

}  // namespace fraction
