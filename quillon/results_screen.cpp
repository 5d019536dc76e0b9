/*
 * Shows one student's results on the text screen and pages through them until Esc. run reads the
 * file once, summarises its records, divides the rows left over by the summary into pages, and
 * then alternates between drawing and waiting for a key. The rows of a page point into records_,
 * so the pages have to be made after reading and the records left alone while they are shown.
 * Drawing changes none of this state; a key only moves page_.
 */
#include "quillon/results_screen.h"

#include <algorithm>

#include "platform/cp437.h"
#include "platform/results_file.h"
#include "quillon/screen_style.h"

namespace quillon {

namespace {

using Row = ResultsScreen::Row;

// The columns (offsets to the left margin) reach from -2 to 40, so that
// every margin from 3 to 40 keeps them on the screen.
constexpr int heading_row = 8;
constexpr int first_row = 9;
constexpr int last_row = 22;
constexpr int time_col = -2;
constexpr int topic_col = 4;
// Topics reach from column 4 to 29, which leaves column 30 blank before the four places of the
// number ending at 34.
constexpr std::size_t topic_width = 26;
constexpr int summary_topic_col = -2;
// From -2 these names end at 14, a blank before the bar, whose seven cells fill 16 to 22.
constexpr std::size_t summary_topic_width = 17;
// The bar of a topic's latest percentages, oldest first, one cell each.
constexpr int trend_col = 16;
constexpr int visits_end_col = 27;
constexpr int answered_end_col = 34;
constexpr int percent_col = 36;
// The summary never takes more than this many rows from the results.
constexpr int most_summary_rows = 7;

// Converts before it cuts: in code page 437 a character is one byte and one cell, so the size is
// the width on the screen and no UTF-8 sequence is split.
std::string cut(const std::string& utf8, std::size_t width) {
  std::string text = platform::utf8_to_cp437(utf8);
  if (text.size() > width) text.resize(width);
  return text;
}

std::string right_aligned(long long n, int width) {
  std::string text = std::to_string(n);
  if (static_cast<int>(text.size()) < width) text.insert(0, static_cast<std::size_t>(width) - text.size(), ' ');
  return text;
}

// A number whose last digit stands at `end_col`.
void print_number(ScreenStyle& style, int row, int end_col, long long n, int width) {
  const std::string text = right_aligned(n, width);
  // With end_col 34 and width 4, 12 becomes "  12" and starts at 31. A number wider than its width
  // grows to the left, and its last digit stays in place.
  style.print(row, end_col + 1 - static_cast<int>(text.size()), text);
}

// A percentage as one cell of a bar: a lighter shade for a lower quarter,
// the full block for 75 % and more, so that a rising score fills the bar.
char trend_cell(int percent) {
  if (percent < 25) return static_cast<char>(176);  // light shade
  if (percent < 50) return static_cast<char>(177);  // medium shade
  if (percent < 75) return static_cast<char>(178);  // dark shade
  return static_cast<char>(219);                    // full block
}

void print_percent(ScreenStyle& style, int row, int percent) {
  style.print(row, percent_col, right_aligned(percent, 3) + " %");
}

// Newest first, each day under its heading; a page that begins inside a day
// repeats the day's heading.
std::vector<std::vector<Row>> make_pages(const std::vector<platform::ResultRecord>& oldest_first, int page_rows) {
  std::vector<std::vector<Row>> pages;
  std::vector<Row> page;
  std::string day;
  for (auto r = oldest_first.rbegin(); r != oldest_first.rend(); ++r) {
    const std::string date = local_time(r->when).date;
    const bool heading = page.empty() || date != day;
    // A result that needs a heading takes two rows. Both must fit, or the page is closed first, so
    // that no heading stands alone at the foot of a page.
    if (static_cast<int>(page.size()) + (heading ? 2 : 1) > page_rows) {
      pages.push_back(std::move(page));
      page.clear();
    }
    // Asked again rather than taken from `heading`: closing the page has just emptied it, and the
    // new page needs the day's heading even when the day is the same.
    if (page.empty() || date != day) page.push_back(Row{date, nullptr});
    // Points into the caller's vector, which must outlive the pages and not be changed meanwhile.
    page.push_back(Row{{}, &*r});
    day = date;
  }
  // With no results there is still one empty page, so that pages_[page_] is valid when the screen
  // is drawn.
  if (!page.empty() || pages.empty()) pages.push_back(std::move(page));
  return pages;
}

}  // namespace

// The screen and the settings are kept by reference and must outlive this object; the path is
// copied.
ResultsScreen::ResultsScreen(platform::Platform platform, platform::Screen& screen, const Settings& settings,
                             const std::optional<std::filesystem::path>& results_file, std::string_view user)
    : platform_(platform), screen_(screen), settings_(settings), file_(results_file), heading_("Results") {
  if (!user.empty()) {
    heading_ += " of " + platform::utf8_to_cp437(user);
    // Cut after the conversion, when bytes are cells: "Results of " takes 11 of the 36, which
    // leaves 25 for the name.
    if (heading_.size() > most_heading_size) heading_.resize(most_heading_size);
  }
}

void ResultsScreen::read() {
  records_.clear();
  notice_.reset();
  const platform::ResultsRead read = file_ ? platform::read_results_file(*file_) : platform::ResultsRead{};
  if (read.text && !read.text->other_version) {
    records_ = read.text->records;
    if (records_.empty()) notice_ = "No results yet";
  } else {
    // No file configured, or none there yet, is the normal state of a new student and no error.
    // Other failures, and a file of another version, are reported as unreadable.
    notice_ = file_ && read.error != ENOENT ? "Results could not be read" : "No results yet";
  }
  summaries_ = summarise(records_);
}

void ResultsScreen::run() {
  read();
  const int summary_rows = std::min(static_cast<int>(summaries_.size()), most_summary_rows);
  // The summary ends on the last row, under its heading and a blank row.
  const int page_rows = last_row - first_row + 1 - (summary_rows > 0 ? summary_rows + 2 : 0);
  // Rows 9 to 22 are 14. One topic's summary leaves 11 for the list, and the most, seven topics,
  // leaves 5, still enough for a heading and results.
  pages_ = make_pages(records_, page_rows);
  page_ = 0;
  for (;;) {
    draw();
    const std::optional<platform::Key> typed = platform_.terminal.wait_key(std::nullopt);
    if (!typed) continue;
    const platform::Key key = *typed;
    if (key == platform::Key::escape()) return;
    const bool older = key == platform::Key::extended(platform::scan::page_down) ||
                       key == platform::Key::extended(platform::scan::down);
    const bool newer =
        key == platform::Key::extended(platform::scan::page_up) || key == platform::Key::extended(platform::scan::up);
    // Older results are on later pages, as make_pages puts the newest first. At either end, and
    // for a key with no meaning here, the speaker refuses.
    if (older && page_ + 1 < pages_.size()) {
      ++page_;
    } else if (newer && page_ > 0) {
      --page_;
    } else {
      refuse(platform_.speaker);
    }
  }
}

void ResultsScreen::draw() {
  ScreenStyle style(screen_, settings_);
  style.begin(heading_);
  const Colors& c = settings_.colors;
  if (!records_.empty()) {
    style.print(heading_row, time_col, "Time", c.title);
    style.print(heading_row, topic_col, "Topic", c.title);
    style.print(heading_row, answered_end_col - 3, "Done", c.title);
    style.print(heading_row, percent_col, "Score", c.title);
  }
  int row = first_row;
  for (const Row& r : pages_[page_]) {
    if (!r.result) {
      style.print(row++, time_col, long_date(r.date), c.prompt);
      continue;
    }
    style.print(row, time_col, local_time(r.result->when).time);
    style.print(row, topic_col, cut(r.result->topic, topic_width));
    print_number(style, row, answered_end_col, r.result->answered, 4);
    print_percent(style, row, r.result->percent);
    ++row;
  }

  const int summary_rows = std::min(static_cast<int>(summaries_.size()), most_summary_rows);
  if (summary_rows > 0) {
    // The heading's row: with seven topics it is 15, the topics take 16 to 22, and the list above
    // ends at 13 at the latest, which leaves 14 blank.
    int at = last_row - summary_rows;
    style.print(at, summary_topic_col, "Topic", c.title);
    style.print(at, trend_col, "Trend", c.title);
    style.print(at, visits_end_col - 5, "Visits", c.title);
    style.print(at, answered_end_col - 3, "Done", c.title);
    style.print(at, percent_col, "Score", c.title);
    for (int i = 0; i < summary_rows; ++i) {
      // The summaries come with the topic practised last first, so the ones that do not fit are
      // those longest unpractised.
      const TopicSummary& s = summaries_[static_cast<std::size_t>(i)];
      ++at;
      style.print(at, summary_topic_col, cut(s.topic, summary_topic_width));
      std::string bar;
      for (int percent : s.last_percents) bar += trend_cell(percent);
      style.print(at, trend_col, bar);
      print_number(style, at, visits_end_col, s.visits, 3);
      print_number(style, at, answered_end_col, s.answered, 4);
      print_percent(style, at, s.percent);
    }
  }

  if (notice_) style.report(*notice_);
  if (page_ + 1 < pages_.size()) style.print(label_row, 0, "PgDn-Older");
  if (page_ > 0) style.print(label_row, 12, "PgUp-Newer");
  style.key_label("Esc-Menu");
  platform_.terminal.present(screen_);
}

}  // namespace quillon
