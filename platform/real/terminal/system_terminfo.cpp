#include "platform/real/terminal/system_terminfo.h"

#include <cstdlib>

namespace platform {

namespace {

// Where terminfo's library (and one built with termcap) looks for entries
// of the user's own, before the system's directories.
constexpr const char* user_settings[] = {"TERMINFO", "TERMINFO_DIRS", "HOME", "TERMCAP", "TERMPATH"};

}  // namespace

SystemTerminfoOnly::SystemTerminfoOnly(bool holding) {
  if (!holding) return;
  for (const char* name : user_settings) {
    const char* value = std::getenv(name);
    set_aside_.emplace_back(name, value != nullptr ? std::optional<std::string>(value) : std::nullopt);
    ::unsetenv(name);
  }
}

SystemTerminfoOnly::~SystemTerminfoOnly() {
  for (const auto& [name, value] : set_aside_) {
    if (value) ::setenv(name, value->c_str(), 1);
  }
}

}  // namespace platform
