// A topic played on a screen of its own, for tests of what a topic or a
// shared part prints and hands over: it prints as a drill program prints
// (drillkit's Printer, the harness's block), draws from a scripted source,
// and records the questions handed over and the fields opened instead of
// reading answers (read_answer finds Esc).
//
//   RecordingContext ctx;
//   ctx.random.script({{2, 1}, {20, 15}});
//   topic.next_problem(ctx);
//   EXPECT_EQ(ctx.at(7, 0, 7), "If the ");
//   EXPECT_EQ(ctx.questions.at(0).expected_answer, 3);
#pragma once

#include <string>
#include <vector>

#include "drillkit/printer.h"
#include "drillkit/topic_context.h"
#include "platform/screen.h"
#include "tests/support/drill_harness.h"
#include "tests/support/scripted_random.h"

namespace testing_support {

class RecordingContext final : public drillkit::TopicContext {
 public:
  explicit RecordingContext(platform::CommonBlock b = test_block()) : RecordingContext(nullptr, b) {}
  // Drawing from another source than its own script.
  explicit RecordingContext(drillkit::RandomSource* source, platform::CommonBlock b = test_block())
      : block(b), L(b.left_margin), source_(source ? source : &random) {}
  RecordingContext(const RecordingContext&) = delete;
  RecordingContext& operator=(const RecordingContext&) = delete;
  ~RecordingContext() = default;

  void print(std::string_view cp437) override { printer_.print(cp437); }
  void print_at(int row, int col, std::string_view cp437) override { printer_.print_at(row, col, cp437); }
  void print_glued(int v) override { printer_.print_glued(v); }
  void step_cursor(int columns) override { printer_.step_cursor(columns); }
  void heading(int row, int col, std::string_view name) override { printer_.heading(row, col, name); }
  void notice(int row, int col, std::string_view text) override { printer_.notice(row, col, text); }
  int random_int(int n) override { return source_->random_int(n); }
  float random_fraction() override { return source_->fraction(); }
  drillkit::Outcome enter_answer(const drillkit::Question& question) override;
  void show_prompt(int row, int col, std::string_view prompt) override { printer_.show_prompt(row, col, prompt); }
  std::optional<drillkit::Answer> read_answer(const drillkit::FieldSpec& field) override;
  drillkit::Outcome give_verdict(const drillkit::Answer&, const std::function<bool(std::string_view)>&,
                                 std::string_view, const drillkit::VerdictPlace&) override {
    return drillkit::Outcome::end_topic;
  }

  // A row of the screen as drawn, 80 code page 437 bytes; n characters of it
  // from column L + col.
  std::string row(int r) const { return screen.row_text(r); }
  std::string at(int r, int col, int n) const;

  const platform::CommonBlock block;
  const int L;
  platform::Screen screen;
  ScriptedRandom random;
  std::vector<drillkit::Question> questions;  // handed to enter_answer, in order
  std::vector<drillkit::FieldSpec> fields;    // opened by read_answer, in order

 private:
  drillkit::RandomSource* source_;
  drillkit::Printer printer_{screen, block};
};

}  // namespace testing_support
