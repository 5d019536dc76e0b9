// A program's own output on a descriptor (standard output or error), every
// write checked: what a full disk, a closed pipe or /dev/full refuses is
// never taken for written.
#pragma once

#include <array>
#include <streambuf>

namespace platform {

class CheckedOutput final : public std::streambuf {
 public:
  explicit CheckedOutput(int fd);
  ~CheckedOutput() override;  // sends what is held
  CheckedOutput(const CheckedOutput&) = delete;
  CheckedOutput& operator=(const CheckedOutput&) = delete;

  // Sends what is held; false when a write failed, now or before.
  bool flush();
  // Sends what is held and closes the descriptor; false when a write or the
  // close failed. Nothing is written after it.
  bool close();
  // The errno of the first write or close that failed; 0 while none has.
  int error() const { return error_; }

 protected:
  int_type overflow(int_type c) override;
  int sync() override;

 private:
  void send();

  int fd_;
  int error_ = 0;
  std::array<char, 8192> buffer_{};
};

}  // namespace platform
