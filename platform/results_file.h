// Where the results are kept and how they are read back: the user's own
// file, $XDG_DATA_HOME/quillon/results when XDG_DATA_HOME is an absolute
// path, else $HOME/.local/share/quillon/results; and, on a server where the
// administrator names a `results_directory` in /etc/quillon/quillon.conf, a
// copy of each user's results in <results_directory>/<user name>, for the
// teachers.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/results_text.h"

namespace platform {

inline constexpr char suite_config_file[] = "/etc/quillon/quillon.conf";

// The user's own results file from the two environment values (nullptr:
// not set); nothing without either.
std::optional<std::filesystem::path> results_file_path(const char* xdg_data_home, const char* home);
std::optional<std::filesystem::path> results_file_path_from_environment();

// The `results_directory` the configuration file names, when it names an
// absolute path; nothing when the file is missing or unreadable.
std::optional<std::filesystem::path> class_results_directory(const std::filesystem::path& config_file);

// The name of the user running this program, as a file name: the account's
// name, or its number when the name could not serve as one.
std::string current_user_name();
// Whether `name` can name a user's file in the results directory.
bool is_user_file_name(std::string_view name);
// The name of the user with this number, as current_user_name() gives it.
std::string user_name(unsigned uid);

// A results file read back: its results, or why it could not be read.
struct ResultsRead {
  std::optional<ResultsText> text;
  int error = 0;     // errno when there is no text
  unsigned owner = 0;  // the file's owner, as a user number
};

// Files are read whole up to this size; a larger one is not read.
inline constexpr std::size_t max_results_file_size = 32 * 1024 * 1024;

// Reads without following a symbolic link and only a regular file.
ResultsRead read_results_file(const std::filesystem::path& file);

}  // namespace platform
