#include "platform/web/web_terminal.h"

#include <emscripten.h>

#include <array>
#include <string_view>

#include "platform/web/xterm_codes.h"

namespace platform {

namespace {

using std::chrono::milliseconds;

// The page's side (web/page_glue.js): its terminal, its queue of typed bytes,
// and the promise that a key or the time settles.
// The body is JavaScript, which clang-format would break.
// clang-format off
EM_JS(void, web_show, (const char* bytes, int size), {
  Module.quillonShow(HEAPU8.slice(bytes, bytes + size));
});
// clang-format on

// One key's bytes, as the page took them (more than `room`: the first part).
// The body is JavaScript, which clang-format would break.
// clang-format off
EM_JS(int, web_take_typed, (char* into, int room), {
  var queue = Module.quillonTyped;
  if (queue.length === 0) return 0;
  var chunk = queue[0];
  if (chunk.length > room) {
    queue[0] = chunk.subarray(room);
    chunk = chunk.subarray(0, room);
  } else {
    queue.shift();
  }
  HEAPU8.set(chunk, into);
  return chunk.length;
});
// clang-format on

// The body is JavaScript, which clang-format would break.
// clang-format off
EM_ASYNC_JS(int, web_wait_typed, (int timeout_ms), {
  return await Module.quillonWaitTyped(timeout_ms);
});
// clang-format on

// The body is JavaScript, which clang-format would break.
// clang-format off
EM_JS(void, web_drop_typed, (), {
  Module.quillonTyped.length = 0;
});
// clang-format on

milliseconds now() {
  return std::chrono::duration_cast<milliseconds>(std::chrono::steady_clock::now().time_since_epoch());
}

}  // namespace

WebTerminal::WebTerminal() : renderer_(xterm_codes(), screen_rows, screen_cols) {}

void WebTerminal::present(const Screen& screen) {
  const std::string bytes = renderer_.frame(screen);
  if (!bytes.empty()) web_show(bytes.data(), static_cast<int>(bytes.size()));
}

void WebTerminal::take_typed() {
  std::array<char, 256> bytes{};
  for (;;) {
    const int n = web_take_typed(bytes.data(), static_cast<int>(bytes.size()));
    if (n <= 0) break;
    const milliseconds t = now();
    decoder_.feed(std::string_view(bytes.data(), static_cast<std::size_t>(n)), t);
    // The page hands over each key's bytes whole: nothing more of a
    // sequence can follow, so what is left open is settled now.
    decoder_.expire(t + KeyDecoder::escape_wait);
  }
}

std::optional<Key> WebTerminal::poll_key() {
  take_typed();
  return decoder_.next();
}

std::optional<Key> WebTerminal::wait_key(std::optional<milliseconds> timeout) {
  const std::optional<milliseconds> end = timeout ? std::optional(now() + *timeout) : std::nullopt;
  for (;;) {
    take_typed();
    if (auto key = decoder_.next()) return key;
    const milliseconds t = now();
    if (end && t >= *end) return std::nullopt;
    web_wait_typed(end ? static_cast<int>((*end - t).count()) : -1);
  }
}

void WebTerminal::discard_typeahead() {
  web_drop_typed();
  decoder_.clear();
}

void WebTerminal::bell() { web_show("\a", 1); }

}  // namespace platform
