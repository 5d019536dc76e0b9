#include <cerrno>
#include <system_error>

#include "platform/real/handover/errno_kind.h"
#include "platform/real/handover/exec_handover.h"

namespace platform {

// The kernel's link to the running program is already absolute and free of
// symbolic links, whatever the program was started as.
std::filesystem::path suite_directory() {
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) throw errno_error(error.value(), FailedOn::directory, "readlink", "/proc/self/exe");
  return program.parent_path();
}

}  // namespace platform
