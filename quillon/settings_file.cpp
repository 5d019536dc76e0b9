/*
 * Turns settings into key=value text and back, with the setting table supplying the keys, kinds
 * and limits. Reading starts from the defaults and lets each usable line overwrite one value, then
 * repairs colours that clash. Writing walks the previous text line by line, replaces the values it
 * knows, and appends what it did not meet. Merging compares one setting at a time, so that two
 * sessions' saves can be combined.
 */
#include "quillon/settings_file.h"

#include <vector>

#include "platform/key_value_text.h"
#include "quillon/setting_table.h"

namespace quillon {

using platform::is_text;
using platform::key_value_line;
using platform::key_value_lines;
using platform::KeyValue;
using platform::parse_small_number;

namespace {

constexpr std::string_view version_key = "version";
constexpr std::string_view version = "1";

// The settings' keys, values and limits: the table of the settings, in the
// order of a fresh file.
const std::size_t setting_count = setting_table().size();

// The value a setting is written with, or nullopt for a key that is not a setting.
std::optional<std::string> value_text(Settings s, std::string_view key) {
  for (const SettingSpec& f : setting_table()) {
    if (f.file_key != key) continue;
    return f.number ? std::to_string(f.number(s)) : flag_text(s.*f.flag);
  }
  return std::nullopt;
}

// Reads one setting's value into `s` when it is usable.
void read_value(Settings& s, std::string_view key, std::string_view value) {
  for (const SettingSpec& f : setting_table()) {
    if (f.file_key != key) continue;
    if (f.number) {
      const std::optional<int> number = parse_small_number(value);
      // A value out of range leaves `s` alone, so an earlier usable line still counts: after
      // left_margin=25, a line left_margin=2 changes nothing.
      if (number && *number >= f.low && *number <= f.high) f.number(s) = *number;
    } else if (value == "Y" || value == "N") {
      s.*f.flag = value == "Y";
    }
    return;
  }
}

constexpr int Colors::*foregrounds[] = {&Colors::text, &Colors::title, &Colors::prompt, &Colors::highlight};

// A foreground falls back to its default when it equals the background, so
// the default must differ from every background.
static_assert([] {
  // The defaults 15, 14, 11 and 12 all lie above the highest background, 7.
  for (int Colors::*fg : foregrounds) {
    if (Colors{}.*fg <= max_background) return false;
  }
  return true;
}());

}  // namespace

std::string format_settings(const Settings& s, std::string_view previous) {
  std::string out = previous.empty() ? "# Quillon Drills settings\n" : "";
  bool version_seen = false;
  std::vector<bool> written(setting_count);
  while (!previous.empty()) {
    const std::size_t end = previous.find('\n');
    const std::string_view line = previous.substr(0, end);
    // The last line may lack a newline; the rest is then empty and the loop ends. A final newline
    // adds no empty line.
    previous = end == std::string_view::npos ? std::string_view{} : previous.substr(end + 1);
    const std::optional<KeyValue> pair = key_value_line(line);
    const std::optional<std::string> value = pair ? value_text(s, pair->key) : std::nullopt;
    if (!value) {
      // A version line is copied with whatever value it has, and only noted so that no second one
      // is added.
      version_seen = version_seen || (pair && pair->key == version_key);
      out += line;
      out += '\n';
      continue;
    }
    // A key given twice has both its lines rewritten, so whichever one a reader takes, the value
    // is the new one.
    for (std::size_t i = 0; i < setting_count; ++i) {
      if (setting_table()[i].file_key == pair->key) written[i] = true;
    }
    out += pair->key;
    out += '=';
    out += *value;
    // The line's own ending is kept, so a file with CRLF endings does not end up mixed on its
    // rewritten lines.
    out += line.ends_with('\r') ? "\r\n" : "\n";
  }
  const auto add = [&out](std::string_view key, std::string_view value) {
    out += key;
    out += '=';
    out += value;
    out += '\n';
  };
  if (!version_seen) add(version_key, version);
  for (std::size_t i = 0; i < setting_count; ++i) {
    if (!written[i]) add(setting_table()[i].file_key, *value_text(s, setting_table()[i].file_key));
  }
  return out;
}

Settings merge_changed_settings(const Settings& onto, const Settings& mine, const Settings& base) {
  Settings merged = onto;
  Settings m = mine;
  Settings b = base;
  for (const SettingSpec& f : setting_table()) {
    // `one` is the base with this single setting from `mine`, so it differs from the base only if
    // this session changed it. With margin 20 in the base, 25 in `mine` and 30 in `onto`, the
    // result is 25; had `mine` kept 20, it would be 30.
    Settings one = b;
    copy_setting(f, m, one);
    if (one != b) copy_setting(f, m, merged);
  }
  // Two valid changes can clash once joined: text 7 from `mine` on background 7 from `onto`.
  if (colors_problem(merged.colors)) merged.colors = mine.colors;
  return merged;
}

std::optional<Settings> parse_settings(std::string_view text) {
  if (!is_text(text)) return std::nullopt;
  Settings s;
  for (const KeyValue& pair : key_value_lines(text)) read_value(s, pair.key, pair.value);
  // This waits until all lines are read, since the background may come after a foreground. Text 4
  // on background 4 becomes text 15.
  for (int Colors::*fg : foregrounds) {
    if (s.colors.*fg == s.colors.background) s.colors.*fg = Colors{}.*fg;
  }
  return s;
}

}  // namespace quillon
