#include "modules/fraction/fraction_text.h"

#include <cstdlib>
#include <numeric>

#include "drillkit/number_text.h"

namespace fraction {

std::string build_fraction_text(int p, int q, int r) {
  // Dividing by the greatest common divisor of all three leaves them in lowest terms.
  const int g = std::gcd(std::gcd(p, q), r);
  // std::gcd ignores signs, so p and q keep theirs: 4, -6, 8 has g = 2 and becomes 2, -3, 4.
  if (g > 1) {
    p /= g;
    q /= g;
    r /= g;
  }
  std::string text = "(";
  text += p >= 0 ? drillkit::bare_digits(p) : drillkit::number_text(p);
  text += "x";
  text += q < 0 ? " -" : " +";
  text += drillkit::number_text(std::abs(q));
  text += ")/";
  text += drillkit::bare_digits(r);
  return text;
}

}  // namespace fraction
