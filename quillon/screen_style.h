// The look the main menu shares with the drill programs' topic menus: the
// settings' colours, every column an offset to the left margin, the suite's
// title on row 4, a report on row 23, key labels on row 25.
#pragma once

#include <string_view>

#include "platform/platform.h"
#include "platform/screen.h"
#include "platform/speaker.h"
#include "quillon/settings.h"

namespace quillon {

inline constexpr int report_row = 23;
inline constexpr int label_row = 25;
inline constexpr int label_col = 27;

class ScreenStyle {
 public:
  ScreenStyle(platform::Screen& screen, const Settings& settings) : screen_(screen), s_(settings) {}

  // A cleared screen in the text and background colours, the cursor hidden.
  void blank();
  // A blank screen with "QUILLON DRILLS" on row 4 and the heading centred
  // under it on row 6.
  void begin(std::string_view heading);
  // Text from column L + col; the foreground goes back to the text colour.
  void print(int row, int col, std::string_view text, int colour);
  void print(int row, int col, std::string_view text) { print(row, col, text, s_.colors.text); }
  // A one-line report on row 23, centred as the drill programs centre theirs;
  // a long one is moved in to stay on the screen.
  void report(std::string_view text);
  void key_label(std::string_view text) { print(label_row, label_col, text); }
  // The cursor shown at (row, L + col) in its normal shape.
  void place_cursor(int row, int col);

  int margin() const { return s_.left_margin; }

 private:
  platform::Screen& screen_;
  const Settings& s_;
};

// The short tone of a refused key.
inline void refuse(platform::Speaker& speaker) { speaker.beep(platform::Tone{400, 1}); }

}  // namespace quillon
