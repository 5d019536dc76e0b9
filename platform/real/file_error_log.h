// The error log on disk: $XDG_STATE_HOME/quillon/log when XDG_STATE_HOME is
// an absolute path, else $HOME/.local/state/quillon/log (HOME absolute too);
// with neither, nothing is kept. One line per error:
//
//   2026-03-14T09:26:53Z geometry-drills: General error: execve /opt/quillon/quillon: Exec format error
//
// the time in UTC, the program, the report the student saw and its details.
// The file stays small: when a line would take it past size_limit, only the
// newest lines (at most kept_tail bytes) are kept, rewritten into a new file
// that is renamed over the old one.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/error_log.h"

namespace platform {

// The log's place from the two environment values (nullptr: not set).
std::optional<std::filesystem::path> error_log_path(const char* xdg_state_home, const char* home);
// The same from this process's environment.
std::optional<std::filesystem::path> error_log_path_from_environment();

class FileErrorLog : public ErrorLog {
 public:
  static constexpr std::size_t size_limit = 64 * 1024;
  static constexpr std::size_t kept_tail = 32 * 1024;
  static constexpr std::size_t line_limit = 1024;  // a longer line is cut short

  FileErrorLog(std::optional<std::filesystem::path> file, std::string program);

  // Creates the missing directories (0700) and the file (0600) as needed.
  // Opens without following a symbolic link and without blocking (a pipe put
  // in the log's place is left alone); any failure drops the line.
  void record(std::string_view report, std::string_view details) noexcept override;

 private:
  std::optional<std::filesystem::path> file_;
  std::string program_;
};

}  // namespace platform
