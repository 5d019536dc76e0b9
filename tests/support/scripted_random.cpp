/*
 * Serves queued draws from the front, checking each against the kind and range it was scripted
 * for; a mismatch fails the test, yet the scripted value is still used up and returned.
 */
#include "tests/support/scripted_random.h"

#include <gtest/gtest.h>

namespace testing_support {

void ScriptedRandom::script(std::vector<Draw> draws) { draws_.insert(draws_.end(), draws.begin(), draws.end()); }

float ScriptedRandom::fraction() {
  if (draws_.empty()) {
    if (fallback_) return fallback_->fraction();
    ADD_FAILURE() << "random_fraction drawn after the script ended";
    return 0;
  }
  const Draw d = draws_.front();
  draws_.pop_front();
  EXPECT_EQ(d.n, 0) << "random_fraction drawn where random_int(" << d.n << ") was expected";
  return d.value;
}

int ScriptedRandom::random_int(int n) {
  EXPECT_GE(n, 1) << "random_int(" << n << ")";
  if (draws_.empty()) {
    if (fallback_) return fallback_->random_int(n);
    ADD_FAILURE() << "random_int(" << n << ") drawn after the script ended";
    // The failure above does not stop the test, so the caller still needs a number; 1 lies in
    // every range from 1 to n.
    return 1;
  }
  const Draw d = draws_.front();
  draws_.pop_front();
  EXPECT_EQ(d.n, n) << "random_int drew another range than the script expects (scripted value " << d.value << ")";
  const int v = static_cast<int>(d.value);
  EXPECT_TRUE(v >= 1 && v <= n) << "scripted value " << v << " lies outside 1.." << n;
  return v;
}

}  // namespace testing_support
