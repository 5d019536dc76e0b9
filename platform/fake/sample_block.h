// The block a main menu program hands over with the classic blue colours
// (white on blue, yellow titles, cyan prompts, red notices), topic 1, cursor
// scale 1, sounds and timer line on, no time limit: the starting point of the
// tests' and benchmarks' blocks, which change what they are about.
#pragma once

#include "platform/common_block.h"

namespace platform {

inline CommonBlock sample_block() {
  CommonBlock b;
  b.sound_flag = "Y";
  b.timer_flag = "Y";
  b.topic_number = 1;
  b.text_color = 15;
  b.background_color = 1;
  b.title_color = 14;
  b.prompt_color = 11;
  b.highlight_color = 12;
  b.cursor_scale = 1;
  b.left_margin = 20;
  return b;
}

}  // namespace platform
