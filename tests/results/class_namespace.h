// A school server of its own for the class record's tests: run as root, the
// test process moves into a private mount namespace, lays a scratch overlay
// over /etc (where its users, groups and /etc/quillon/quillon.conf are
// written) and mounts a tmpfs for the class directory, the homes and a copy
// of each program. All of it goes when the process ends; nothing outside
// the namespace ever sees it. Without root (or where a mount namespace
// cannot be made) every test of the suite is skipped, saying why.
#pragma once

#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "tests/results/unprivileged.h"

namespace testing_support {

struct ClassUser {
  const char* name;
  uid_t uid;
  std::vector<gid_t> groups;  // besides the primary group, `users`
};

class ClassNamespace {
 public:
  static constexpr gid_t users_gid = 100;
  static constexpr gid_t quillon_gid = 64990;
  static constexpr gid_t teachers_gid = 64991;
  static inline const ClassUser ann{"ann", 64981, {}};
  static inline const ClassUser ben{"ben", 64982, {}};
  static inline const ClassUser tess{"tess", 64983, {teachers_gid}};  // a teacher
  static inline const ClassUser ned{"ned", 64984, {}};

  // Empty when the namespace is ready; else why the tests are skipped.
  static std::string enter() {
    if (::geteuid() != 0) return "the class record's tests make users and mounts: run them as root";
    if (::unshare(CLONE_NEWNS) != 0) return std::string("no private mount namespace: ") + std::strerror(errno);
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return "mounts cannot be made private";
    std::string pattern = (std::filesystem::temp_directory_path() / "class-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) return "no scratch directory";
    root() = pattern;
    if (::mount("quillon-class", root().c_str(), "tmpfs", 0, "mode=0755") != 0) return "no tmpfs";
    std::filesystem::create_directories(root() / "etc-upper");
    std::filesystem::create_directories(root() / "etc-work");
    const std::string options =
        "lowerdir=/etc,upperdir=" + (root() / "etc-upper").string() + ",workdir=" + (root() / "etc-work").string();
    if (::mount("quillon-etc", "/etc", "overlay", 0, options.c_str()) != 0) {
      return std::string("no overlay over /etc: ") + std::strerror(errno);
    }
    add_accounts();
    for (const ClassUser* u : {&ann, &ben, &tess, &ned}) {
      const std::filesystem::path home = root() / "home" / u->name;
      std::filesystem::create_directories(home);
      ::chown(home.c_str(), u->uid, users_gid);
      ::chmod(home.c_str(), 0700);
    }
    std::filesystem::create_directories("/etc/quillon");
    return {};
  }
  static void leave() {
    ::umount2("/etc", MNT_DETACH);
    ::umount2(root().c_str(), MNT_DETACH);
    std::error_code ignored;
    std::filesystem::remove(root(), ignored);
  }

  static std::filesystem::path& root() {
    static std::filesystem::path path;
    return path;
  }
  static std::filesystem::path home(const ClassUser& u) { return root() / "home" / u.name; }

  // A copy of `program` in the tmpfs, setgid to `group` when given.
  static std::filesystem::path install(const std::filesystem::path& program, std::optional<gid_t> group) {
    const std::filesystem::path copy = root() / "bin" / program.filename();
    std::filesystem::create_directories(copy.parent_path());
    std::filesystem::copy_file(program, copy, std::filesystem::copy_options::overwrite_existing);
    ::chown(copy.c_str(), 0, group.value_or(0));
    ::chmod(copy.c_str(), group ? 02755 : 0755);
    return copy;
  }

  static void write_config(const std::string& text, mode_t mode = 0644) {
    std::ofstream("/etc/quillon/quillon.conf", std::ios::trunc) << text;
    ::chown("/etc/quillon/quillon.conf", 0, 0);
    ::chmod("/etc/quillon/quillon.conf", mode);
  }

  using Run = ChildRun;  // status and output (stdout and stderr for a program)
  // `piece` in a child process as the user (with their groups, home and
  // data home); its return value is the status; what it writes to the
  // descriptor it is given comes back.
  static Run as(const ClassUser& u, const std::function<int(int out_fd)>& piece) {
    return run_in_child([&](int out_fd) {
      if (::setgroups(u.groups.size(), u.groups.data()) != 0 || ::setresgid(users_gid, users_gid, users_gid) != 0 ||
          ::setresuid(u.uid, u.uid, u.uid) != 0) {
        return 255;
      }
      ::setenv("HOME", home(u).c_str(), 1);
      ::setenv("XDG_DATA_HOME", (home(u) / "data").c_str(), 1);
      ::setenv("XDG_STATE_HOME", (home(u) / "state").c_str(), 1);
      ::setenv("XDG_CONFIG_HOME", (home(u) / "config").c_str(), 1);
      if (::chdir(home(u).c_str()) != 0) return 255;
      return piece(out_fd);
    });
  }
  // A program run as the user, its stdout and stderr together, no input.
  static Run run(const ClassUser& u, const std::vector<std::string>& argv) {
    return as(u, [&](int out_fd) { return exec(argv, out_fd); });
  }
  // The same as root, with root's environment.
  static Run run_as_root(const std::vector<std::string>& argv) {
    return run_in_child([&](int out_fd) { return exec(argv, out_fd); });
  }

 private:
  static int exec(const std::vector<std::string>& argv, int out_fd) {
    const int null_fd = ::open("/dev/null", O_RDONLY);
    ::dup2(null_fd, STDIN_FILENO);
    ::dup2(out_fd, STDOUT_FILENO);
    ::dup2(out_fd, STDERR_FILENO);
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    ::execv(args[0], args.data());
    return 127;
  }

  // The namespace's own accounts, in place of any of the same names or numbers.
  static void add_accounts() {
    const auto rewrite = [](const char* file, const std::vector<std::string>& names,
                            const std::vector<std::string>& add) {
      std::ifstream in(file);
      std::ostringstream kept;
      for (std::string line; std::getline(in, line);) {
        bool ours = false;
        for (const std::string& n : names)
          ours = ours || line.starts_with(n + ":") || line.find(":" + n + ":") != std::string::npos;
        if (!ours) kept << line << '\n';
      }
      for (const std::string& a : add) kept << a << '\n';
      std::ofstream(file, std::ios::trunc) << kept.str();
    };
    std::vector<std::string> names, passwd;
    for (const ClassUser* u : {&ann, &ben, &tess, &ned}) {
      names.emplace_back(u->name);
      names.push_back(std::to_string(u->uid));
      passwd.push_back(std::string(u->name) + ":x:" + std::to_string(u->uid) + ":100::" + home(*u).string() +
                       ":/bin/sh");
    }
    rewrite("/etc/passwd", names, passwd);
    rewrite("/etc/group", {"quillon", "teachers", std::to_string(quillon_gid), std::to_string(teachers_gid)},
            {"quillon:x:" + std::to_string(quillon_gid) + ":", "teachers:x:" + std::to_string(teachers_gid) + ":tess"});
  }
};

}  // namespace testing_support
