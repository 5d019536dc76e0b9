// A fresh directory for one test, removed with everything in it afterwards.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

class TempDir {
 public:
  TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "handover-XXXXXX").string();
    // mkdtemp replaces the six X's in place, so it needs the writable string, which afterwards
    // holds the real path.
    if (::mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "mkdtemp failed";
    path_ = pattern;
  }
  ~TempDir() {
    std::error_code ignored;
    // The overload with an error code reports a failed removal there instead of throwing out of
    // the destructor.
    std::filesystem::remove_all(path_, ignored);
  }
  // Two copies would hold one path, and the first to go would delete the directory under the
  // other.
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }

  // A file holding `text`, executable or not.
  std::filesystem::path add_file(const std::string& name, bool executable = false,
                                 const std::string& text = "data\n") const {
    const std::filesystem::path file = path_ / name;
    // The temporary stream closes at the end of this statement, so the text is written before the
    // mode is set and before a caller executes the file.
    std::ofstream(file) << text;
    std::filesystem::permissions(file, executable ? std::filesystem::perms(0755) : std::filesystem::perms(0644));
    return file;
  }
  void add_dir(const std::string& name) const { std::filesystem::create_directory(path_ / name); }

 private:
  std::filesystem::path path_;
};
