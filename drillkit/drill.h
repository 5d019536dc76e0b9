// One run of a drill program: the settings handed over, the framework's
// state, and its operations (the key reader, the field editor, the countdown,
// the sounds, the score display, the topic menu and the answer entry).
//
// A field is given to the field editor as one FieldSpec and its end comes
// back as a value, so no field inherits anything from the one before it.
// What the modules see is the settings (read-only), printing, the random
// numbers, the answer entry and its parts, and the hand-over of a question;
// the rest belongs to drillkit, and its tests reach it through
// testing_support::DrillInternals.
#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "drillkit/countdown.h"
#include "drillkit/field_setup.h"
#include "drillkit/module.h"
#include "drillkit/question.h"
#include "drillkit/random.h"
#include "drillkit/screen_places.h"
#include "platform/common_block.h"
#include "platform/error.h"
#include "platform/platform.h"
#include "platform/screen.h"

namespace testing_support {
class DrillInternals;
}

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

// A typed answer as the answer field gave it: its text, or asterisks after
// the countdown ran out.
struct Answer {
  std::string text;
  bool timed_out = false;
};

class Drill {
 public:
  // The random source defaults to a SeededRandom; tests pass a scripted one.
  Drill(platform::Platform platform, CommonBlock& block, Module& module, RandomSource* random = nullptr);

  // The start-up and the topic menu flow. Returns once the program has handed
  // over to the main menu program (at once when the block's text and
  // background colours are equal); throws MainMenuUnreachable when the
  // hand-over failed twice in a row.
  void run();

  // ---- The screen. Rows are absolute; columns are offsets to left_margin.
  platform::Screen& screen() { return screen_; }
  const platform::Screen& screen() const { return screen_; }
  int left_margin() const { return block.left_margin; }
  void clear_screen();
  void locate(int row, int col);  // the cursor to (row, L + col)
  void print(std::string_view cp437);
  void print_at(int row, int col, std::string_view cp437);
  // A printed number after which the cursor steps back one column, so that
  // the next text overwrites its trailing blank.
  void print_glued(int v);
  void set_color(int fg);  // the foreground colour; the background stays
  // A problem's opening: the screen cleared, the topic's name at
  // (row, L + col) in the title colour, and the text colour for what follows.
  void heading(int row, int col, std::string_view name);

  // ---- Random numbers.
  int random_int(int n);
  float random_fraction();

  // ---- The answer entry.
  // The field being edited, while the program waits in one (for checks of
  // every field a program opens); none between edits.
  const FieldSpec* open_field() const { return editing_ ? &field_ : nullptr; }
  // The framework's answer entry for the question a problem hands over:
  // prompt, answer field, judging, verdict and continue prompt.
  Outcome enter_answer(const Question& question);
  // Its parts, for modules with answer entries of their own. read_answer
  // opens the given answer field (its brackets kept) under the countdown,
  // again while it stays blank; nothing when the student ended the topic
  // with Esc (the final score has been shown).
  std::optional<Answer> read_answer(const FieldSpec& field);
  // The verdict: its sound, its line at (row, L + col), the count.
  void answer_right(int row, int col);
  void answer_wrong(int row, int col, std::string_view correct_answer);
  // The continue prompt and its wait: Enter, F4 (the current score first) or
  // Esc (the final score, the end of the topic). Every other key is refused.
  // After a verdict it opens once the answer sound has played (at least
  // verdict_settle after the verdict), the keys typed until then dropped, so
  // that a quick second Enter cannot skip the verdict.
  Outcome continue_step();
  static constexpr std::chrono::milliseconds verdict_settle{300};

  // ---- The handed-over settings, read-only.
  const CommonBlock& block;

  // ---- Countdown and score, read-only.
  const Countdown& countdown() const { return countdown_; }
  // Whether the program waits in an answer field: the countdown is armed.
  bool awaiting_answer() const { return countdown_.armed(); }
  int correct_count() const { return correct_count_; }
  int wrong_count() const { return wrong_count_; }

  // ---- The problem handed over last, for checks of what a topic asks.
  const Question& question() const { return question_; }

 private:
  friend class testing_support::DrillInternals;  // sets up a state for the tests
  enum class Flow { carry_on, leave };

  void set_cursor_normal();
  void set_cursor_insert();
  void reseed_random(int seed);

  // ---- Sounds. The answer sounds say how long they play (nothing when
  // the sounds are off).
  void beep();
  std::chrono::milliseconds sound_right();
  std::chrono::milliseconds sound_wrong();

  // ---- Key reader, field editor, countdown, score, way out.
  // The next key the field allows; others are refused with the beep. After
  // a time-out (countdown().timed_out()) the result is empty.
  KeyRead read_key(const FieldSpec& field);
  // Opens the field, edits it to its end and says how it ended.
  FieldResult edit_field(const FieldSpec& field);
  void countdown_reset();
  void countdown_start();
  void countdown_check();
  void countdown_stop();
  void show_score(bool current_score);
  // Hands over to the main menu program with exit_code as set. Returns when
  // the hand-over took place (only with a fake platform); throws SuiteError
  // when it failed.
  void return_to_main_menu();
  // Discards the keys typed ahead.
  void discard_typeahead();
  // Waits for the next key without the key reader (title screen): sleeps
  // until one comes.
  platform::Key wait_for_key();
  Module& module() { return module_; }

  // The handed-over block, which the topic menu and the way out write.
  CommonBlock& block_;

  // ---- Framework flags and texts.
  bool error_pending = false;
  std::string error_message;
  int next_screen = 2;  // 1 topic menu, 2 title screen, 3 leave with exit_code 8
  static constexpr std::string_view enter_symbol = " \x11\xC4\xD9";
  static constexpr std::string_view continue_prompt = "Press \x11\xC4\xD9 to continue   ";

  // ---- Key reader settings that hold for the whole program.
  AllowedSets allowed_sets;  // the sets a field's key_set picks from
  bool upper_casing = true;

  Flow restart_point();
  Flow title_screen();
  Flow topic_menu();
  void run_topic();
  void report_error(platform::ErrorKind kind, const std::exception& cause);
  std::optional<platform::Key> next_key_or_tick();
  void read_back(int first);
  FieldResult end_edit(FieldEnd end, int fkey);
  bool menu_topic_valid() const;
  void record_result();

  bool returning_ = false;  // return_to_main_menu() is under way
  int failed_returns_ = 0;  // failed returns one after the other
  platform::Platform platform_;
  Module& module_;
  platform::Screen screen_;
  std::unique_ptr<RandomSource> own_random_;
  RandomSource* random_;
  int topic_started_at_ = 0;  // seconds since midnight when the topic began
  // How long the keys after the verdict shown last are dropped; none once
  // the continue prompt has opened.
  std::chrono::milliseconds keys_dropped_for_{0};
  Countdown countdown_;
  // The countdown's label says "second", for the 1 it shows.
  bool countdown_says_one_ = false;
  int correct_count_ = 0;
  int wrong_count_ = 0;
  int topic_name_length_ = 0;
  void verdict_shown(std::chrono::milliseconds sound);
  void show_time_up();
  Question question_;

  // Field editor working state: the field being edited, its text, the
  // cursor's place in it.
  FieldSpec field_;
  bool editing_ = false;
  std::string buffer_ = std::string(25, ' ');
  int pos_ = 1;
  bool insert_mode_ = false;
  int text_col_ = 1;
};

}  // namespace drillkit
