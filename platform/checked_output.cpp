/*
 * Gathers characters in a fixed buffer and hands them to write_all when it is full, on a flush, on
 * close and on destruction. The first error is kept and stops later writes; the destructor sends
 * but does not close the descriptor.
 */
#include "platform/checked_output.h"

#include <unistd.h>

#include <cerrno>
#include <string_view>

#include "platform/file_io.h"

namespace platform {

CheckedOutput::CheckedOutput(int fd) : fd_(fd) { setp(buffer_.data(), buffer_.data() + buffer_.size()); }

CheckedOutput::~CheckedOutput() { send(); }

void CheckedOutput::send() {
  const std::string_view held(pbase(), static_cast<std::size_t>(pptr() - pbase()));
  // Emptied even when nothing is sent, so overflow has room; the held bytes stay in place for the
  // write below.
  setp(buffer_.data(), buffer_.data() + buffer_.size());
  // After a failure nothing more goes out: a file cut short is not mended
  // with a later piece.
  if (held.empty() || fd_ < 0 || error_ != 0) return;
  // Cleared so that a failure which sets no errno is recorded as EIO, not as an older error.
  errno = 0;
  if (!write_all(fd_, held)) error_ = errno != 0 ? errno : EIO;
}

CheckedOutput::int_type CheckedOutput::overflow(int_type c) {
  send();
  if (error_ != 0) return traits_type::eof();
  if (!traits_type::eq_int_type(c, traits_type::eof())) {
    *pptr() = traits_type::to_char_type(c);
    pbump(1);
  }
  return traits_type::not_eof(c);
}

int CheckedOutput::sync() { return flush() ? 0 : -1; }

bool CheckedOutput::flush() {
  send();
  return error_ == 0;
}

bool CheckedOutput::close() {
  send();
  if (fd_ >= 0 && ::close(fd_) != 0 && error_ == 0) error_ = errno;
  fd_ = -1;
  return error_ == 0;
}

}  // namespace platform
