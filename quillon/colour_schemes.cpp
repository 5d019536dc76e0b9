/*
 * Holds the table of named colour schemes and turns a set of colours back into its scheme index,
 * or a colour number into its name.
 */
#include "quillon/colour_schemes.h"

namespace quillon {

// The numbers run text, background, titles, prompts, notices: Classic blue is 15 on 1.
const std::array<ColourScheme, scheme_count> colour_schemes{{
    {"Classic blue", Colors{15, 1, 14, 11, 12}},
    {"High contrast", Colors{15, 0, 15, 14, 14}},
    {"Black on white", Colors{0, 7, 1, 4, 4}},
    {"Monochrome", Colors{7, 0, 15, 15, 15}},
}};

std::optional<int> scheme_of(const Colors& colors) {
  for (int i = 0; i < scheme_count; ++i) {
    if (colour_schemes[static_cast<std::size_t>(i)].colors == colors) return i;
  }
  return std::nullopt;
}

std::string_view colour_name(int colour) {
  static constexpr std::array<std::string_view, 16> names{
      "Black", "Blue",       "Green",       "Cyan",       "Red",       "Magenta",       "Brown",  "White",
      "Grey",  "Light blue", "Light green", "Light cyan", "Light red", "Light magenta", "Yellow", "Bright white"};
  // Keeps the index below in range: 16 gives an empty name.
  if (colour < 0 || colour > 15) return "";
  return names[static_cast<std::size_t>(colour)];
}

}  // namespace quillon
