// What a topic sees of the framework while it is played: printing, its
// heading, the draws, and the answer entry with the parts a module's answer
// entry of its own is made of. Nothing else of the run: the screen, the
// keys, the countdown, the score and the hand-over stay with the framework.
// Rows are absolute; columns are offsets to left_margin.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "drillkit/answer_parts.h"
#include "drillkit/field_setup.h"
#include "drillkit/module.h"
#include "drillkit/question.h"
#include "drillkit/random.h"

namespace drillkit {

// A typed answer as the answer field gave it: its text, or asterisks after
// the countdown ran out.
struct Answer {
  std::string text;
  bool timed_out = false;
};

class TopicContext {
 public:
  // ---- Printing.
  virtual void print(std::string_view cp437) = 0;
  virtual void print_at(int row, int col, std::string_view cp437) = 0;
  // A printed number after which the cursor steps back one column, so that
  // the next text overwrites its trailing blank.
  virtual void print_glued(int v) = 0;
  // The cursor moved by `columns` along its row, over what is written there.
  virtual void step_cursor(int columns) = 0;
  // A problem's opening: the screen cleared, the topic's name at
  // (row, L + col) in the title colour, and the text colour for what follows.
  virtual void heading(int row, int col, std::string_view name) = 0;
  // A line of its own in the highlight colour, the cursor hidden (a wait
  // the student is told of); the text colour for what follows.
  virtual void notice(int row, int col, std::string_view text) = 0;

  // ---- The draws.
  virtual int random_int(int n) = 0;
  virtual float random_fraction() = 0;

  // ---- The answer entry.
  // The framework's answer entry for the question a problem hands over:
  // prompt, answer field, judging, verdict and continue prompt.
  virtual Outcome enter_answer(const Question& question) = 0;
  // Its parts, for modules with answer entries of their own.
  // The prompt at (row, L + col) in the prompt colour, then the "Esc-End"
  // label in the text colour.
  virtual void show_prompt(int row, int col, std::string_view prompt) = 0;
  // Opens the given answer field (its brackets kept) under the countdown,
  // again while it stays blank; nothing when the student ended the topic
  // with Esc (the final score has been shown).
  virtual std::optional<Answer> read_answer(const FieldSpec& field) = 0;
  // The verdict on an answer read: right when accepts(text) says so, but an
  // answer the countdown ended is wrong whatever its field shows (accepts is
  // not asked). Sounds, shows and counts it, correct_answer shown after
  // correct_answer_lead when wrong; then the continue prompt and its wait.
  virtual Outcome give_verdict(const Answer& answer, const std::function<bool(std::string_view)>& accepts,
                               std::string_view correct_answer, const VerdictPlace& place) = 0;

 protected:
  TopicContext() = default;
  TopicContext(const TopicContext&) = default;
  TopicContext& operator=(const TopicContext&) = default;
  ~TopicContext() = default;
};

}  // namespace drillkit
