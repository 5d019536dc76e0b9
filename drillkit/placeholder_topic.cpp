/*
 * Shows one notice screen per visit, waits for a key and ends the topic, and fills a module with
 * one such topic per menu name.
 */
#include "drillkit/placeholder_topic.h"

namespace drillkit {

Outcome PlaceholderTopic::next_problem(Drill& drill) {
  // Topics count from 1, so topic 1 reads index 0; a topic_number of 0 would index out of range.
  const std::string& name = drill.module().menu.topic_names[static_cast<std::size_t>(drill.block.topic_number - 1)];
  drill.clear_screen();
  drill.set_color(drill.block.title_color);
  drill.print_at(4, 15 - static_cast<int>(name.size()) / 2, name);
  drill.set_color(drill.block.text_color);
  drill.print_at(8, 2, "The problems of this topic are not");
  drill.print_at(9, 2, "ready yet.  Please choose another.");
  drill.set_color(drill.block.prompt_color);
  drill.print_at(places::continue_row, places::continue_col, Drill::continue_prompt);
  drill.set_color(drill.block.text_color);
  // The result is dropped because Enter and Esc both lead back.
  drill.edit_field(FieldSpec::wait_for_keys(places::continue_row, places::continue_wait_col));
  return Outcome::end_topic;
}

std::unique_ptr<Module> placeholder_module(ModuleMenuData menu, AllowedSets sets, Judging judging) {
  auto module = std::make_unique<Module>();
  // Counts the names before menu is moved from below.
  for (int i = 0; i < menu.topic_count(); ++i) module->topics.push_back(std::make_unique<PlaceholderTopic>());
  module->menu = std::move(menu);
  module->allowed_sets = std::move(sets);
  module->judging = judging;
  return module;
}

}  // namespace drillkit
