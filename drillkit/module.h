// What a drill program supplies to the framework: its menu data, its sets of
// accepted characters, its judging variant and its topics.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace drillkit {

class TopicContext;

// How a topic's problem ended: the student wants the next one, or ended the topic.
enum class Outcome { next_problem, end_topic };

struct ModuleMenuData {
  std::vector<std::string> topic_names;  // topic 1 first; at most 9
  int title_offset = 0;                  // column of the menu title, after left_margin
  std::string menu_title;

  int topic_count() const { return static_cast<int>(topic_names.size()); }
};

// The module's three sets of further accepted characters (key_set 1 to 3).
using AllowedSets = std::array<std::string, 3>;

// How the framework's answer entry judges a typed answer, and the pictures in
// which it shows the correct one.
enum class Judging {
  standard,    // format checks; mode 3 within a relative tolerance
  polynomial,  // format checks; every mode compares whole numbers exactly
  linear,      // format checks; mode 3 within a tolerance on the magnitude
  geometry,    // no format checks; every mode compares exactly
};

// One entry of the topic table. The object lives as long as the program, so
// state that outlives a problem is a member of it.
class Topic {
 public:
  virtual ~Topic() = default;
  // The preparation done when the topic is entered from its title screen.
  virtual void start(TopicContext&) {}
  // Draws one problem, prints it, hands over its question and reads the
  // answer (drill.enter_answer(question), or the module's own answer entry).
  virtual Outcome next_problem(TopicContext& drill) = 0;
};

struct Module {
  ModuleMenuData menu;
  AllowedSets allowed_sets;
  Judging judging = Judging::standard;
  std::vector<std::unique_ptr<Topic>> topics;  // topic 1 first, as many as topic_names

  // The next topic and its name on the topic menu, in one line of the
  // module's table, so that the two lists never part.
  void add_topic(std::string_view name, std::unique_ptr<Topic> topic) {
    menu.topic_names.emplace_back(name);
    topics.push_back(std::move(topic));
  }
};

}  // namespace drillkit
