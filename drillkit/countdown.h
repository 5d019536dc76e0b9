// The per-answer countdown's state: armed while an answer field is open,
// started when the field opens, checked on whole seconds of the time of day
// (across midnight). The Drill draws what it shows.
#pragma once

#include <optional>

namespace drillkit {

class Countdown {
 public:
  // Armed by the answer entry: the countdown runs in the fields it opens.
  bool armed() const { return armed_; }
  // Armed and not yet started: the next field opened starts it.
  bool pending() const { return pending_; }
  // The time ran out at the last check.
  bool timed_out() const { return timed_out_; }
  float start_time() const { return start_time_; }
  float end_time() const { return end_time_; }

  void arm() {
    armed_ = true;
    pending_ = true;
  }
  // Nothing armed, pending or run out; the next check shows its number.
  void reset() {
    timed_out_ = false;
    pending_ = false;
    armed_ = false;
    last_shown_ = -100;
  }
  // Starts at `now` (seconds since midnight) for `limit` seconds.
  void start(float now, int limit);
  // The seconds remaining at `now`, when they differ from those shown last
  // (they count as shown from then on); nothing when they do not, or when
  // the time is up, which timed_out() then says.
  std::optional<float> check(float now);
  void stop() {
    timed_out_ = false;
    armed_ = false;
  }

 private:
  bool armed_ = false;
  bool pending_ = false;
  bool timed_out_ = false;
  float start_time_ = 0;
  float end_time_ = 0;
  float last_shown_ = -100;
};

}  // namespace drillkit
