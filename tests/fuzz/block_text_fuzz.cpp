// The block's text form as a drill program receives it in QUILLON_BLOCK.
//
// Property: a text that decodes is the very text the block encodes to (the
// hex digits of an escape may come in either case), so that nothing but our
// own encoder's output, in one spelling, is ever taken.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/common_block.h"
#include "tests/fuzz/fuzz_check.h"

namespace {

// The text with the hex digits of every escape in upper case, as the encoder writes them.
std::string upper_escapes(std::string_view text) {
  std::string out(text);
  for (std::size_t i = 0; i < out.size(); ++i) {
    if (out[i] != '%') continue;
    for (std::size_t j = i + 1; j <= i + 2 && j < out.size(); ++j) {
      if (out[j] >= 'a' && out[j] <= 'f') out[j] = static_cast<char>(out[j] - 'a' + 'A');
    }
    i += 2;
  }
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string reason;
  const auto block = platform::decode_block(text, &reason);
  if (!block) {
    FUZZ_CHECK(!reason.empty());
    FUZZ_CHECK(reason.find('\n') == std::string::npos);
    return 0;
  }
  FUZZ_CHECK(platform::encode_block(*block) == upper_escapes(text));
  return 0;
}
