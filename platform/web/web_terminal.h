// The terminal in the browser: the renderer's bytes go to the page's xterm.js,
// and the keys come from it (its typed data and the page's on-screen keys)
// through the key decoder. The page hands its bytes over whole, one key's
// sequence at a time, so an Esc alone in them is the Esc key at once.
#pragma once

#include <chrono>
#include <optional>

#include "platform/real/terminal/key_decoder.h"
#include "platform/real/terminal/screen_renderer.h"
#include "platform/terminal.h"

namespace platform {

class WebTerminal : public Terminal {
 public:
  WebTerminal();

  void present(const Screen& screen) override;
  std::optional<Key> poll_key() override;
  // Gives the browser back its turn until a key or the timeout: the program
  // waits there, the page goes on.
  std::optional<Key> wait_key(std::optional<std::chrono::milliseconds> timeout) override;
  void discard_typeahead() override;
  void bell() override;

 private:
  // Decodes what the page has typed meanwhile.
  void take_typed();

  ScreenRenderer renderer_;
  KeyDecoder decoder_;
};

}  // namespace platform
