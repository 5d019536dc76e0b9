#include "modules/linear/text_conventions.h"

#include "drillkit/drill.h"

namespace linear {

namespace {

// The screen's cursor moves in absolute columns, so the step is taken from
// where the cursor stands, without the margin.
void step(drillkit::Drill& drill, int columns) {
  platform::Screen& screen = drill.screen();
  screen.locate(screen.cursor().row, screen.cursor().col + columns);
}

}  // namespace

void step_back(drillkit::Drill& drill) { step(drill, -1); }

void step_right(drillkit::Drill& drill) { step(drill, 1); }

int sign_of_draw(int draw) { return draw == 1 ? 1 : -1; }

}  // namespace linear
