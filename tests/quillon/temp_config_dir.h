// A fresh directory for one test, removed afterwards; it stands for
// $XDG_CONFIG_HOME.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace quillon {

class TempConfigDir {
 public:
  TempConfigDir() {
    std::string pattern = testing::TempDir() + "quillon-test-XXXXXX";
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    root = pattern;
  }
  ~TempConfigDir() {
    std::error_code ec;
    std::filesystem::remove_all(root, ec);
  }
  TempConfigDir(const TempConfigDir&) = delete;
  TempConfigDir& operator=(const TempConfigDir&) = delete;

  // Where the main menu keeps its files under this $XDG_CONFIG_HOME.
  std::filesystem::path quillon_dir() const { return root / "quillon"; }

  void write(const char* name, const std::string& text) const {
    std::filesystem::create_directories(quillon_dir());
    std::ofstream(quillon_dir() / name, std::ios::binary) << text;
  }
  std::string read(const char* name) const {
    std::ifstream in(quillon_dir() / name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

  std::filesystem::path root;
};

}  // namespace quillon
