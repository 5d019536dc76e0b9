// The table the benchmark run ends with: one line per measurement with its
// figure, its target and whether the target is met.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace bench {

struct Row {
  std::string measurement;
  std::string figure;  // "n/a: why" when it could not be measured
  std::string target;  // empty: reported only
  std::optional<bool> passed;
};

class ResultTable {
 public:
  // A figure against an upper bound; `unit` follows both numbers.
  void below(const std::string& measurement, double figure, double bound, const std::string& unit, int decimals);
  void info(const std::string& measurement, double figure, const std::string& unit, int decimals);
  void missing(const std::string& measurement, const std::string& why, const std::string& target);

  void print() const;
  bool all_passed() const;

 private:
  std::vector<Row> rows_;
};

std::string fixed(double value, int decimals);

}  // namespace bench
