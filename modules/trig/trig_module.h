// The trigonometry drill program's module: its menu, its accepted
// characters, and its two topics sharing one set of tables.
#pragma once

#include <memory>

#include "drillkit/module.h"
#include "modules/trig/trig_tables.h"

namespace trig {

std::unique_ptr<drillkit::Module> make_module();
// The same on the given tables, which its topics share.
std::unique_ptr<drillkit::Module> make_module(std::shared_ptr<TrigTables> tables);

}  // namespace trig
