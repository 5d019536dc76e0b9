#include "platform/real/audio/wav_output.h"

#include <fcntl.h>

#include "platform/file_io.h"
#include "platform/real/audio/wav_file.h"

namespace platform {

namespace {

// Written through a plain descriptor: a file stream would bring the C++
// library's locale machinery into every drill program.
bool write_file(const std::filesystem::path& path, std::string_view bytes) {
  FileDescriptor fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
  return fd.get() >= 0 && write_all(fd.get(), bytes) && fd.close();
}

}  // namespace

bool WavOutput::open() {
  // Fail now rather than at close when the file cannot be written.
  open_ = write_file(path_, {});
  samples_.clear();
  return open_;
}

long WavOutput::write(std::span<const std::int16_t> samples) {
  if (!open_) return -1;
  samples_.insert(samples_.end(), samples.begin(), samples.end());
  return static_cast<long>(samples.size());
}

void WavOutput::close() {
  if (!open_) return;
  open_ = false;
  write_file(path_, wav_bytes(samples_, rate_));
}

}  // namespace platform
