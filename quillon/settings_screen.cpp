/*
 * Shows the settings and changes them one key at a time, redrawing the whole screen before each
 * wait. run handles the items that step or toggle by itself and passes the numbers to
 * enter_number, which stays in its own loop until a value is accepted or Esc is pressed. Both end
 * in take, which writes the one changed item to the settings in effect and to the saved ones, so
 * other values set only for this visit stay out of the saved settings. run's result tells whether
 * the saved settings changed.
 */
#include "quillon/settings_screen.h"

#include <array>
#include <cctype>

#include "quillon/colour_schemes.h"
#include "platform/key_value_text.h"
#include "quillon/screen_style.h"

namespace quillon {

using platform::parse_small_number;

namespace {

using Item = SettingsScreen::Item;

struct Line {
  char key;
  Item item;
  std::string_view label;
  int low = 0;  // for the numbers
  int high = 0;
};

// The table drives the drawing order, the key lookup and the limits of typed numbers. Items
// without limits are stepped or toggled and never reach enter_number.
constexpr std::array<Line, 11> lines{{
    {'1', Item::scheme, "Colour scheme"},
    {'2', Item::text, "Text colour", 0, max_foreground},
    {'3', Item::background, "Background colour", 0, max_background},
    {'4', Item::title, "Title colour", 0, max_foreground},
    {'5', Item::prompt, "Prompt colour", 0, max_foreground},
    {'6', Item::highlight, "Highlight colour", 0, max_foreground},
    {'7', Item::margin, "Left margin", min_left_margin, max_left_margin},
    {'8', Item::cursor, "Cursor size"},
    {'9', Item::time_limit, "Time limit", 0, max_time_limit},
    {'S', Item::sound, "Sounds"},
    {'T', Item::timer, "Timer shown"},
}};

constexpr int first_line_row = 8;
constexpr int value_col = 25;
constexpr int prompt_row = 20;
constexpr char selection_prompt[] = "Type selection:";
constexpr int mark_col = 3;
constexpr int mark_note_row = 22;
constexpr char mark_note[] = "* set for this visit, not saved";

// Null for the items that are not typed as numbers; callers that dereference the result must rule
// those out first.
int* number_of(Settings& s, Item item) {
  switch (item) {
    case Item::text:
      return &s.colors.text;
    case Item::background:
      return &s.colors.background;
    case Item::title:
      return &s.colors.title;
    case Item::prompt:
      return &s.colors.prompt;
    case Item::highlight:
      return &s.colors.highlight;
    case Item::margin:
      return &s.left_margin;
    case Item::time_limit:
      return &s.time_limit;
    default:
      return nullptr;
  }
}

// Copies one item's value (all colours for the scheme) from `from` to `to`.
void copy_item(Item item, const Settings& from, Settings& to) {
  switch (item) {
    case Item::scheme:
      to.colors = from.colors;
      return;
    case Item::cursor:
      to.cursor_scale = from.cursor_scale;
      return;
    case Item::sound:
      to.sound = from.sound;
      return;
    case Item::timer:
      to.timer = from.timer;
      return;
    default: {
      // number_of needs a Settings it could change, so the value is read from a copy.
      Settings source = from;
      *number_of(to, item) = *number_of(source, item);
      return;
    }
  }
}

// Whether the visit set the item apart from the saved settings.
bool set_for_visit(Item item, const Settings& in_effect, const Settings& saved) {
  // Puts the item's value in effect into a copy of the saved settings; any difference then comes
  // from this item alone.
  Settings s = saved;
  copy_item(item, in_effect, s);
  return s != saved;
}

std::string colour_text(int colour) {
  // Pads to two places so that the names line up: " 7" above "15".
  return (colour < 10 ? " " : "") + std::to_string(colour) + " " + std::string(colour_name(colour));
}

std::string value_text(const Settings& s, Item item) {
  switch (item) {
    case Item::scheme: {
      const std::optional<int> scheme = scheme_of(s.colors);
      // Colours that match no scheme, as after changing a single one, show as "Custom".
      return scheme ? std::string(colour_schemes[static_cast<std::size_t>(*scheme)].name) : "Custom";
    }
    case Item::text:
      return colour_text(s.colors.text);
    case Item::background:
      return colour_text(s.colors.background);
    case Item::title:
      return colour_text(s.colors.title);
    case Item::prompt:
      return colour_text(s.colors.prompt);
    case Item::highlight:
      return colour_text(s.colors.highlight);
    case Item::margin:
      return std::to_string(s.left_margin);
    case Item::cursor:
      return std::to_string(s.cursor_scale);
    case Item::time_limit:
      return s.time_limit == 0   ? "0 (no limit)"
             : s.time_limit == 1 ? "1 second"
                                 : std::to_string(s.time_limit) + " seconds";
    case Item::sound:
      return flag_text(s.sound);
    case Item::timer:
      return flag_text(s.timer);
  }
  return "";
}

std::string entry_prompt_for(const Line& line) {
  std::string label(line.label);
  // The label now stands inside a sentence: "Text colour" becomes "New text colour (0-15):".
  label[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(label[0])));
  return "New " + label + " (" + std::to_string(line.low) + "-" + std::to_string(line.high) + "):";
}

const Line* line_for(platform::Key key) {
  if (key.is_extended()) return nullptr;
  // The keys in the table are upper case, so "s" and "S" both find the sounds.
  const char c = static_cast<char>(std::toupper(key.code));
  for (const Line& line : lines) {
    if (line.key == c) return &line;
  }
  return nullptr;
}

}  // namespace

