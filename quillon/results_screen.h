// The results screen, key 8 of the main menu: the student's latest results,
// newest first under the day they were played on, as many as fit, paged
// with PgUp/PgDn or the arrows; beneath them, for each program and topic
// practised (the latest first), a bar of its latest percentages (up to
// seven, oldest first, each a shade of code page 437 from light for under
// 25 % to the full block for 75 % and more), the visits, the problems
// answered and the overall percentage. Esc goes back to the menu.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/platform.h"
#include "platform/results_text.h"
#include "platform/screen.h"
#include "quillon/results_summary.h"
#include "quillon/settings.h"

namespace quillon {

class ResultsScreen {
 public:
  // `user`: the name the results are kept under, shown in the heading as
  // "Results of NAME" (cut to fit); empty: "Results".
  ResultsScreen(platform::Platform platform, platform::Screen& screen, const Settings& settings,
                const std::optional<std::filesystem::path>& results_file, std::string_view user = {});

  // The heading's longest text: centred on the layout, it stays on the
  // screen at every left margin.
  static constexpr std::size_t most_heading_size = 36;

  // Returns when the student presses Esc.
  void run();

  // One row of the results list: a day's heading, or a result of that day.
  struct Row {
    std::string date;                                // set for a day's heading
    const platform::ResultRecord* result = nullptr;  // else this result
  };

 private:
  void read();
  void draw();

  platform::Platform platform_;
  platform::Screen& screen_;
  const Settings& settings_;
  std::optional<std::filesystem::path> file_;
  std::string heading_;
  std::vector<platform::ResultRecord> records_;  // oldest first
  std::vector<TopicSummary> summaries_;
  std::vector<std::vector<Row>> pages_;
  std::size_t page_ = 0;
  std::optional<std::string> notice_;
};

}  // namespace quillon
