// The per-answer countdown: whole seconds of the time of day, across
// midnight, the remaining seconds shown on row 22 at L + 6 by the key reader.
#include "drillkit/countdown.h"

#include "drillkit/key_reader.h"
#include "drillkit/number_text.h"
#include "drillkit/screen_places.h"

namespace drillkit {

namespace {
constexpr float day = static_cast<float>(platform::seconds_per_day);

// The label after the number; the singular's trailing blank covers the
// plural's last letter.
std::string_view seconds_label(bool one) { return one ? " second remaining " : " seconds remaining"; }
}  // namespace

void Countdown::start(float now, int limit) {
  start_time_ = now;
  end_time_ = start_time_ + static_cast<float>(limit);
  pending_ = false;
  // The first check of every countdown draws its number, even when the last
  // countdown stopped at the same value.
  last_shown_ = -100;
}

std::optional<float> Countdown::check(float now) {
  bool time_is_up;
  if (end_time_ > day) {
    time_is_up = now < start_time_ && now >= end_time_ - day;  // past midnight
  } else {
    time_is_up = now >= end_time_ || now < start_time_;
  }
  if (time_is_up) {
    timed_out_ = true;
    return std::nullopt;
  }
  timed_out_ = false;
  float remaining = end_time_ - now;
  if (remaining > day) remaining -= day;
  if (remaining == last_shown_) return std::nullopt;
  last_shown_ = remaining;
  return remaining;
}

void KeyReader::start_countdown() {
  countdown_.start(static_cast<float>(clock_.seconds_since_midnight()), block_.time_limit);
  if (block_.timer_flag != "Y") return;
  const platform::Cursor cursor = screen_.cursor();
  locate(places::countdown_row, places::countdown_col);
  screen_.print(picture("###", block_.time_limit));
  countdown_says_one_ = block_.time_limit == 1;
  screen_.print(seconds_label(countdown_says_one_));
  screen_.locate(cursor.row, cursor.col);
}

void KeyReader::check_countdown() {
  const std::optional<float> remaining = countdown_.check(static_cast<float>(clock_.seconds_since_midnight()));
  if (!remaining) return;
  const platform::Cursor cursor = screen_.cursor();
  screen_.show_cursor(false);
  locate(places::countdown_row, places::countdown_col);
  screen_.print(picture("###", *remaining));
  // The label was drawn with the limit; only its word changes, at 1.
  if (block_.timer_flag == "Y" && (*remaining == 1) != countdown_says_one_) {
    countdown_says_one_ = *remaining == 1;
    screen_.print(seconds_label(countdown_says_one_));
  }
  screen_.locate(cursor.row, cursor.col);
  screen_.show_cursor(cursor.visible);
}

}  // namespace drillkit
