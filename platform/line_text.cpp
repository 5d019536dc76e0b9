#include "platform/line_text.h"

#include <chrono>

namespace platform {

std::string utc_timestamp(std::time_t when) {
  std::tm parts{};
  char text[32];
  if (::gmtime_r(&when, &parts) == nullptr || std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &parts) == 0) {
    return "?";
  }
  return text;
}

std::string utc_now() { return utc_timestamp(std::chrono::system_clock::to_time_t(std::chrono::system_clock::now())); }

void append_clean(std::string& line, std::string_view text) {
  for (char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    line += byte < 0x20 || byte == 0x7f ? '?' : c;
  }
}

}  // namespace platform
