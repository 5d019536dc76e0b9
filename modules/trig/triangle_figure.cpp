#include "modules/trig/triangle_figure.h"

#include "drillkit/special_chars.h"
#include "drillkit/topic_context.h"

namespace trig {

void draw_triangle_figure(drillkit::TopicContext& drill, const TriangleLabels& labels) {
  namespace chars = drillkit::chars;
  drill.print_at(7, 32, "B");
  // The hypotenuse falls one column a row, from L + 31 on row 8 to L + 20
  // on row 19; side BC stands at L + 32.
  for (int row = 8; row <= 19; ++row) {
    drill.print_at(row, 39 - row, "*");
    drill.print_at(row, 32, chars::box_vertical);
  }
  drill.print_at(19, 18, "A");
  std::string base;
  for (int i = 0; i < 11; ++i) base += chars::horizontal;
  drill.print_at(19, 21, base + chars::corner_up_left + "C");
  drill.print_at(16, 0, "(not to scale)");

  drill.print_at(13, 22, labels.side_c);
  drill.print_at(13, 33, labels.side_a);
  drill.print_at(20, 26, labels.side_b);
  drill.print_at(11, 29, labels.angle_b);
  drill.print_at(18, 23, labels.angle_a);
}

}  // namespace trig
