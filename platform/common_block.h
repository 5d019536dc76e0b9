// The settings that cross from one program of the suite to the next: the main
// menu program fills them, a drill program reads them and hands them back with
// exit_code and topic_number written.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

struct CommonBlock {
  std::string sound_flag;       // "Y": the answer sounds play
  std::string timer_flag;       // "Y": the countdown line is drawn
  std::string reserved3;        // not read by the drill programs; handed back as received
  std::string reserved4;        // as reserved3
  std::int16_t time_limit = 0;  // seconds per answer; enforced when > 0
  std::int16_t reserved6 = 0;   // as reserved3
  std::int16_t exit_code = 0;   // 7: Esc on a topic menu; 8: F10 on a final score
  std::int16_t topic_number = 0;
  std::int16_t text_color = 0;
  std::int16_t background_color = 0;
  std::int16_t title_color = 0;
  std::int16_t prompt_color = 0;
  std::int16_t highlight_color = 0;
  std::int16_t cursor_scale = 0;
  std::int16_t left_margin = 0;

  friend bool operator==(const CommonBlock&, const CommonBlock&) = default;
};

// The block's text form on the way between programs: a version tag and the
// fifteen fields, separated by ';', the texts percent-escaped.
std::string encode_block(const CommonBlock& block);

// The block from its text form, or nullopt with a one-line reason when the
// text is not a block of this version.
std::optional<CommonBlock> decode_block(std::string_view text, std::string* reason = nullptr);

}  // namespace platform
