// The topic menu flow: the restart point, the title screens, the module's
// topic menu, and the loop of problems of a topic. Every passage through the
// restart point clears the screen and the score counts.
#include "drillkit/drill.h"
#include "drillkit/number_text.h"
#include "drillkit/special_chars.h"

namespace drillkit {

namespace {

std::string repeated(const char* character, int n) {
  std::string line;
  for (int i = 0; i < n; ++i) line += character;
  return line;
}

}  // namespace

// Topic numbers count from 1 and index both the menu's names and the module's topics, so the
// number must fit both lists. run_topic indexes without a check of its own and relies on this one
// having passed.
bool Drill::menu_topic_valid() const {
  return block_.topic_number >= 1 && block_.topic_number <= module_.menu.topic_count() &&
         block_.topic_number <= static_cast<int>(module_.topics.size());
}

const std::string& Drill::topic_name() const {
  return module_.menu.topic_names.at(static_cast<std::size_t>(block_.topic_number - 1));
}

// One call is one screen, chosen by the flow's next screen. A screen moves on by setting that
// value and returning; Drill::run then calls again until it reads handed_over.
void Drill::restart_point() {
  screen_.clear();
  scores_.clear();
  keys_.set_allowed_sets(module_.allowed_sets);
  switch (flow_.next()) {
    case NextScreen::topic_menu:
      return topic_menu();
    case NextScreen::title_screen:
      // A topic number the module does not have shows the menu instead.
      return menu_topic_valid() ? title_screen() : topic_menu();
    case NextScreen::main_menu:
      block_.exit_code = 8;
      return return_to_main_menu();
    case NextScreen::handed_over:
      return;
  }
}

void Drill::title_screen() {
  random_->reseed(seed_from_time_of_day(platform_.clock.seconds_since_midnight()));
  const std::string& name = topic_name();
  const int name_length = static_cast<int>(name.size());

  printer_.set_color(block_.text_color);
  // Centres the name on column 16, the middle of the frame's inner columns 0 to 32: a name of 9
  // characters starts at 16 - 4 = 12 and ends at 20.
  print_at(11, 16 - name_length / 2, name);
  print_at(7, -1, chars::double_top_left + repeated(chars::double_horizontal, 33) + chars::double_top_right);
  for (int row = 8; row <= 14; ++row) {
    print_at(row, -1, chars::double_vertical);
    print_at(row, 33, chars::double_vertical);
  }
  print_at(15, -1, chars::double_bottom_left + repeated(chars::double_horizontal, 33) + chars::double_bottom_right);
  print_at(places::key_label_row, places::key_label_col, "Esc-Menu");
  // Set before the wait, so that Esc, the end of the topic or an error from here on leads to the
  // topic menu and not back to this screen.
  flow_.go_to(NextScreen::topic_menu);

  printer_.set_color(block_.prompt_color);
  screen_.show_cursor(false);
  print_at(places::continue_row, places::continue_col, continue_prompt);
  printer_.set_color(block_.text_color);

  // Keys pressed before the prompt was up are dropped; otherwise an early Enter would start the
  // topic unseen.
  keys_.discard_typeahead();
  for (;;) {
    const platform::Key key = keys_.wait_for_key();
    if (key == platform::Key::enter()) return run_topic();
    if (key == platform::Key::escape()) return;
    sounds_.beep();
  }
}

void Drill::run_topic() {
  Topic& topic = *module_.topics[static_cast<std::size_t>(block_.topic_number - 1)];
  scores_.start_topic(platform_.clock.seconds_since_midnight());
  topic.start(*this);
  // Each call plays a whole problem, from its draws to its verdict; any outcome but next_problem
  // ends the topic and returns to the restart point.
  while (topic.next_problem(*this) == Outcome::next_problem) {
  }
}

void Drill::topic_menu() {
  const ModuleMenuData& menu = module_.menu;
  printer_.set_color(block_.title_color);
  print_at(4, 9, "QUILLON DRILLS");
  print_at(6, menu.title_offset, menu.menu_title);
  printer_.set_color(block_.text_color);
  for (int i = 1; i <= menu.topic_count(); ++i) {
    print_at(7 + i, 5, bare_digits(i) + " " + menu.topic_names[static_cast<std::size_t>(i - 1)]);
  }
  printer_.set_color(block_.prompt_color);
  print_at(18, 4, "Type selection number:");
  printer_.set_color(block_.text_color);
  // Taking the report also empties it, so the next passage through the menu no longer shows it.
  if (const std::optional<std::string> report = flow_.take_report()) {
    printer_.set_color(block_.highlight_color);
    print_at(places::notice_row, places::centred(15, *report), *report);
    printer_.set_color(block_.text_color);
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
    const FieldResult result = editor_.edit(choice);
    if (result.end == FieldEnd::escaped) {
      block_.exit_code = 7;
      return return_to_main_menu();
    }
    // Any other end of the field, such as the countdown's or a refused key's if it is handed back,
    // beeps and opens the same field again.
    if (result.end != FieldEnd::single_key) {
      sounds_.beep();
      continue;
    }
    // The field's key range starts at '1' and ends at the last topic's digit, so '2' gives topic
    // 2. Returning, instead of calling title_screen directly, lets the restart point clear the
    // menu first.
    block_.topic_number = static_cast<std::int16_t>(result.field_text[0] - '0');
    flow_.go_to(NextScreen::title_screen);
    return;
  }
}

}  // namespace drillkit
