// One run of a drill program: the framework's parts composed. The screen,
// the sounds, the key reader (which drives the countdown), the field editor,
// the score keeper and the topic flow are parts with interfaces of their
// own; the Drill runs the start-up and the topic menu flow over them, and is
// the TopicContext its module's topics are played in.
#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "drillkit/field_editor.h"
#include "drillkit/key_reader.h"
#include "drillkit/module.h"
#include "drillkit/printer.h"
#include "drillkit/random.h"
#include "drillkit/score_keeper.h"
#include "drillkit/sounds.h"
#include "drillkit/topic_context.h"
#include "drillkit/topic_flow.h"
#include "platform/common_block.h"
#include "platform/error.h"
#include "platform/platform.h"
#include "platform/screen.h"

namespace drillkit {

using platform::CommonBlock;

// The one-line report shown on the topic menu for an error of this kind.
std::string_view report_text(platform::ErrorKind kind);

// The main menu program could not be started twice in a row: thrown out of
// Drill::run(), which ends the program; what() is the report, for its one
// line on stderr once the terminal is given back.
class MainMenuUnreachable : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Drill final : public TopicContext {
 public:
  // The random source defaults to a SeededRandom; tests pass a scripted one.
  Drill(platform::Platform platform, CommonBlock& block, Module& module, RandomSource* random = nullptr);
  Drill(const Drill&) = delete;
  Drill& operator=(const Drill&) = delete;
  ~Drill() = default;

  // The start-up and the topic menu flow. Returns once the program has handed
  // over to the main menu program (at once when the block's text and
  // background colours are equal); throws MainMenuUnreachable when the
  // hand-over failed twice in a row.
  void run();

  // ---- What a watcher of the run may read (the worksheet's typist, the
  // checks of every field a program opens).
  // The field being edited, while the program waits in one; none between edits.
  const FieldSpec* open_field() const { return editor_.open_field(); }
  // Whether the program waits in an answer field: the countdown is armed.
  bool awaiting_answer() const { return keys_.countdown_armed(); }

  // ---- The topics' face.
  void print(std::string_view cp437) override;
  void print_at(int row, int col, std::string_view cp437) override;
  void print_glued(int v) override;
  void step_cursor(int columns) override;
  void heading(int row, int col, std::string_view name) override;
  void notice(int row, int col, std::string_view text) override;
  int random_int(int n) override;
  float random_fraction() override;
  Outcome enter_answer(const Question& question) override;
  void show_prompt(int row, int col, std::string_view prompt) override;
  std::optional<Answer> read_answer(const FieldSpec& field) override;
  Outcome give_verdict(const Answer& answer, const std::function<bool(std::string_view)>& accepts,
                       std::string_view correct_answer, const VerdictPlace& place) override;

  // The continue prompt opens once the answer sound has played, and at least
  // this long after the verdict.
  static constexpr std::chrono::milliseconds verdict_settle{300};

 private:
  // ---- The topic menu flow.
  void restart_point();
  void title_screen();
  void topic_menu();
  void run_topic();
  void report_error(platform::ErrorKind kind, const std::exception& cause);
  // Hands over to the main menu program with exit_code as set. Returns when
  // the hand-over took place (only with a fake platform); throws SuiteError
  // when it failed.
  void return_to_main_menu();
  bool menu_topic_valid() const;
  const std::string& topic_name() const;

  // ---- The answer entry's framework parts.
  void answer_right(int row, int col);
  void answer_wrong(int row, int col, std::string_view correct_answer);
  void verdict_shown(std::chrono::milliseconds sound);
  void show_time_up();
  // The continue prompt and its wait: Enter, F4 (the current score first) or
  // Esc (the final score, the end of the topic). Every other key is refused.
  // After a verdict the keys typed while its sound plays are dropped, so
  // that a quick second Enter cannot skip the verdict.
  Outcome continue_step();
  // The current or the final score; the final one records the topic's
  // result, and F10 there leaves the program after the topic.
  void show_score(bool current_score);

  // The handed-over block, which the topic menu and the way out write.
  CommonBlock& block_;
  platform::Platform platform_;
  Module& module_;
  platform::Screen screen_;
  Printer printer_;
  std::unique_ptr<RandomSource> own_random_;
  RandomSource* random_;
  Sounds sounds_;
  KeyReader keys_;
  FieldEditor editor_;
  ScoreKeeper scores_;
  TopicFlow flow_;
  // How long the keys after the verdict shown last are dropped; none once
  // the continue prompt has opened.
  std::chrono::milliseconds keys_dropped_for_{0};
};

}  // namespace drillkit
