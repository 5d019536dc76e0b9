// The settings' text form in the user's configuration directory:
//
//   # Quillon Drills settings
//   version=1
//   text_color=15
//   ...
//   sound_flag=Y
//
// One key=value line per setting. The file may be edited by hand, or come
// from an older or a newer release, so it is read the way long-lived
// configuration files are: blank lines, '#' comments, unknown keys and lines
// that are not key=value are skipped; each key is read on its own, and a key
// that is missing or whose value cannot be used takes its default; a key
// given twice counts with its last usable value; the version is not checked.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "quillon/settings.h"

namespace quillon {

// The text of the settings. Written over `previous` (the file's text so far),
// it keeps every line that is not one of the settings (comments, a newer
// release's keys, lines by hand) where it stands, writes each setting's new
// value on that setting's own lines, and adds the settings missing at the end.
std::string format_settings(const Settings& settings, std::string_view previous = {});

// The settings `onto` (the file's as it is now, which another session may
// have saved since) with every setting that `mine` changed from `base` taken
// from `mine`: each session's save so keeps the other's changes. When the
// colours so put together would clash (a text colour on an equal
// background), the five colours are taken from `mine` together.
Settings merge_changed_settings(const Settings& onto, const Settings& mine, const Settings& base);

// The settings the text holds, as above; nullopt only when the text is not
// text at all (control characters, as in a binary file).
std::optional<Settings> parse_settings(std::string_view text);

}  // namespace quillon
