// The introductory algebra drill program's module: its menu, its accepted
// characters, its judging and its seven topics.
#pragma once

#include <memory>

#include "drillkit/module.h"

namespace intro {

std::unique_ptr<drillkit::Module> make_module();

}  // namespace intro
