// A sound output served by a process of its own, the tone process, which
// holds none of the program's descriptors.
//
// The audio library reads files, settings and code the student names: ALSA's
// configuration (~/.asoundrc through HOME, ALSA_CONFIG_PATH) may name a
// shared library of the student's as a device type, which libasound then
// loads. In the drill program that code could reach the descriptor of the
// class file. So the library is loaded only in the tone process, which is
// forked at start-up, before anything of libasound is loaded, and which
// closes every descriptor but its socket (0, 1 and 2 become /dev/null)
// before it serves the first request. A drill program that holds a class
// file is not dumpable (class_file.h): the tone process, the student's own,
// can neither trace it nor open its descriptors or memory through /proc.
//
// The tone process is a grandchild, orphaned at once: a program of the suite
// replaces itself by exec at every hand-over, and the next program would
// never reap a child of the one before. It ends when its socket reads the
// end: the program's end of the socket is close-on-exec, so every way out
// (an exit, a crash, a kill, a hand-over) closes it.
//
// Requests and replies are packets on a SOCK_SEQPACKET socket pair, one
// reply to each request, after the tone process's greeting (its number),
// which is read when the first sound is opened rather than at start-up, so
// that the program's start does not wait for the new process; a reply that is late, malformed or out of range
// ends the tone process for good and the output fails, which means the bell.
#pragma once

#include <sys/types.h>

#include <memory>

#include "platform/real/audio/sound_output.h"

namespace platform {

class ToneProcessOutput final : public SoundOutput {
 public:
  // Forks the tone process, which serves `output` (not yet opened; it is
  // used only there, this process's copy is never opened). To be called
  // while the program has no other thread. nullptr when no process could be
  // made.
  static std::unique_ptr<ToneProcessOutput> start(std::unique_ptr<SoundOutput> output);
  ~ToneProcessOutput() override;  // the tone process ends
  ToneProcessOutput(const ToneProcessOutput&) = delete;
  ToneProcessOutput& operator=(const ToneProcessOutput&) = delete;

  bool open() override;
  int sample_rate() const override { return rate_; }
  long write(std::span<const std::int16_t> samples) override;
  long tail_samples() const override { return tail_; }
  void close() override;

  // The tone process's number, as it reported it (its greeting is awaited
  // when not yet read); -1 once it has ended.
  pid_t pid() const {
    greet();
    return pid_;
  }

 private:
  explicit ToneProcessOutput(int socket) : socket_(socket) {}
  // Reads the greeting once; false when the tone process is gone.
  bool greet() const;
  void end() const;

  // The greeting is read on first use, from const pid() as well.
  mutable int socket_;
  mutable pid_t pid_ = 0;
  mutable bool greeted_ = false;
  int rate_ = 0;
  long tail_ = 0;
  mutable bool opened_ = false;
};

}  // namespace platform
