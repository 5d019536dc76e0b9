#include "quillon/settings_file.h"

#include "quillon/key_value_text.h"

namespace quillon {

namespace {

constexpr std::string_view version = "1";

struct NumberField {
  std::string_view key;
  int Settings::*field;
};

struct ColourField {
  std::string_view key;
  int Colors::*field;
};

constexpr ColourField colour_fields[] = {
    {"text_color", &Colors::text},     {"background_color", &Colors::background}, {"title_color", &Colors::title},
    {"prompt_color", &Colors::prompt}, {"highlight_color", &Colors::highlight},
};

constexpr NumberField number_fields[] = {
    {"left_margin", &Settings::left_margin},
    {"cursor_scale", &Settings::cursor_scale},
    {"time_limit", &Settings::time_limit},
};

struct FlagField {
  std::string_view key;
  bool Settings::*field;
};

constexpr FlagField flag_fields[] = {
    {"sound_flag", &Settings::sound},
    {"timer_flag", &Settings::timer},
};

constexpr std::size_t key_count = 1 + std::size(colour_fields) + std::size(number_fields) + std::size(flag_fields);

}  // namespace

std::string format_settings(const Settings& s) {
  std::string out = "# Quillon Drills settings\nversion=";
  out += version;
  out += '\n';
  const auto line = [&out](std::string_view key, const std::string& value) {
    out += key;
    out += '=';
    out += value;
    out += '\n';
  };
  for (const ColourField& f : colour_fields) line(f.key, std::to_string(s.colors.*f.field));
  for (const NumberField& f : number_fields) line(f.key, std::to_string(s.*f.field));
  for (const FlagField& f : flag_fields) line(f.key, flag_text(s.*f.field));
  return out;
}

std::optional<Settings> parse_settings(std::string_view text) {
  const auto values = parse_key_values(text);
  if (!values || values->size() != key_count) return std::nullopt;
  const auto find = [&values](std::string_view key) -> const std::string* {
    const auto it = values->find(key);
    return it == values->end() ? nullptr : &it->second;
  };
  const std::string* v = find("version");
  if (!v || *v != version) return std::nullopt;
  Settings s;
  for (const ColourField& f : colour_fields) {
    const std::string* value = find(f.key);
    const std::optional<int> number = value ? parse_small_number(*value) : std::nullopt;
    if (!number) return std::nullopt;
    s.colors.*f.field = *number;
  }
  for (const NumberField& f : number_fields) {
    const std::string* value = find(f.key);
    const std::optional<int> number = value ? parse_small_number(*value) : std::nullopt;
    if (!number) return std::nullopt;
    s.*f.field = *number;
  }
  for (const FlagField& f : flag_fields) {
    const std::string* value = find(f.key);
    if (!value || (*value != "Y" && *value != "N")) return std::nullopt;
    s.*f.field = *value == "Y";
  }
  if (settings_problem(s)) return std::nullopt;
  return s;
}

}  // namespace quillon
