// A topic of a drill program whose problems are not written yet: it says so
// and goes back to the topic menu, so that the program can be started and
// its menu tried.
#pragma once

#include "drillkit/drill.h"
#include "drillkit/module.h"

namespace drillkit {

class PlaceholderTopic : public Topic {
 public:
  Outcome next_problem(Drill& drill) override;
};

// A module whose every topic is a placeholder.
std::unique_ptr<Module> placeholder_module(ModuleMenuData menu, AllowedSets sets, Judging judging);

}  // namespace drillkit
