#include "drillkit/number_text.h"

#include <cmath>
#include <cstdint>

namespace drillkit {

std::string number_text(int v) { return (v < 0 ? "-" : " ") + std::to_string(v < 0 ? -static_cast<long>(v) : v); }

std::string bare_digits(int v) { return number_text(v).substr(1); }

std::string printed_number(int v) { return number_text(v) + " "; }

std::string in_columns(int v, int n) {
  std::string digits = std::to_string(v);
  if (static_cast<int>(digits.size()) < n) digits.insert(0, static_cast<std::size_t>(n) - digits.size(), ' ');
  return digits;
}

namespace {

// One numeric field of a picture: `whole` places before the point,
// `decimals` after it (and a point when has_point).
std::string format_field(int whole, int decimals, bool has_point, double v) {
  std::int64_t scale = 1;
  for (int i = 0; i < decimals; ++i) scale *= 10;
  // Rounded half away from zero, on the value as it is stored.
  const auto units = static_cast<std::int64_t>(std::llround(std::fabs(v) * static_cast<double>(scale)));
  const std::int64_t whole_part = units / scale;
  const std::int64_t fraction_part = units % scale;
  const std::string sign = (v < 0 && units != 0) ? "-" : "";

  std::string left = sign;
  if (whole_part != 0) {
    left += std::to_string(whole_part);
  } else if (static_cast<int>(sign.size()) + 1 <= whole || !has_point) {
    left += "0";  // the 0 before the point, where there is room for it
  }
  std::string text;
  if (static_cast<int>(left.size()) > whole) {
    text = "%" + left;  // too wide: shown whole, marked
  } else {
    text = std::string(static_cast<std::size_t>(whole) - left.size(), ' ') + left;
  }
  if (has_point) {
    std::string digits = std::to_string(fraction_part);
    text += "." + std::string(static_cast<std::size_t>(decimals) - digits.size(), '0') + (decimals > 0 ? digits : "");
  }
  return text;
}

}  // namespace

std::string picture(std::string_view pic, double v) {
  std::string out;
  std::size_t i = 0;
  while (i < pic.size()) {
    const bool starts_field = pic[i] == '#' || (pic[i] == '.' && i + 1 < pic.size() && pic[i + 1] == '#');
    if (!starts_field) {
      out += pic[i++];
      continue;
    }
    int whole = 0;
    while (i < pic.size() && pic[i] == '#') {
      ++whole;
      ++i;
    }
    int decimals = 0;
    bool has_point = false;
    if (i + 1 < pic.size() && pic[i] == '.' && pic[i + 1] == '#') {
      has_point = true;
      ++i;
      while (i < pic.size() && pic[i] == '#') {
        ++decimals;
        ++i;
      }
    }
    out += format_field(whole, decimals, has_point, v);
  }
  return out;
}

}  // namespace drillkit
