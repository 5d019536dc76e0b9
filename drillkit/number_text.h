// The renderings of numbers that every topic prints through.
#pragma once

#include <string>
#include <string_view>

namespace drillkit {

// The decimal digits, after "-" for a negative number and a blank otherwise: " 7", "-7".
std::string number_text(int v);
// The number text without its first character: "7" for 7 and for -7.
std::string bare_digits(int v);
// The number text and one blank, as a number printed on its own comes out: " 7 ".
std::string printed_number(int v);
// The value right-aligned in exactly n columns, no blank added.
std::string in_columns(int v, int n);
// A print picture: each run of "#" (with at most one ".") shows the value
// right-aligned in as many columns, rounded to the decimals shown, with a 0
// before the point when the whole part is 0 and there is room for it; other
// characters stand as they are. "Number answered:#####", "####.##", ".##".
// A value too wide for its picture is shown whole after a "%".
std::string picture(std::string_view pic, double v);

}  // namespace drillkit
