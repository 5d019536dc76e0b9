// The trigonometry drill program's module: its menu, its accepted
// characters, and its two topics sharing one set of tables.
#pragma once

#include <memory>

#include "drillkit/module.h"

namespace trig {

std::unique_ptr<drillkit::Module> make_module();

}  // namespace trig
