/*
 * Runs the settings screen as a loop that draws, waits for a key and applies one change. The
 * change is made on a copy of the settings in effect, and `take` then writes that one line's value
 * to both the settings in effect and the saved ones, which belong to the caller. A number is typed
 * in an inner loop, `enter_number`, which draws the same screen with its own prompt and stores the
 * value itself. A refusal is kept in `reason_` until a value is accepted or the entry is left, so
 * each redraw in between shows it.
 */
#include "quillon/settings_screen.h"

#include <cctype>
#include <vector>

#include "platform/key_value_text.h"
#include "quillon/colour_schemes.h"
#include "quillon/screen_style.h"
#include "quillon/setting_table.h"

namespace quillon {

using platform::parse_small_number;

namespace {

// The screen's lines: the colour scheme, then every setting of the table
// (entry none: the scheme, which sets the five colours at once).
struct Line {
  char key;
  std::string_view label;
  const SettingSpec* entry;
};

const std::vector<Line>& screen_lines() {
  // Built on the first call and kept; the entries point into the setting table, which outlives
  // them.
  static const std::vector<Line> lines = [] {
    std::vector<Line> all{{'1', "Colour scheme", nullptr}};
    for (const SettingSpec& entry : setting_table()) all.push_back({entry.screen_key, entry.label, &entry});
    return all;
  }();
  return lines;
}

// The scheme and the ten settings fill rows 8 to 18, so a longer table would run into the prompt
// on row 20.
constexpr int first_line_row = 8;
constexpr int value_col = 25;
constexpr int prompt_row = 20;
constexpr char selection_prompt[] = "Type selection:";
constexpr int mark_col = 3;
constexpr int mark_note_row = 22;
constexpr char mark_note[] = "* set for this visit, not saved";

// Copies one line's value (all colours for the scheme) from `from` to `to`.
void copy_line(const SettingSpec* entry, const Settings& from, Settings& to) {
  if (entry) {
    copy_setting(*entry, from, to);
  } else {
    to.colors = from.colors;
  }
}

// Whether the visit set the line apart from the saved settings.
bool set_for_visit(const SettingSpec* entry, const Settings& in_effect, const Settings& saved) {
  // Only this line's value is put over the saved settings, so a difference elsewhere does not mark
  // it. One colour set for the visit marks two lines, its own and the scheme's.
  Settings s = saved;
  copy_line(entry, in_effect, s);
  return s != saved;
}

std::string colour_text(int colour) {
  // One-digit numbers get a leading space so that the names line up.
  return (colour < 10 ? " " : "") + std::to_string(colour) + " " + std::string(colour_name(colour));
}

std::string value_text(Settings s, const SettingSpec* entry) {
  if (!entry) {
    const std::optional<int> scheme = scheme_of(s.colors);
    return scheme ? std::string(colour_schemes[static_cast<std::size_t>(*scheme)].name) : "Custom";
  }
  switch (entry->shown) {
    case SettingSpec::Shown::colour:
      return colour_text(entry->number(s));
    case SettingSpec::Shown::number:
    case SettingSpec::Shown::steps:
      return std::to_string(entry->number(s));
    case SettingSpec::Shown::seconds: {
      const int seconds = entry->number(s);
      return seconds == 0 ? "0 (no limit)" : seconds == 1 ? "1 second" : std::to_string(seconds) + " seconds";
    }
    case SettingSpec::Shown::flag:
      return flag_text(s.*entry->flag);
  }
  return "";
}

std::string entry_prompt_for(const SettingSpec& entry) {
  std::string label(entry.label);
  // Only the first letter is lowered: "Left margin" gives "New left margin (3-40):".
  label[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(label[0])));
  return "New " + label + " (" + std::to_string(entry.low) + "-" + std::to_string(entry.high) + "):";
}

const Line* line_for(platform::Key key) {
  if (key.is_extended()) return nullptr;
  // Letters match in either case, so "s" reaches the line with key 'S'.
  const char c = static_cast<char>(std::toupper(key.code));
  for (const Line& line : screen_lines()) {
    if (line.key == c) return &line;
  }
  return nullptr;
}

}  // namespace

SettingsScreen::SettingsScreen(platform::Platform platform, platform::Screen& screen, Settings& in_effect,
                               Settings& saved)
    : platform_(platform), screen_(screen), settings_(in_effect), saved_(saved) {}

void SettingsScreen::take(const SettingSpec* entry, const Settings& changed) {
  // Copying the one line, not the whole of `changed`, keeps the visit's other settings out of the
  // saved ones.
  copy_line(entry, changed, settings_);
  copy_line(entry, changed, saved_);
}

std::optional<platform::Key> SettingsScreen::next_key() { return platform_.terminal.wait_key(std::nullopt); }

