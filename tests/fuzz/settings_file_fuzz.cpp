// The settings file, as any file found in its place (a hand edit, another
// release, damage).
//
// Properties: settings that load hold only values within their limits, and
// they print back to a text that loads as the same settings.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "quillon/settings.h"
#include "quillon/settings_file.h"
#include "tests/fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto settings = quillon::parse_settings(text);
  if (!settings) return 0;
  FUZZ_CHECK(!quillon::settings_problem(*settings));
  FUZZ_CHECK(quillon::parse_settings(quillon::format_settings(*settings)) == settings);
  return 0;
}
