/*
 * Gathers results from the chosen sources into one list, then narrows it to the users and the
 * period asked for. collect_results reads the class directory first, then the CSV files, and the
 * student's own file only when neither was asked for. Each source passes through one Gathered,
 * which drops what an earlier source already gave. The list is sorted by time before users and
 * dates are applied. Problems are printed on `err` at once; a source that fails sets the status
 * and ends the work before the filters, while skipped lines and files are also noted in left_out.
 */
#include "quillon/results_sources.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <set>
#include <sstream>
#include <system_error>

#include "platform/class_results.h"
#include "platform/file_io.h"
#include "platform/results_file.h"
#include "quillon/results_csv.h"
#include "quillon/results_summary.h"
#include "quillon/text_columns.h"

namespace quillon {

namespace fs = std::filesystem;

namespace {

using platform::ResultRecord;

std::string lines_text(int n) { return std::to_string(n) + (n == 1 ? " damaged line" : " damaged lines"); }

// The records of one results file, or nothing (with the reason on `err`).
std::optional<std::vector<ResultRecord>> read_file(const fs::path& file, CollectedResults& got, std::ostream& err) {
  const platform::ResultsRead read = platform::read_results_file(file);
  if (!read.text) {
    // File names and the texts from the platform go through shown_text before they are printed, so
    // that control characters in them do not reach the terminal.
    err << "quillon: " << shown_text(file.string()) << ": " << std::strerror(read.error) << '\n';
    return std::nullopt;
  }
  if (read.text->other_version) {
    err << "quillon: " << shown_text(file.string()) << ": written by a newer release of Quillon Drills\n";
    return std::nullopt;
  }
  if (read.text->damaged > 0) {
    got.left_out.push_back(lines_text(read.text->damaged) + " skipped in " + shown_text(file.string()));
  }
  return read.text->records;
}

// The student's own file; one that is not there yet (no topic finished)
// holds no results.
std::optional<std::vector<ResultRecord>> read_own_file(const fs::path& file, CollectedResults& got, std::ostream& err) {
  std::error_code error;
  // Asks about the name itself without following a link: a link whose target is gone is not "not
  // there yet" but goes on to read_file. The empty list, unlike nothing, counts as a successful
  // read.
  if (fs::symlink_status(file, error).type() == fs::file_type::not_found) return std::vector<ResultRecord>{};
  return read_file(file, got, err);
}

std::string left_out_reason(platform::LeftOutFile::Reason reason) {
  using Reason = platform::LeftOutFile::Reason;
  // There is no default, so that a compiler can warn when a new reason is not handled here; such a
  // value would fall through to the general text below.
  switch (reason) {
    case Reason::not_named_after_a_user:
      return "not named after a user";
    case Reason::not_opened:
      return "not opened (a link, or not readable)";
    case Reason::not_as_set_up:
      return "not as the set-up makes it";
    case Reason::over_budget:
      return "beyond the reading budget";
    case Reason::newer_release:
      return "written by a newer release";
    case Reason::read_failed:
      return "a read failed";
  }
  return "left out";
}

// The class, within the reading budget; what was left out on one line of `err`.
std::optional<std::vector<ResultRecord>> read_class(const fs::path& dir, CollectedResults& got, std::ostream& err) {
  platform::ClassResults read = platform::read_class_results(dir);
  if (!read.read) {
    std::istringstream lines(read.error);
    // The error may hold several lines. They are split first because shown_text would turn the
    // line ends into '?'.
    for (std::string line; std::getline(lines, line);) err << shown_text(line) << '\n';
    return std::nullopt;
  }
  if (read.left_out > 0) err << shown_text(platform::left_out_line(read)) << '\n';
  for (const platform::DamagedFile& file : read.damaged) {
    const std::string line = shown_text(platform::damaged_line(file));
    err << line << '\n';
    // left_out holds its lines without the program's name, so the nine characters of "quillon: "
    // come off here but stay on `err`.
    got.left_out.push_back(line.starts_with("quillon: ") ? line.substr(9) : line);
  }
  // The report names each file left out with its reason.
  for (const platform::LeftOutFile& file : read.left_out_files) {
    got.left_out.push_back("the file " + shown_text(file.name) + " of user " + shown_text(file.owner) + ": " +
                           left_out_reason(file.reason));
  }
  // A member of a local variable is not moved by a plain return; without std::move the whole list
  // would be copied.
  return std::move(read.records);
}

// The results of one source added to those of the sources before it: a
// result one of them holds already (a CSV downloaded twice, a student's
// class file beside its download) counts once; within one file every line
// is a result of its own.
class Gathered {
 public:
  explicit Gathered(std::vector<ResultRecord>& records) : records_(records) {}
  void add(std::vector<ResultRecord> source) {
    // Kept apart from seen_ until the source is finished, so that a line is compared only with
    // earlier sources. If the first file holds a line twice, both stay; if the second file holds
    // it too, none is added.
    std::set<std::string> lines;
    for (ResultRecord& r : source) {
      // The whole result line is the identity of a result, so two that differ in any field it
      // holds both count. It is built before r is moved from.
      std::string line = platform::result_line(r);
      if (seen_.count(line) > 0) continue;
      lines.insert(std::move(line));
      records_.push_back(std::move(r));
    }
    seen_.merge(lines);
  }