bool SettingsScreen::run() {
  // The result compares values, so a setting changed and then changed back counts as no change.
  const Settings before = saved_;
  for (;;) {
    draw(selection_prompt, "", false);
    const std::optional<platform::Key> key = next_key();
    if (!key) continue;
    if (*key == platform::Key::escape()) return saved_ != before;
    const Line* line = line_for(*key);
    if (!line) {
      refuse(platform_.speaker);
      continue;
    }
    reason_.reset();
    Settings changed = settings_;
    const SettingSpec* entry = line->entry;
    if (!entry) {
      const std::optional<int> scheme = scheme_of(settings_.colors);
      // Custom colours go to the first scheme, and the last scheme wraps round to the first.
      const int next = scheme ? (*scheme + 1) % scheme_count : 0;
      changed.colors = colour_schemes[static_cast<std::size_t>(next)].colors;
    } else if (entry->shown == SettingSpec::Shown::flag) {
      changed.*entry->flag = !(settings_.*entry->flag);
    } else if (entry->shown == SettingSpec::Shown::steps) {
      int& value = entry->number(changed);
      // The cursor size goes from 1 to 2 and back to 1.
      value = value >= entry->high ? entry->low : value + 1;
    } else {
      enter_number(*entry);
      // `enter_number` has already stored the number. Going on to `take` would put the old value
      // back, as `changed` was copied before the entry.
      continue;
    }
    take(entry, changed);
  }
}

void SettingsScreen::enter_number(const SettingSpec& entry) {
  const std::string prompt = entry_prompt_for(entry);
  // The upper limit sets the length of the field: two digits for a margin up to 40, three for a
  // time limit up to 999.
  const std::size_t max_digits = std::to_string(entry.high).size();
  std::string typed;
  for (;;) {
    draw(prompt, typed, true);
    const std::optional<platform::Key> key = next_key();
    if (!key) continue;
    if (*key == platform::Key::escape()) {
      reason_.reset();
      return;
    }
    // Backspace or Enter with nothing typed falls through to the last branch and is refused with
    // the tone.
    if (*key == platform::Key::backspace() && !typed.empty()) {
      typed.pop_back();
    } else if (!key->is_extended() && std::isdigit(key->code) && typed.size() < max_digits) {
      typed += static_cast<char>(key->code);
    } else if (*key == platform::Key::enter() && !typed.empty()) {
      Settings candidate = settings_;
      // `typed` holds at least one digit and nothing but digits here, which the dereference relies
      // on.
      const int value = *parse_small_number(typed);
      entry.number(candidate) = value;
      // The number is tried on the saved settings as well, since `take` will write it there. With
      // background 0 for the visit and 1 saved, text colour 1 suits the visit but would vanish on
      // the saved background.
      Settings saved_candidate = saved_;
      copy_setting(entry, candidate, saved_candidate);
      std::optional<std::string> problem = settings_problem(candidate);
      // The visit's colours may allow what the saved ones do not.
      if (!problem && settings_problem(saved_candidate)) problem = "Clashes with the saved colours";
      // Checked last so that the message with the limits replaces any other reason.
      if (value < entry.low || value > entry.high) {
        problem = "Choose from " + std::to_string(entry.low) + " to " + std::to_string(entry.high);
      }
      if (!problem) {
        take(&entry, candidate);
        reason_.reset();
        return;
      }
      reason_ = problem;
      typed.clear();
      refuse(platform_.speaker);
    } else {
      refuse(platform_.speaker);
    }
  }
}

void SettingsScreen::draw(const std::string& entry_prompt, const std::string& typed, bool entering) {
  // The style reads the settings in effect, so a colour just taken already shows in this drawing.
  ScreenStyle style(screen_, settings_);
  style.begin("Settings");
  bool any_marked = false;
  const std::vector<Line>& lines = screen_lines();
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const int row = first_line_row + static_cast<int>(i);
    if (set_for_visit(lines[i].entry, settings_, saved_)) {
      style.print(row, mark_col, "*");
      any_marked = true;
    }
    style.print(row, 5, std::string(1, lines[i].key) + " " + std::string(lines[i].label));
    style.print(row, value_col, value_text(settings_, lines[i].entry));
  }
  if (any_marked) style.print(mark_note_row, 4, mark_note);
  style.print(prompt_row, 4, entry_prompt, settings_.colors.prompt);
  // One space separates the prompt from the field: "Type selection:" has 15 characters, so the
  // field starts at column 4 + 15 + 1 = 20 from the margin.
  const int field_col = 4 + static_cast<int>(entry_prompt.size()) + 1;
  style.print(prompt_row, field_col, typed);
  if (reason_) style.report(*reason_);
  style.key_label(entering ? "Esc-Cancel" : "Esc-Menu");
  style.place_cursor(prompt_row, field_col + static_cast<int>(typed.size()));
  // Presenting comes last, once the text and the cursor are in place on the screen object.
  platform_.terminal.present(screen_);
}

}  // namespace quillon
