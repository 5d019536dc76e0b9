// Turns the bytes a terminal sends into the keys of the old PC keyboard: one
// character, or code 0 and a scan code. Fed bytes with the time they arrived,
// it is a pure state machine: no terminal, no clock of its own.
#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>

#include "platform/key.h"

namespace platform {

class KeyDecoder {
 public:
  using Millis = std::chrono::milliseconds;
  // A lone Esc is told from the start of a key's sequence by the silence after it.
  static constexpr Millis escape_wait{25};

  // Takes bytes that arrived at `now` (any steady time line). A sequence left
  // incomplete for escape_wait before them is settled first.
  void feed(std::string_view bytes, Millis now);
  // Settles an incomplete sequence once escape_wait has passed since its last
  // byte: a lone Esc becomes the Esc key, anything longer is dropped.
  void expire(Millis now);
  // When expire() has something to settle; none while nothing is pending.
  std::optional<Millis> deadline() const;

  std::optional<Key> next();
  bool has_key() const { return !keys_.empty(); }
  // Drops the decoded keys and any sequence in progress.
  void clear();

 private:
  enum class State { ground, escape, csi, csi_linux, ss3, utf8 };

  void take(std::uint8_t byte);
  void ground(std::uint8_t byte);
  void emit(std::optional<Key> key);
  void reset() {
    state_ = State::ground;
    params_.clear();
  }

  std::deque<Key> keys_;
  State state_ = State::ground;
  std::string params_;  // parameter bytes of the sequence in progress
  bool params_overflow_ = false;
  char32_t utf8_value_ = 0;
  int utf8_left_ = 0;
  int utf8_length_ = 0;
  Millis last_byte_{0};
};

}  // namespace platform