 private:
  std::vector<ResultRecord>& records_;
  std::set<std::string> seen_;
};

// A downloaded CSV file; status 1 when it cannot be read, 2 when it is no
// results CSV.
int read_csv(const std::string& name, Gathered& records, CollectedResults& got, std::ostream& err) {
  std::string text;
  if (platform::read_regular_file(name, platform::max_results_file_size, text) != platform::ReadStatus::read) {
    // Saved at once, since writing to `err` may itself change errno.
    const int error = errno;
    err << "quillon: " << shown_text(name) << ": "
        << (error == EINVAL  ? "not a regular file"
            : error == EFBIG ? "too large"
                             : std::strerror(error))
        << '\n';
    return 1;
  }
  ResultsCsv csv = parse_results_csv(text);
  if (!csv.ours) {
    err << "quillon: " << shown_text(name) << ": not a results file of Quillon Drills (its first line is not \""
        << results_csv_header << "\")\n";
    return 2;
  }
  if (csv.damaged > 0) {
    const std::string line = lines_text(csv.damaged) + " skipped in " + shown_text(name);
    err << "quillon: " << line << '\n';
    got.left_out.push_back(line);
  }
  records.add(std::move(csv.records));
  return 0;
}

}  // namespace

std::string period_text(const ResultsSelection& s) {
  if (s.since && s.until) return "from " + *s.since + " to " + *s.until;
  if (s.since) return "since " + *s.since;
  if (s.until) return "until " + *s.until;
  return {};
}

CollectedResults collect_results(const ResultsSelection& selection, const ResultsPlaces& places, std::ostream& err) {
  CollectedResults got;
  std::vector<ResultRecord>& records = got.records;
  // Writes straight into got.records through the reference; the sorting and filtering below work
  // on that same list, once the last source is added.
  Gathered gathered(records);
  if (selection.all) {
    const std::optional<fs::path> dir = platform::class_results_directory(places.config_file);
    std::error_code error;
    // Tells a machine without a class, where the set-up command helps, from a configuration file
    // that exists but yields no directory.
    if (!dir && fs::symlink_status(places.config_file, error).type() == fs::file_type::not_found) {
      err << "quillon: --all: no class is set up on this machine.\n"
             "quillon: To set one up, as root: quillon --set-up-class DIR --teachers GROUP\n";
      got.status = 1;
      return got;
    }
    if (!dir) {
      err << "quillon: --all: no results_directory in " << shown_text(places.config_file.string()) << '\n';
      got.status = 1;
      return got;
    }
    std::optional<std::vector<ResultRecord>> read = read_class(*dir, got, err);
    if (!read) {
      got.status = 1;
      return got;
    }
    gathered.add(std::move(*read));
  }
  for (const std::string& name : selection.from) {
    // Goes on after a bad file, so that one run names every file at fault. The highest status
    // stays: an unreadable file (1) and one that is no results CSV (2) give 2.
    if (const int status = read_csv(name, gathered, got, err); status != 0) {
      got.status = std::max(got.status, status);
    }
  }
  if (got.status != 0) return got;
  if (!selection.all && selection.from.empty()) {
    if (!places.own_file) {
      err << "quillon: no results file: neither XDG_DATA_HOME nor HOME is an absolute path\n";
      got.status = 1;
      return got;
    }
    std::optional<std::vector<ResultRecord>> read = read_own_file(*places.own_file, got, err);
    if (!read) {
      got.status = 1;
      return got;
    }
    gathered.add(std::move(*read));
  }
  // One list in the order they were played, whoever played them.
  std::stable_sort(records.begin(), records.end(),
                   [](const ResultRecord& a, const ResultRecord& b) { return a.when < b.when; });
  // Set before the filters, so that a caller can tell "no results at all" from "none for these
  // users or this period".
  got.none_read = records.empty();

  if (!selection.users.empty()) {
    // Looked up before the period is applied: a user who has results, but none in the period, is
    // no error. Every name without results is reported before the return.
    for (const std::string& user : selection.users) {
      if (std::none_of(records.begin(), records.end(), [&](const ResultRecord& r) { return r.user == user; })) {
        err << "quillon: no results of the user " << shown_text(user) << '\n';
        got.status = 2;
      }
    }
    if (got.status != 0) return got;
    std::erase_if(records, [&](const ResultRecord& r) {
      return std::find(selection.users.begin(), selection.users.end(), r.user) == selection.users.end();
    });
  }
  const std::optional<std::time_t> start = selection.since ? local_date_start(*selection.since) : std::nullopt;
  const std::optional<std::time_t> end = selection.until ? local_date_end(*selection.until) : std::nullopt;
  std::erase_if(records, [&](const ResultRecord& r) {
    const std::optional<std::time_t> t = result_time(r.when);
    // The period runs from the first midnight up to, but not including, the one that ends the last
    // day. An empty t compares less than any start, so a result without a readable time is dropped
    // by either bound and kept only when neither is given. A bound that is no date keeps nothing.
    return (selection.since && (!start || t < start)) || (selection.until && (!end || !t || *t >= *end));
  });
  return got;
}

}  // namespace quillon
