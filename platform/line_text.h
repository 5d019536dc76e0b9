// The pieces of a line in the suite's own line files (the error log, the
// results): the time stamp, and text that can never break its line.
#pragma once

#include <ctime>
#include <string>
#include <string_view>

namespace platform {

// A moment in UTC as ISO 8601 to the second ("2026-03-14T09:26:53Z"); "?"
// when it cannot be shown.
std::string utc_timestamp(std::time_t when);
// The same for now.
std::string utc_now();

// Appends `text` with every control character shown as '?', so that it stays
// on its line and never moves a terminal's cursor when read: the C0 controls,
// DEL, the C1 controls U+0080..U+009F, and each byte that is not part of
// well-formed UTF-8 (a terminal that reads 8-bit characters takes a lone
// byte 0x80..0x9f for a C1 control).
void append_clean(std::string& line, std::string_view text);

}  // namespace platform
