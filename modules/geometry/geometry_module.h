// The geometry drill program's module: its menu, its accepted characters,
// its judging and its four topics.
//
// The four topics, one file each: circles, triangles, complementary_angles
// and pythagorean_theorem, on the framework's answer entry with
// Judging::geometry. Triangles keeps its two once-asked flags (cleared in
// start()), ComplementaryAngles its last_ratio_code for the whole run (its
// ratio drawn with draw_other_than). Their choice texts and typed answers
// are pure functions, checked in the tests over every possible draw.
#pragma once

#include <memory>

#include "drillkit/module.h"

namespace geometry {

std::unique_ptr<drillkit::Module> make_module();

}  // namespace geometry
