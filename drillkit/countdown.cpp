// The per-answer countdown: whole seconds of the time of day, across
// midnight, the remaining seconds shown on row 22 at L + 6.
#include "drillkit/drill.h"
#include "drillkit/number_text.h"

namespace drillkit {

namespace {
constexpr float day = static_cast<float>(platform::seconds_per_day);

// The label after the number; the singular's trailing blank covers the
// plural's last letter.
std::string_view seconds_label(bool one) { return one ? " second remaining " : " seconds remaining"; }
}  // namespace

void Drill::countdown_reset() {
  timed_out = false;
  countdown_pending = false;
  countdown_armed = false;
  last_shown = -100;
}

void Drill::countdown_start() {
  start_time = static_cast<float>(platform_.clock.seconds_since_midnight());
  end_time = start_time + static_cast<float>(block.time_limit);
  countdown_pending = false;
  // The first check of every countdown draws its number, even when the last
  // countdown stopped at the same value.
  last_shown = -100;
  if (block.timer_flag != "Y") return;
  const platform::Cursor cursor = screen_.cursor();
  locate(places::countdown_row, places::countdown_col);
  print(picture("###", block.time_limit));
  countdown_says_one_ = block.time_limit == 1;
  print(seconds_label(countdown_says_one_));
  screen_.locate(cursor.row, cursor.col);
}

void Drill::countdown_check() {
  const float now = static_cast<float>(platform_.clock.seconds_since_midnight());
  bool time_is_up;
  if (end_time > day) {
    time_is_up = now < start_time && now >= end_time - day;  // past midnight
  } else {
    time_is_up = now >= end_time || now < start_time;
  }
  if (time_is_up) {
    timed_out = true;
    return;
  }
  float remaining = end_time - now;
  if (remaining > day) remaining -= day;
  if (remaining != last_shown) {
    last_shown = remaining;
    const platform::Cursor cursor = screen_.cursor();
    screen_.show_cursor(false);
    locate(places::countdown_row, places::countdown_col);
    print(picture("###", remaining));
    // The label was drawn with the limit; only its word changes, at 1.
    if (block.timer_flag == "Y" && (remaining == 1) != countdown_says_one_) {
      countdown_says_one_ = remaining == 1;
      print(seconds_label(countdown_says_one_));
    }
    screen_.locate(cursor.row, cursor.col);
    screen_.show_cursor(cursor.visible);
  }
  timed_out = false;
}

void Drill::countdown_stop() {
  timed_out = false;
  countdown_armed = false;
}

}  // namespace drillkit
