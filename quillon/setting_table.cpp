/*
 * Keeps one constant array that describes each setting, and answers questions put to it: the whole
 * table, one row by its option, the options' help text, and the copying of one value. A row
 * reaches its value through a function that returns an int reference or through a pointer to a
 * bool member, and code that handles a row tests `number` to tell which. The pointers and the span
 * handed out refer to the array itself, so they stay valid while the program runs.
 */
#include "quillon/setting_table.h"

#include <algorithm>
#include <array>
#include <vector>

#include "suite/help_text.h"

namespace quillon {

namespace {

using Shown = SettingSpec::Shown;

// The number rows need a function because the colours lie inside `Settings::colors`, out of reach
// of a plain pointer to a member of Settings. The flag rows put nullptr in that place, which is
// what makes `kind()` a flag.
const std::array<SettingSpec, 10> settings{{
    {"text_color", '2', "Text colour", Shown::colour, 0, max_foreground,
     [](Settings& s) -> int& { return s.colors.text; }},
    {"background_color", '3', "Background colour", Shown::colour, 0, max_background,
     [](Settings& s) -> int& { return s.colors.background; }},
    {"title_color", '4', "Title colour", Shown::colour, 0, max_foreground,
     [](Settings& s) -> int& { return s.colors.title; }},
    {"prompt_color", '5', "Prompt colour", Shown::colour, 0, max_foreground,
     [](Settings& s) -> int& { return s.colors.prompt; }},
    {"highlight_color", '6', "Highlight colour", Shown::colour, 0, max_foreground,
     [](Settings& s) -> int& { return s.colors.highlight; }},
    {"left_margin", '7', "Left margin", Shown::number, min_left_margin, max_left_margin,
     [](Settings& s) -> int& { return s.left_margin; }, nullptr, "--margin", "N",
     "left margin of the screens, {low} to {high}", 4, &Overrides::left_margin},
    {"cursor_scale", '8', "Cursor size", Shown::steps, min_cursor_scale, max_cursor_scale,
     [](Settings& s) -> int& { return s.cursor_scale; }, nullptr, "--cursor-scale", "K", "cursor size, {low} or {high}",
     5, &Overrides::cursor_scale},
    {"time_limit", '9', "Time limit", Shown::seconds, 0, max_time_limit,
     [](Settings& s) -> int& { return s.time_limit; }, nullptr, "--time-limit", "S",
     "seconds per answer, {low} to {high}; 0: no limit", 1, &Overrides::time_limit},
    {"sound_flag", 'S', "Sounds", Shown::flag, 0, 1, nullptr, &Settings::sound, "--sound", "Y|N",
     "the sounds for right and wrong answers", 2, nullptr, &Overrides::sound},
    {"timer_flag", 'T', "Timer shown", Shown::flag, 0, 1, nullptr, &Settings::timer, "--timer", "Y|N",
     "show the seconds remaining", 3, nullptr, &Overrides::timer},
}};

// The help with "{low}" and "{high}" replaced by the limits.
std::string with_limits(std::string_view help, const SettingSpec& entry) {
  // Only the first of each mark is filled in, and a help text without the mark stays as it is.
  // With 3 and 40, "{low} to {high}" becomes "3 to 40".
  std::string text(help);
  const auto fill = [&text](std::string_view mark, int value) {
    const std::size_t at = text.find(mark);
    if (at != std::string::npos) text.replace(at, mark.size(), std::to_string(value));
  };
  fill("{low}", entry.low);
  fill("{high}", entry.high);
  return text;
}

}  // namespace

std::span<const SettingSpec> setting_table() { return settings; }

const SettingSpec* setting_for_option(std::string_view option) {
  for (const SettingSpec& entry : settings) {
    // The colour rows have an empty option, so without the first test an empty argument would
    // match the text colour.
    if (!entry.option.empty() && entry.option == option) return &entry;
  }
  return nullptr;
}

std::string setting_options_help() {
  std::vector<const SettingSpec*> options;
  for (const SettingSpec& entry : settings) {
    if (!entry.option.empty()) options.push_back(&entry);
  }
  // Pointers are sorted, so the table keeps its own order. The places run from the time limit (1)
  // to the cursor size (5).
  std::sort(options.begin(), options.end(),
            [](const SettingSpec* a, const SettingSpec* b) { return a->help_place < b->help_place; });
  std::string help;
  for (const SettingSpec* entry : options) {
    help += suite::option_help("  " + std::string(entry->option) + " " + std::string(entry->argument), 23,
                               with_limits(entry->help, *entry));
  }
  return help;
}

void copy_setting(const SettingSpec& entry, const Settings& from, Settings& to) {
  // The accessor takes a Settings it may change, so a const `from` has to be copied before it can
  // be read.
  Settings source = from;
  if (entry.number) {
    entry.number(to) = entry.number(source);
  } else {
    to.*entry.flag = source.*entry.flag;
  }
}

}  // namespace quillon
