// The key decoder on any bytes arriving at any times. The input is a run of
// chunks: a byte of milliseconds since the last chunk, a byte of length,
// then that many bytes as they came from the terminal.
//
// Properties: every decoded key is a key of the keyboard (a character other
// than NUL, or code 0 with a scan code); Ctrl+C never arrives; after the
// Esc wait nothing stays pending.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/real/terminal/key_decoder.h"
#include "tests/fuzz/fuzz_check.h"

namespace {

void drain(platform::KeyDecoder& decoder) {
  while (const auto key = decoder.next()) {
    if (key->code != 0) {
      FUZZ_CHECK(key->scan == 0);
      FUZZ_CHECK(key->code != 3);  // Ctrl+C is dropped: the terminal is raw
    } else {
      FUZZ_CHECK(key->scan != 0);
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  platform::KeyDecoder decoder;
  platform::KeyDecoder::Millis now{0};
  std::size_t at = 0;
  while (at + 2 <= size) {
    now += platform::KeyDecoder::Millis{data[at]};
    const std::size_t length = std::min<std::size_t>(data[at + 1], size - at - 2);
    at += 2;
    decoder.expire(now);
    decoder.feed(std::string_view(reinterpret_cast<const char*>(data + at), length), now);
    at += length;
    drain(decoder);
  }
  now += platform::KeyDecoder::escape_wait;
  decoder.expire(now);
  drain(decoder);
  FUZZ_CHECK(!decoder.deadline());
  return 0;
}
