/*
 * Reads, writes and merges the settings' text, driven by two tables, one for numbers and one for
 * Y/N flags. Parsing starts from the defaults and lets each usable line replace one value;
 * formatting walks the previous text line by line, then adds what it did not find. Merging
 * compares field by field through the same tables, so a setting without a row in them is neither
 * read, written nor merged.
 */
#include "quillon/settings_file.h"

#include <array>

#include "platform/key_value_text.h"

namespace quillon {

using platform::KeyValue;
using platform::key_value_line;
using platform::key_value_lines;
using platform::is_text;
using platform::parse_small_number;

namespace {

constexpr std::string_view version_key = "version";
constexpr std::string_view version = "1";

struct NumberField {
  std::string_view key;
  // A function rather than a member pointer, because the colours lie one level down, inside
  // Settings::colors.
  int& (*of)(Settings&);
  int low;
  int high;
};

// The order of the rows is the order of the keys in a fresh file, with the flags after the
// numbers.
constexpr NumberField number_fields[] = {
    {"text_color", [](Settings& s) -> int& { return s.colors.text; }, 0, max_foreground},
    {"background_color", [](Settings& s) -> int& { return s.colors.background; }, 0, max_background},
    {"title_color", [](Settings& s) -> int& { return s.colors.title; }, 0, max_foreground},
    {"prompt_color", [](Settings& s) -> int& { return s.colors.prompt; }, 0, max_foreground},
    {"highlight_color", [](Settings& s) -> int& { return s.colors.highlight; }, 0, max_foreground},
    {"left_margin", [](Settings& s) -> int& { return s.left_margin; }, min_left_margin, max_left_margin},
    {"cursor_scale", [](Settings& s) -> int& { return s.cursor_scale; }, min_cursor_scale, max_cursor_scale},
    {"time_limit", [](Settings& s) -> int& { return s.time_limit; }, 0, max_time_limit},
};

struct FlagField {
  std::string_view key;
  bool Settings::*field;
};

constexpr FlagField flag_fields[] = {
    {"sound_flag", &Settings::sound},
    {"timer_flag", &Settings::timer},
};

constexpr std::size_t setting_count = std::size(number_fields) + std::size(flag_fields);

// The settings' keys in the order of a fresh file.
constexpr std::array<std::string_view, setting_count> setting_keys = [] {
  std::array<std::string_view, setting_count> keys{};
  std::size_t i = 0;
  for (const NumberField& f : number_fields) keys[i++] = f.key;
  for (const FlagField& f : flag_fields) keys[i++] = f.key;
  return keys;
}();

// The value a setting is written with, or nullopt for a key that is not a setting.
std::optional<std::string> value_text(Settings s, std::string_view key) {
  // `s` is a copy because the accessors need a Settings they could change.
  for (const NumberField& f : number_fields) {
    if (f.key == key) return std::to_string(f.of(s));
  }
  for (const FlagField& f : flag_fields) {
    if (f.key == key) return flag_text(s.*f.field);
  }
  return std::nullopt;
}

// Reads one setting's value into `s` when it is usable.
void read_value(Settings& s, std::string_view key, std::string_view value) {
  for (const NumberField& f : number_fields) {
    if (f.key != key) continue;
    const std::optional<int> number = parse_small_number(value);
    // An unusable number leaves `s` alone, so the default or an earlier usable line for the key
    // stands.
    if (number && *number >= f.low && *number <= f.high) f.of(s) = *number;
    return;
  }
  for (const FlagField& f : flag_fields) {
    if (f.key == key && (value == "Y" || value == "N")) s.*f.field = value == "Y";
  }
}

constexpr int Colors::*foregrounds[] = {&Colors::text, &Colors::title, &Colors::prompt, &Colors::highlight};

// A foreground falls back to its default when it equals the background, so
// the default must differ from every background.
static_assert([] {
  // The defaults 15, 14, 11 and 12 all lie above 7, the highest background.
  for (int Colors::*fg : foregrounds) {
    if (Colors{}.*fg <= max_background) return false;
  }
  return true;
}());

}  // namespace

std::string format_settings(const Settings& s, std::string_view previous) {
  std::string out = previous.empty() ? "# Quillon Drills settings\n" : "";
  bool version_seen = false;
  std::array<bool, setting_count> written{};
  while (!previous.empty()) {
    const std::size_t end = previous.find('\n');
    const std::string_view line = previous.substr(0, end);
    // A last line without a newline takes all the rest and ends the loop.
    previous = end == std::string_view::npos ? std::string_view{} : previous.substr(end + 1);
    const std::optional<KeyValue> pair = key_value_line(line);
    const std::optional<std::string> value = pair ? value_text(s, pair->key) : std::nullopt;
    // Lines that set nothing are copied as they stand. A version line is one of them, so its
    // number is kept and merely noted.
    if (!value) {
      version_seen = version_seen || (pair && pair->key == version_key);
      out += line;
      out += '\n';
      continue;
    }
    // A key given twice is rewritten on both lines, so whichever line a reader goes by, it finds
    // the new value.
    for (std::size_t i = 0; i < setting_count; ++i) written[i] = written[i] || setting_keys[i] == pair->key;
    out += pair->key;
    out += '=';
    out += *value;
    // The line is built anew from key and value, so its CRLF ending has to be put back.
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
    // Every key in setting_keys comes from the two tables, so value_text always has a value here.
    if (!written[i]) add(setting_keys[i], *value_text(s, setting_keys[i]));
  }
  return out;
}

Settings merge_changed_settings(const Settings& onto, const Settings& mine, const Settings& base) {
  Settings merged = onto;
  Settings m = mine;
  Settings b = base;
  for (const NumberField& f : number_fields) {
    // If `mine` moved the margin from 20 to 25 while `onto` now has a time limit of 30, the result
    // has both.
    if (f.of(m) != f.of(b)) f.of(merged) = f.of(m);
  }
  for (const FlagField& f : flag_fields) {
    if (m.*f.field != b.*f.field) merged.*f.field = m.*f.field;
  }
  // Two sound changes can clash: one session sets the text to 4, the other the background to 4.
  if (colors_problem(merged.colors)) merged.colors = mine.colors;
  return merged;
}

std::optional<Settings> parse_settings(std::string_view text) {
  if (!is_text(text)) return std::nullopt;
  Settings s;
  for (const KeyValue& pair : key_value_lines(text)) read_value(s, pair.key, pair.value);
  // Done after all lines are read, since the background may come after a foreground. text_color=1
  // with no background line meets the default background 1 and goes back to 15.
  for (int Colors::*fg : foregrounds) {
    if (s.colors.*fg == s.colors.background) s.colors.*fg = Colors{}.*fg;
  }
  return s;
}

}  // namespace quillon
