#include "platform/real/audio/tone_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <vector>

namespace platform {

namespace {

enum Request : char { open_request = 'o', write_request = 'w', close_request = 'c' };

// Every reply, and the greeting the tone process sends first. `value` is its
// process number in the greeting, the tail after an opening, the number of
// samples taken after a write.
struct Reply {
  std::int64_t value;
  std::int32_t rate;
  std::int32_t ok;
};

// The most samples one write request carries: 100 ms at the highest rate
// the device may choose.
constexpr std::size_t max_samples = 19'200;
constexpr int lowest_rate = 8'000;
constexpr int highest_rate = 192'000;

// How long a reply may take: an opening loads the library and its
// configuration and may reach a sound server; a write waits a short while
// for room by itself.
constexpr int start_ms = 5'000;
constexpr int open_ms = 10'000;
constexpr int write_ms = 2'000;

bool send_packet(int socket, const void* bytes, std::size_t size) {
  for (;;) {
    const ssize_t n = ::send(socket, bytes, size, MSG_NOSIGNAL);
    if (n < 0 && errno == EINTR) continue;
    return n == static_cast<ssize_t>(size);
  }
}

// One reply within `ms` milliseconds, exactly of its size; sleeps in poll.
bool receive_reply(int socket, Reply& reply, int ms) {
  pollfd ready{socket, POLLIN, 0};
  for (;;) {
    const int n = ::poll(&ready, 1, ms);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    break;
  }
  for (;;) {
    const ssize_t n = ::recv(socket, &reply, sizeof reply, MSG_TRUNC | MSG_DONTWAIT);
    if (n < 0 && errno == EINTR) continue;
    return n == static_cast<ssize_t>(sizeof reply);
  }
}

// The tone process's own descriptors: its socket as 3, /dev/null as 0, 1
// and 2, and nothing else of the program's.
bool keep_only_socket(int socket) {
  constexpr int kept = 3;
  if (socket != kept && ::dup2(socket, kept) != kept) return false;
  if (::close_range(kept + 1, ~0U, 0) != 0) {
    rlimit limit{};
    const rlim_t last = ::getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY
                            ? limit.rlim_cur
                            : static_cast<rlim_t>(65'536);
    for (rlim_t fd = kept + 1; fd < last; ++fd) ::close(static_cast<int>(fd));
  }
  const int null_fd = ::open("/dev/null", O_RDWR);
  if (null_fd < 0) return false;
  for (int fd = 0; fd < kept; ++fd) {
    if (::dup2(null_fd, fd) != fd) return false;
  }
  ::close(null_fd);
  return true;
}

// The signals as a program started by exec finds them: the ignored ones
// (the break keys) stay ignored, the handled ones are back to their
// default, since the program's handlers restore its terminal, which is none
// of this process's business.
void default_signals() {
  struct sigaction plain {};
  plain.sa_handler = SIG_DFL;
  sigemptyset(&plain.sa_mask);
  for (int s = 1; s < NSIG; ++s) {
    struct sigaction now {};
    if (::sigaction(s, nullptr, &now) == 0 && now.sa_handler != SIG_IGN) ::sigaction(s, &plain, nullptr);
  }
  sigset_t none;
  sigemptyset(&none);
  ::sigprocmask(SIG_SETMASK, &none, nullptr);
}

// Started with every signal blocked.
[[noreturn]] void serve(int socket, SoundOutput& output) {
  default_signals();
  if (!keep_only_socket(socket)) ::_exit(1);
  socket = 3;
  ::prctl(PR_SET_NAME, "quillon-tones", 0, 0, 0);
  Reply hello{::getpid(), 0, 1};
  if (!send_packet(socket, &hello, sizeof hello)) ::_exit(1);

  std::vector<std::int16_t> samples(max_samples + 1);
  for (;;) {
    // The request's kind in the first sample's place, its samples after it.
    const ssize_t n = ::recv(socket, samples.data(), samples.size() * sizeof(std::int16_t), MSG_TRUNC);
    if (n < 0 && errno == EINTR) continue;
    if (n < static_cast<ssize_t>(sizeof(std::int16_t)) ||
        n > static_cast<ssize_t>(samples.size() * sizeof(std::int16_t)) || n % sizeof(std::int16_t) != 0) {
      break;  // the program has ended, or this is not one of its requests
    }
    Reply reply{0, 0, 1};
    switch (static_cast<char>(samples[0])) {
      case open_request:
        reply.ok = output.open() ? 1 : 0;
        if (reply.ok != 0) {
          reply.rate = output.sample_rate();
          reply.value = output.tail_samples();
        }
        break;
      case write_request:
        reply.value = output.write(std::span(samples).subspan(1, static_cast<std::size_t>(n) / 2 - 1));
        break;
      case close_request:
        output.close();
        break;
      default:
        output.close();
        ::_exit(2);
    }
    if (!send_packet(socket, &reply, sizeof reply)) break;
  }
  output.close();
  ::_exit(0);
}

}  // namespace

std::unique_ptr<ToneProcessOutput> ToneProcessOutput::start(std::unique_ptr<SoundOutput> output) {
  int ends[2];
  if (::socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, ends) != 0) return nullptr;
  // No handler of the program's may run in the new processes: signals wait
  // until the tone process has set them back to their defaults.
  sigset_t all, old;
  sigfillset(&all);
  ::pthread_sigmask(SIG_SETMASK, &all, &old);
  const pid_t middle = ::fork();
  if (middle == 0) {
    // Only the tone process outlives this one.
    const pid_t tones = ::fork();
    if (tones == 0) serve(ends[1], *output);
    ::_exit(tones < 0 ? 1 : 0);
  }
  ::pthread_sigmask(SIG_SETMASK, &old, nullptr);
  ::close(ends[1]);
  int status = 0;
  pid_t waited = -1;
  if (middle > 0) {
    do {
      waited = ::waitpid(middle, &status, 0);
    } while (waited < 0 && errno == EINTR);
  }
  if (waited != middle || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    ::close(ends[0]);
    return nullptr;
  }
  return std::unique_ptr<ToneProcessOutput>(new ToneProcessOutput(ends[0]));
}

bool ToneProcessOutput::greet() const {
  if (greeted_) return socket_ >= 0;
  greeted_ = true;
  Reply hello{};
  if (socket_ < 0 || !receive_reply(socket_, hello, start_ms) || hello.value <= 0 || hello.ok != 1) {
    end();
    return false;
  }
  pid_ = static_cast<pid_t>(hello.value);
  return true;
}

ToneProcessOutput::~ToneProcessOutput() { end(); }

void ToneProcessOutput::end() const {
  if (socket_ >= 0) ::close(socket_);
  socket_ = -1;
  pid_ = -1;
  opened_ = false;
}

bool ToneProcessOutput::open() {
  if (!greet()) return false;
  const std::int16_t request = open_request;
  Reply reply{};
  if (!send_packet(socket_, &request, sizeof request) || !receive_reply(socket_, reply, open_ms)) {
    end();
    return false;
  }
  if (reply.ok == 0) return false;
  if (reply.ok != 1 || reply.rate < lowest_rate || reply.rate > highest_rate || reply.value < 0 ||
      reply.value > reply.rate) {
    end();
    return false;
  }
  rate_ = reply.rate;
  tail_ = static_cast<long>(reply.value);
  opened_ = true;
  return true;
}

long ToneProcessOutput::write(std::span<const std::int16_t> samples) {
  if (socket_ < 0 || !opened_) return -1;
  samples = samples.first(std::min(samples.size(), max_samples));
  std::int16_t packet[max_samples + 1];
  packet[0] = write_request;
  std::copy(samples.begin(), samples.end(), packet + 1);
  Reply reply{};
  if (!send_packet(socket_, packet, (samples.size() + 1) * sizeof(std::int16_t)) ||
      !receive_reply(socket_, reply, write_ms) || reply.value < -1 ||
      reply.value > static_cast<std::int64_t>(samples.size())) {
    end();
    return -1;
  }
  return static_cast<long>(reply.value);
}

void ToneProcessOutput::close() {
  if (socket_ < 0 || !opened_) return;
  opened_ = false;
  const std::int16_t request = close_request;
  Reply reply{};
  if (!send_packet(socket_, &request, sizeof request) || !receive_reply(socket_, reply, write_ms) || reply.ok != 1) {
    end();
  }
}

}  // namespace platform
