// The environment a program on a pseudo-terminal is started with: the
// test's own, with each setting given in place of any of the same name (a
// program's getenv() takes the first of two, so a second would be lost).
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/pty/pty_process.h"

namespace {

std::vector<std::string> named(const std::vector<std::string>& env, const std::string& name) {
  std::vector<std::string> found;
  std::copy_if(env.begin(), env.end(), std::back_inserter(found),
               [&](const std::string& e) { return e.starts_with(name + "="); });
  return found;
}

TEST(PtyEnvironment, SettingsTakeThePlaceOfTheirNamesAndDroppedOnesGo) {
  ::setenv("PTY_ENV_INHERITED", "inherited", 1);
  ::setenv("PTY_ENV_KEPT", "kept", 1);
  ::setenv("PTY_ENV_DROPPED", "dropped", 1);
  const std::vector<std::string> env = pty::environment_with(
      {"PTY_ENV_INHERITED=given", "PTY_ENV_TWICE=first", "PTY_ENV_TWICE=second", "PTY_ENV_INHERITED_X=other"},
      [](std::string_view e) { return e.starts_with("PTY_ENV_DROPPED="); });
  ::unsetenv("PTY_ENV_INHERITED");
  ::unsetenv("PTY_ENV_KEPT");
  ::unsetenv("PTY_ENV_DROPPED");

  struct Case {
    const char* name;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {"PTY_ENV_INHERITED", {"PTY_ENV_INHERITED=given"}},
      {"PTY_ENV_INHERITED_X", {"PTY_ENV_INHERITED_X=other"}},  // a longer name is another setting
      {"PTY_ENV_TWICE", {"PTY_ENV_TWICE=second"}},
      {"PTY_ENV_KEPT", {"PTY_ENV_KEPT=kept"}},
      {"PTY_ENV_DROPPED", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(named(env, c.name), c.expected) << c.name;
}

}  // namespace
