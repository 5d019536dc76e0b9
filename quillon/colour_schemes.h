// The named colour schemes of the settings screen, and the console's names
// of the sixteen colours.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "quillon/settings.h"

namespace quillon {

struct ColourScheme {
  std::string_view name;
  Colors colors;
};

inline constexpr int scheme_count = 4;
extern const std::array<ColourScheme, scheme_count> colour_schemes;

// The index of the scheme these colours are, or nullopt for custom colours.
std::optional<int> scheme_of(const Colors& colors);

// "Blue", "Light cyan", ...; colour numbers 0..15.
std::string_view colour_name(int colour);

}  // namespace quillon
