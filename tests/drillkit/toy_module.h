// A toy drill program with two topics, for driving the framework end to end:
// "Choices" asks for one of four numbered choices, "Typed" for a typed
// number in the mode and width the test sets.
#pragma once

#include <functional>
#include <memory>

#include "drillkit/drill.h"
#include "drillkit/module.h"
#include "drillkit/topic_context.h"

namespace testing_support {

struct ToyTopic : drillkit::Topic {
  std::function<drillkit::Question(drillkit::TopicContext&)> draw;  // prints the question and gives back its hand-over
  int starts = 0;
  int problems = 0;
  const void* first_frame = nullptr;  // where the stack stood at the first problem
  const void* last_frame = nullptr;   // and at the latest

  void start(drillkit::TopicContext&) override { ++starts; }
  drillkit::Outcome next_problem(drillkit::TopicContext& d) override {
    const int marker = 0;
    (problems == 0 ? first_frame : last_frame) = &marker;
    ++problems;
    d.heading(4, 0, "");
    return d.enter_answer(draw(d));
  }
};

struct ToyModule {
  std::unique_ptr<drillkit::Module> module = std::make_unique<drillkit::Module>();
  ToyTopic* choices;
  ToyTopic* typed;

  explicit ToyModule(drillkit::Judging judging = drillkit::Judging::standard) {
    module->menu = {{"Choices", "Typed"}, 5, "Toy Menu"};
    module->allowed_sets = {"1234567890+-", "", "1234567890."};
    module->judging = judging;
    auto c = std::make_unique<ToyTopic>();
    c->draw = [](drillkit::TopicContext& d) {
      d.print_at(7, 0, "Which one?");
      return drillkit::Question::choice(d.random_int(4));
    };
    auto t = std::make_unique<ToyTopic>();
    t->draw = [](drillkit::TopicContext& d) {
      d.print_at(7, 0, "How much?");
      return drillkit::Question::whole(1234, 6, 1);
    };
    choices = c.get();
    typed = t.get();
    module->topics.push_back(std::move(c));
    module->topics.push_back(std::move(t));
  }
};

}  // namespace testing_support
