// Where the results are kept and how they are read back: the user's own
// file, $XDG_DATA_HOME/quillon/results when XDG_DATA_HOME is an absolute
// path, else $HOME/.local/share/quillon/results; and, on a server where the
// administrator set a class up (`quillon --set-up-class`), a copy of each
// user's results in <results_directory>/<user number>, for the teachers.
// Only the drill programs write there (see platform/real/class_file.h).
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/results_text.h"

struct stat;

namespace platform {

inline constexpr char suite_config_file[] = "/etc/quillon/quillon.conf";

// The user's own results file from the two environment values (nullptr:
// not set); nothing without either.
std::optional<std::filesystem::path> results_file_path(const char* xdg_data_home, const char* home);
std::optional<std::filesystem::path> results_file_path_from_environment();

// What the configuration file says of the class: read only when the file is
// owned by `owner` (root: 0) and neither its group nor others may write it,
// since it tells a drill program where to use its group.
struct ClassConfig {
  std::optional<std::filesystem::path> results_directory;  // an absolute path
  std::string teachers;                                    // the teachers' group
};
ClassConfig read_class_config(const std::filesystem::path& config_file, unsigned owner = 0);
// Its `results_directory`; nothing when it names none or is not to be read.
std::optional<std::filesystem::path> class_results_directory(const std::filesystem::path& config_file,
                                                             unsigned owner = 0);

// The group the drill programs are installed setgid to, which alone may
// create and write files in the class results directory.
inline constexpr char class_group_name[] = "quillon";
// The mode of a class results directory: the group (the drill programs)
// creates files; sticky: nothing but a file's owner may rename or remove it.
inline constexpr unsigned class_directory_mode = 03770;
// The mode of a student's file in it: the student's drill program appends;
// the group's read bit bounds what the teachers' ACL entry grants.
inline constexpr unsigned class_file_mode = 0640;

// What a class results directory's status says of it: set up (root's, no
// access for others), set up the old way (students created their own files
// in it: others may write), or neither.
enum class ClassDirectoryKind { set_up, old_set_up, unsafe };
ClassDirectoryKind class_directory_kind(const struct stat& info);

// A student's file in the class directory is named after the user's number,
// so that opening it needs no look-up in the user database; nothing when
// `name` is not such a number (in plain decimal digits).
std::string class_file_name(unsigned uid);
std::optional<unsigned> class_file_uid(std::string_view name);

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
  int error = 0;       // errno when there is no text
  unsigned owner = 0;  // the file's owner, as a user number
};

// Files are read whole up to this size; a larger one is not read.
inline constexpr std::size_t max_results_file_size = 32 * 1024 * 1024;

// Reads without following a symbolic link and only a regular file.
ResultsRead read_results_file(const std::filesystem::path& file);

}  // namespace platform
