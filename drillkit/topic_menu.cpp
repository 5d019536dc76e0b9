// The topic menu flow: the restart point, the title screens, the module's
// topic menu, and the loop of problems of a topic. Every passage through the
// restart point clears the screen and the score counts.
#include "drillkit/drill.h"
#include "drillkit/number_text.h"
#include "drillkit/special_chars.h"

namespace drillkit {

namespace {

// Appends by repetition because the character comes as a C string; a count of zero or less gives
// an empty text.
std::string repeated(const char* character, int n) {
  std::string line;
  for (int i = 0; i < n; ++i) line += character;
  return line;
}

}  // namespace

// Both limits matter: title_screen() indexes the topic names and run_topic() the topics, each with
// the number less one.
bool Drill::menu_topic_valid() const {
  return block.topic_number >= 1 && block.topic_number <= module_.menu.topic_count() &&
         block.topic_number <= static_cast<int>(module_.topics.size());
}

Drill::Flow Drill::restart_point() {
  clear_screen();
  correct_count_ = 0;
  wrong_count_ = 0;
  // Taken afresh from the module, so a change made to the sets during a topic does not outlast it.
  allowed_sets = module_.allowed_sets;
  switch (next_screen) {
    case 1:
      return topic_menu();
    case 2:
      // A topic number the module does not have shows the menu instead.
      return menu_topic_valid() ? title_screen() : topic_menu();
    // Any screen number other than 1 or 2 ends the program's loop with exit code 8; Esc in the
    // menu ends it with 7.
    default:
      block_.exit_code = 8;
      return_to_main_menu();
      return Flow::leave;
  }
}

// Needs a valid topic number, which restart_point() checks first. Enter runs the whole topic
// inside this call; either way the flow then returns to the restart point.
Drill::Flow Drill::title_screen() {
  reseed_random(seed_from_time_of_day(platform_.clock.seconds_since_midnight()));
  const std::string& name = module_.menu.topic_names[static_cast<std::size_t>(block.topic_number - 1)];
  topic_name_length_ = static_cast<int>(name.size());

  set_color(block.text_color);
  // The box's inside covers columns 0 to 32, with 16 in the middle. A name of 9 letters starts at
  // 16 - 4 = 12 and ends at 20, leaving 12 columns free on both sides.
  print_at(11, 16 - topic_name_length_ / 2, name);
  print_at(7, -1, chars::double_top_left + repeated(chars::double_horizontal, 33) + chars::double_top_right);
  for (int row = 8; row <= 14; ++row) {
    print_at(row, -1, chars::double_vertical);
    print_at(row, 33, chars::double_vertical);
  }
  print_at(15, -1, chars::double_bottom_left + repeated(chars::double_horizontal, 33) + chars::double_bottom_right);
  print_at(places::key_label_row, places::key_label_col, "Esc-Menu");
  // Set before the wait, so that Esc and the end of the topic both lead to the menu at the next
  // passage.
  next_screen = 1;

  set_color(block.prompt_color);
  screen_.show_cursor(false);
  print_at(places::continue_row, places::continue_col, continue_prompt);
  set_color(block.text_color);

  // Keys pressed before the prompt appeared must not start or leave the topic.
  discard_typeahead();
  for (;;) {
    const platform::Key key = wait_for_key();
    if (key == platform::Key::enter()) {
      run_topic();
      return Flow::carry_on;
    }
    if (key == platform::Key::escape()) return Flow::carry_on;
    beep();
  }
}

// The problems run inside the loop's condition: each call draws, shows and judges one, and any
// outcome but next_problem, such as end_topic after Esc, ends the topic.
void Drill::run_topic() {
  Topic& topic = *module_.topics[static_cast<std::size_t>(block.topic_number - 1)];
  topic_started_at_ = platform_.clock.seconds_since_midnight();
  topic.start(*this);
  while (topic.next_problem(*this) == Outcome::next_problem) {
  }
}

Drill::Flow Drill::topic_menu() {
  const ModuleMenuData& menu = module_.menu;
  set_color(block.title_color);
  print_at(4, 9, "QUILLON DRILLS");
  print_at(6, menu.title_offset, menu.menu_title);
  set_color(block.text_color);
  for (int i = 1; i <= menu.topic_count(); ++i) {
    print_at(7 + i, 5, bare_digits(i) + " " + menu.topic_names[static_cast<std::size_t>(i - 1)]);
  }
  set_color(block.prompt_color);
  print_at(18, 4, "Type selection number:");
  set_color(block.text_color);
  // The flag is cleared as the message is shown, so a later return to the menu does not repeat it.
  if (error_pending) {
    error_pending = false;
    set_color(block.highlight_color);
    print_at(places::notice_row, places::centred(15, error_message), error_message);
    set_color(block.text_color);
  }
  print_at(places::key_label_row, places::key_label_col, "Esc-Menu");

  // A topic's digit ends the wait at once; Esc leaves; nothing else passes.
  const FieldSpec choice{.field_row = 18,
                         .field_col = 28,
                         .key_low = '1',
                         .key_high = '0' + menu.topic_count(),
                         .single_key_mode = true,
                         .enter_allowed = false};
  for (;;) {
    const FieldResult result = edit_field(choice);
    if (result.end == FieldEnd::escaped) {
      block_.exit_code = 7;
      return_to_main_menu();
      return Flow::leave;
    }
    if (result.end != FieldEnd::single_key) {
      beep();
      continue;
    }
    // The digit's character becomes its number: '2' - '0' is 2. This holds for one digit, so for
    // menus of up to nine topics. Screen 2 then checks the number again before it shows the title.
    block_.topic_number = static_cast<std::int16_t>(result.field_text[0] - '0');
    next_screen = 2;
    return Flow::carry_on;
  }
}

}  // namespace drillkit
