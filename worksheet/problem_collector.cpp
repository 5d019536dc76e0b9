#include "worksheet/problem_collector.h"

#include <memory>
#include <optional>

#include "drillkit/answer_parts.h"
#include "drillkit/drill.h"
#include "drillkit/random.h"
#include "drillkit/screen_places.h"
#include "platform/cp437.h"
#include "platform/paper/paper_platform.h"

namespace worksheet {

namespace {

using platform::Key;
using platform::Screen;

// Thrown from a wait when the sheet is complete or cannot be made; neither
// is a std::exception, so the drill program's error handling lets them pass.
struct SheetComplete {};
struct SheetFailed {
  std::string why;
};

}  // namespace

platform::CommonBlock paper_block(int topic) {
  platform::CommonBlock b;
  b.sound_flag = "N";
  b.timer_flag = "N";  // the countdown runs, but draws no line
  b.time_limit = 1;
  b.topic_number = static_cast<std::int16_t>(topic);
  b.text_color = 15;
  b.background_color = 1;
  b.title_color = 14;
  b.prompt_color = 11;
  b.highlight_color = 12;
  b.cursor_scale = 1;
  b.left_margin = 20;
  return b;
}

namespace {
bool is_choice(const drillkit::FieldSpec& field) {
  return field.field_width == 1 && field.key_low == '1' && field.key_high == '4';
}
}  // namespace

SheetProblem question_area(const Screen& shown, const drillkit::FieldSpec& field, const platform::CommonBlock& block) {
  SheetProblem problem;
  const int field_first = block.left_margin + field.field_col;
  const int field_last = field_first + field.field_width + 1;
  for (int r = 1; r <= platform::screen_rows; ++r) {
    std::u32string& row = problem.rows[static_cast<std::size_t>(r - 1)];
    row.assign(platform::screen_cols, U' ');
    if (r == drillkit::places::key_label_row) continue;
    for (int c = 1; c <= platform::screen_cols; ++c) {
      const platform::Cell& cell = shown.cell(r, c);
      if (cell.fg == block.title_color || cell.fg == block.prompt_color) continue;
      if (r == field.field_row && c >= field_first && c <= field_last) continue;
      row[static_cast<std::size_t>(c - 1)] = platform::cp437_to_unicode(cell.code);
    }
  }
  if (!is_choice(field)) {
    problem.blank = AnswerBlank{field.field_row, std::max(field_first, 1), std::min(field_last, platform::screen_cols)};
  }
  return problem;
}

namespace {

// The correct answer from the verdict line: the text after "Correct answer
// is ", its leading blanks skipped, up to the next blank, without the full
// stop that ends the sentence.
std::optional<std::string> verdict_answer(const Screen& shown) {
  for (int r = 1; r <= platform::screen_rows; ++r) {
    const std::string row = shown.row_text(r);
    const std::size_t at = row.find(drillkit::correct_answer_lead);
    if (at == std::string::npos) continue;
    const std::size_t first = row.find_first_not_of(' ', at + drillkit::correct_answer_lead.size());
    if (first == std::string::npos) return std::nullopt;
    std::size_t end = row.find(' ', first);
    if (end == std::string::npos) end = row.size();
    std::string answer = row.substr(first, end - first);
    if (answer.size() < 2 || answer.back() != '.') return std::nullopt;  // cut off at the screen's edge
    answer.pop_back();
    return platform::cp437_to_utf8(answer);
  }
  return std::nullopt;
}

// What the paper typist does at each wait of the program.
class Typist {
 public:
  Typist(int count, const platform::CommonBlock& block) : count_(count), block_(block) {}

  void attach(const drillkit::Drill& drill) { drill_ = &drill; }
  std::vector<SheetProblem>& problems() { return problems_; }

  std::optional<Key> at_wait(const Screen& shown, bool has_timeout) {
    if (++waits_since_problem_ > max_waits) throw SheetFailed{"the topic asks for nothing to be answered"};
    const drillkit::FieldSpec* field = drill_->open_field();
    if (!field) {
      // The title screen, the one wait outside a field on the way.
      if (started_) throw SheetFailed{"the topic stopped before its problems were printed"};
      started_ = true;
      return Key::enter();
    }
    if (drill_->awaiting_answer()) {
      // An answer field: keep the question, let the time run out.
      continuing_ = false;
      if (pending_) {
        if (has_timeout) return std::nullopt;
        throw SheetFailed{"a problem asks for a second answer"};
      }
      if (!has_timeout) throw SheetFailed{"an answer field without a time limit"};
      pending_ = question_area(shown, *field, block_);
      return std::nullopt;
    }
    // The wait after the verdict, or a screen that is not a problem's. A
    // program that lets the verdict stand a moment before it takes keys
    // (it waits with a deadline, or drops the Enter) is given the time and
    // the Enter again.
    if (!pending_ && continuing_) return has_timeout ? std::nullopt : std::optional<Key>(Key::enter());
    if (!pending_) throw SheetFailed{"the topic has no problems to print"};
    std::optional<std::string> answer = verdict_answer(shown);
    if (!answer) throw SheetFailed{"no correct answer was shown after a problem"};
    pending_->answer = std::move(*answer);
    problems_.push_back(std::move(*pending_));
    pending_.reset();
    waits_since_problem_ = 0;
    if (static_cast<int>(problems_.size()) == count_) throw SheetComplete{};
    continuing_ = true;
    if (has_timeout) return std::nullopt;
    return Key::enter();
  }

 private:
  // Waits from one problem to the next: an answer field takes two or three.
  static constexpr int max_waits = 100;

  int count_;
  const platform::CommonBlock& block_;
  const drillkit::Drill* drill_ = nullptr;
  std::vector<SheetProblem> problems_;
  std::optional<SheetProblem> pending_;
  bool started_ = false;
  bool continuing_ = false;  // a problem is read; on to the next one
  int waits_since_problem_ = 0;
};

}  // namespace

std::vector<SheetProblem> collect_problems(drillkit::Module& module, int topic, int count, int seed) {
  platform::CommonBlock block = paper_block(topic);
  Typist typist(count, block);
  platform::PaperPlatform paper(
      [&typist](const Screen& shown, bool has_timeout) { return typist.at_wait(shown, has_timeout); });
  // Every title screen seeds the random numbers; on paper each seeding
  // takes the sheet's seed.
  drillkit::FixedSeedRandom random(seed);
  drillkit::Drill drill(paper.bundle(), block, module, &random);
  typist.attach(drill);
  std::string why;
  try {
    drill.run();
    why = "the program ended before its problems were printed";
  } catch (const SheetComplete&) {
    return std::move(typist.problems());
  } catch (const SheetFailed& failed) {
    why = failed.why;
  } catch (const platform::PaperStuck&) {
    why = "the topic waits for a key";
  }
  if (!paper.error_log.entries.empty()) {
    const platform::MemoryErrorLog::Entry& first = paper.error_log.entries.front();
    why += " (" + first.report + ": " + first.details + ")";
  }
  throw CollectError(why);
}

}  // namespace worksheet
