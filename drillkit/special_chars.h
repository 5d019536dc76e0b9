// The code page 437 characters the screens use, by name.
#pragma once

namespace drillkit::chars {

// Each constant is a one-character string, so it joins directly with std::string and passes as a C
// string. Keep the bytes apart from literal text: a hex escape also swallows any following hex
// digits, so "\xBA" followed by "5" in one literal would no longer be this character.
inline constexpr char arrowhead_left[] = "\x11";
inline constexpr char box_vertical[] = "\xB3";
inline constexpr char double_vertical[] = "\xBA";
inline constexpr char double_top_right[] = "\xBB";
inline constexpr char double_bottom_right[] = "\xBC";
inline constexpr char double_bottom_left[] = "\xC8";
inline constexpr char double_top_left[] = "\xC9";
inline constexpr char double_horizontal[] = "\xCD";
inline constexpr char horizontal[] = "\xC4";
inline constexpr char corner_up_left[] = "\xD9";
inline constexpr char pi[] = "\xE3";
inline constexpr char greater_equal[] = "\xF2";
inline constexpr char less_equal[] = "\xF3";
inline constexpr char degree[] = "\xF8";
inline constexpr char square_root[] = "\xFB";
inline constexpr char superscript_n[] = "\xFC";
inline constexpr char superscript_2[] = "\xFD";

}  // namespace drillkit::chars
