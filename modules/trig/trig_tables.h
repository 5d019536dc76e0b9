// The tables of sine, cosine and tangent for every whole degree, to four
// decimals, on which every trigonometry problem rests: the values the
// student sees or must reproduce are read from them, and angles are found
// back by searching them. Beside them the same functions are kept unrounded,
// as a calculator gives them, for the answers a student may work out with
// one. No trigonometric function is evaluated after they are filled.
#pragma once

#include <array>
#include <string>

namespace drillkit {
class TopicContext;
}

namespace trig {

// The function numbers: 1 sine, 2 cosine, 3 tangent.
inline constexpr int sine = 1;
inline constexpr int cosine = 2;
inline constexpr int tangent = 3;

// The three letters of function f: "sin", "cos", "tan".
std::string function_name(int f);

// A value taken to four decimals: the whole part of (v * 10000 + 0.5),
// divided by 10000, in single precision. The whole part is taken as a float
// (the tangent of 90 degrees times 10000 is beyond an int).
float to_four_decimals(float v);
// A value taken to two decimals, the same way.
float to_two_decimals(float v);
// A calculator's value taken to two decimals: the whole part of
// (100 * v + 0.5), divided by 100, in double precision (worked out in single
// precision, a few sides and sums would round to another hundredth than a
// calculator's), then the nearest single-precision value, which the answer
// is judged against.
float exact_to_two_decimals(double v);

class TrigTables {
 public:
  // The degree factor: the single-precision value of 3.141593 / 180, the
  // rounded pi the tables have always been built with (with pi / 180 five
  // tangents near 90 degrees differ in the fourth decimal).
  static constexpr float degree_factor = static_cast<float>(3.141593 / 180);

  // Fills the 270 entries: entry d of function f is f(d * degree_factor)
  // to four decimals. The tangent of 90 degrees is filled by the same rule
  // and is never read: the factor lies a little above the exact one, so it
  // comes out as a large negative number. The exact values are kept beside
  // them (an exact tangent of 90 degrees, never read either, is huge).
  void fill();
  // Whether fill() has run.
  bool filled() const { return filled_; }

  // The entry for angle d (1 to 90) of the table of function f.
  float value(int f, int d) const { return table(f)[static_cast<std::size_t>(d)]; }

  // The function f of d degrees unrounded, in double precision, with the
  // exact pi / 180: what a calculator gives.
  double exact(int f, int d) const { return exact_table(f)[static_cast<std::size_t>(d)]; }

  // The whole-degree angle whose entry of function f is nearest to ratio.
  // Ratios beyond the ends of a table give its end angle: 1, and 90 for the
  // sine and cosine, 89 for the tangent. An exact tie in single precision
  // goes to the larger angle.
  int angle_from_table(int f, float ratio) const;

 private:
  using Table = std::array<float, 91>;  // index 1 to 90; 0 unused
  using ExactTable = std::array<double, 91>;
  const Table& table(int f) const { return f == sine ? sine_table_ : f == cosine ? cosine_table_ : tangent_table_; }
  const ExactTable& exact_table(int f) const {
    return f == sine ? exact_sine_ : f == cosine ? exact_cosine_ : exact_tangent_;
  }

  Table sine_table_{};
  Table cosine_table_{};
  Table tangent_table_{};
  ExactTable exact_sine_{};
  ExactTable exact_cosine_{};
  ExactTable exact_tangent_{};
  bool filled_ = false;
};

// Fills the tables once: while they are not yet filled, "Building internal
// tables" is shown on row 23 (in highlight_color, the cursor hidden) and
// they are filled. The program makes one set of tables per run, so this
// happens once per run. The text stays until the next screen clearing.
void build_tables_once(drillkit::TopicContext& drill, TrigTables& tables);

}  // namespace trig