SettingsScreen::SettingsScreen(platform::Platform platform, platform::Screen& screen, Settings& in_effect,
                               Settings& saved)
    : platform_(platform), screen_(screen), settings_(in_effect), saved_(saved) {}

void SettingsScreen::take(Item item, const Settings& changed) {
  copy_item(item, changed, settings_);
  copy_item(item, changed, saved_);
}

std::optional<platform::Key> SettingsScreen::next_key() { return platform_.terminal.wait_key(std::nullopt); }

bool SettingsScreen::run() {
  // Compared by value on leaving, so a sound switched off and on again counts as no change if it
  // was saved as on.
  const Settings before = saved_;
  for (;;) {
    draw(selection_prompt, "", false);
    const std::optional<platform::Key> key = next_key();
    // A wait may end without a key; the screen is then drawn again.
    if (!key) continue;
    if (*key == platform::Key::escape()) return saved_ != before;
    const Line* line = line_for(*key);
    if (!line) {
      refuse(platform_.speaker);
      continue;
    }
    reason_.reset();
    Settings changed = settings_;
    switch (line->item) {
      case Item::scheme: {
        const std::optional<int> scheme = scheme_of(settings_.colors);
        // Steps through the schemes and from the last back to the first; custom colours go to the
        // first.
        const int next = scheme ? (*scheme + 1) % scheme_count : 0;
        changed.colors = colour_schemes[static_cast<std::size_t>(next)].colors;
        break;
      }
      case Item::cursor:
        changed.cursor_scale = settings_.cursor_scale == min_cursor_scale ? max_cursor_scale : min_cursor_scale;
        break;
      case Item::sound:
        changed.sound = !settings_.sound;
        break;
      case Item::timer:
        changed.timer = !settings_.timer;
        break;
      default:
        enter_number(line->item);
        // enter_number has already taken the value or dropped it, so the take below must be
        // skipped.
        continue;
    }
    take(line->item, changed);
  }
}

void SettingsScreen::enter_number(Item item) {
  const Line* line = nullptr;
  // `item` must be in the table, as it is when it comes from line_for; `line` is dereferenced
  // without a test.
  for (const Line& l : lines) {
    if (l.item == item) line = &l;
  }
  const std::string prompt = entry_prompt_for(*line);
  // As many digits as the upper limit has, 2 for 15 and 3 for 999, which keeps the typed number
  // small enough to parse.
  const std::size_t max_digits = std::to_string(line->high).size();
  std::string typed;
  for (;;) {
    draw(prompt, typed, true);
    const std::optional<platform::Key> key = next_key();
    if (!key) continue;
    if (*key == platform::Key::escape()) {
      reason_.reset();
      return;
    }
    // Backspace or Enter with nothing typed falls through to the last branch and is refused with a
    // tone.
    if (*key == platform::Key::backspace() && !typed.empty()) {
      typed.pop_back();
    } else if (!key->is_extended() && std::isdigit(key->code) && typed.size() < max_digits) {
      typed += static_cast<char>(key->code);
    } else if (*key == platform::Key::enter() && !typed.empty()) {
      // The new value is tried on copies, so a refused one leaves the real settings untouched.
      Settings candidate = settings_;
      const int value = *parse_small_number(typed);
      *number_of(candidate, item) = value;
      Settings saved_candidate = saved_;
      // Only this item goes into the saved copy. With background 4 for the visit and 1 saved,
      // title colour 1 suits the visit but would vanish on the saved background.
      copy_item(item, candidate, saved_candidate);
      std::optional<std::string> problem = settings_problem(candidate);
      // The visit's colours may allow what the saved ones do not.
      if (!problem && settings_problem(saved_candidate)) problem = "Clashes with the saved colours";
      // Comes last so that its message replaces the general one: margin 50 gives "Choose from 3 to
      // 40".
      if (value < line->low || value > line->high) {
        problem = "Choose from " + std::to_string(line->low) + " to " + std::to_string(line->high);
      }
      if (!problem) {
        take(item, candidate);
        reason_.reset();
        return;
      }
      // Kept until the next accepted value, Esc here or menu choice, so the reason stays on the
      // screen while the student types again.
      reason_ = problem;
      typed.clear();
      refuse(platform_.speaker);
    } else {
      refuse(platform_.speaker);
    }
  }
}

void SettingsScreen::draw(const std::string& entry_prompt, const std::string& typed, bool entering) {
  // Built from the settings in effect, so a new colour or margin shows at the very next drawing.
  ScreenStyle style(screen_, settings_);
  style.begin("Settings");
  bool any_marked = false;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const int row = first_line_row + static_cast<int>(i);
    if (set_for_visit(lines[i].item, settings_, saved_)) {
      style.print(row, mark_col, "*");
      any_marked = true;
    }
    style.print(row, 5, std::string(1, lines[i].key) + " " + std::string(lines[i].label));
    style.print(row, value_col, value_text(settings_, lines[i].item));
  }
  if (any_marked) style.print(mark_note_row, 4, mark_note);
  style.print(prompt_row, 4, entry_prompt, settings_.colors.prompt);
  // The 1 leaves a space after the prompt: "Type selection:" has 15 characters, so the field
  // starts at 4 + 15 + 1 = 20.
  const int field_col = 4 + static_cast<int>(entry_prompt.size()) + 1;
  style.print(prompt_row, field_col, typed);
  if (reason_) style.report(*reason_);
  style.key_label(entering ? "Esc-Cancel" : "Esc-Menu");
  // Comes after all the printing, since each print moves the screen's position.
  style.place_cursor(prompt_row, field_col + static_cast<int>(typed.size()));
  platform_.terminal.present(screen_);
}

}  // namespace quillon
