/*
 * Turns a completed request into one or more PDF files. The output names are worked out and opened
 * first, then each version's problems are collected, laid out and rendered in memory, and writing
 * starts only once every document exists. The versions share one font and one list of problem
 * kinds, and their seeds follow on from the request's seed. Failures come back as an Outcome with
 * a status and a message.
 */
#include "worksheet/make_sheet.h"

#include <sys/stat.h>

#include <algorithm>
#include <iterator>
#include <random>

#include "modules/drill_modules.h"
#include "platform/real/output_file.h"
#include "worksheet/locale_paper.h"
#include "worksheet/pdf_pages.h"
#include "worksheet/problem_collector.h"
#include "worksheet/problem_picker.h"

namespace worksheet {

namespace {

// Seeds a teacher can copy by hand: six digits at most.
constexpr unsigned drawn_seeds = 1000000;

}  // namespace

Request make_request_complete(Request request) {
  // The remainder keeps a drawn seed between 0 and 999999; a seed already given is left alone,
  // even 0.
  if (!request.seed) request.seed = static_cast<int>(std::random_device{}() % drawn_seeds);
  if (!request.paper) request.paper = locale_paper();
  return request;
}

int version_seed(int seed, int version) {
  // The sum is made in long long because an int could overflow: seed 2147483647 with version 1
  // wraps to 0, so the result is never negative for a seed of 0 or more.
  return static_cast<int>((static_cast<long long>(seed) + version) % 2147483648LL);
}

std::string version_letter(int version) { return std::string(1, static_cast<char>('A' + version)); }

std::vector<std::string> output_names(const Request& request) {
  if (request.output == "-") return {request.output};
  std::vector<std::string> names;
  // A "%s" takes precedence over the directory test and is filled in even for a single version,
  // which gets the letter A.
  const std::size_t placeholder = request.output.find("%s");
  struct stat st {};
  const bool directory = placeholder == std::string::npos && request.versions > 1 &&
                         ::stat(request.output.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
  if (placeholder == std::string::npos && !directory) return {request.output};
  for (int v = 0; v < request.versions; ++v) {
    const std::string letter = version_letter(v);
    if (directory) {
      std::string dir = request.output;
      if (dir.back() != '/') dir += '/';
      names.push_back(dir + request.program + "-" + std::to_string(request.topic) + "-" + letter + ".pdf");
    } else {
      std::string name = request.output;
      // Every "%s" is replaced; the loop ends because the letter put in holds no percent sign and
      // each pass shortens the name by one character.
      for (std::size_t at; (at = name.find("%s")) != std::string::npos;) name.replace(at, 2, letter);
      names.push_back(name);
    }
  }
  return names;
}

Outcome make_sheet(const Request& request) {
  // Every file is checked before anything is made.
  const std::vector<std::string> names = output_names(request);
  std::vector<platform::OutputFile> files;
  for (const std::string& name : names) {
    const platform::OutputOpening output = platform::OutputFile::open(name);
    if (!output.file) return {2, output.refusal};
    files.push_back(*output.file);
  }
  const suite::DrillModule* entry = suite::find_drill_module(request.program);
  if (!entry) return {2, request.program + " has no problems to print yet"};
  const std::unique_ptr<drillkit::Module> module = entry->make();
  const int versions = std::max(1, request.versions);

  // Each version's pages, with its own key; one document each, or one for all.
  std::vector<std::string> pdfs;
  try {
    const SheetFont font;
    std::vector<Page> all_pages;
    std::string all_title;
    // The first version's kinds of problem, which every other version follows.
    std::vector<std::string> kinds;
    for (int v = 0; v < versions; ++v) {
      Sheet sheet;
      sheet.subject = request.subject;
      // Topics count from 1; a number out of range makes at() throw, which the outer catch turns
      // into status 1.
      sheet.topic_name = module->menu.topic_names.at(static_cast<std::size_t>(request.topic - 1));
      sheet.seed = version_seed(request.seed.value_or(0), v);
      try {
        // The list of kinds is still empty for version 0 and is filled just after it, so the
        // versions must be made in order.
        sheet.problems = sheet_problems(*module, request.topic, request.problems, sheet.seed, kinds);
      } catch (const CollectError& error) {
        return {2, "topic " + std::to_string(request.topic) + " of " + request.program + " (" + sheet.topic_name +
                       ") cannot be printed: " + error.what()};
      }
      if (v == 0) {
        for (const SheetProblem& p : sheet.problems) kinds.push_back(problem_kind(p));
      }
      const SheetOptions options{request.title, request.paper.value_or(Paper::a4), request.key,
                                 versions > 1 ? version_letter(v) : std::string()};
      std::vector<Page> pages = lay_out(sheet, options, font.measures());
      // With several files, pdfs gains one document per version in the order of files, so the same
      // index pairs them at the end.
      if (files.size() > 1) {
        pdfs.push_back(pdf_document(pages, options.paper, font, heading_text(sheet, options)));
      } else {
        all_title = heading_text(sheet, options);
        all_pages.insert(all_pages.end(), std::make_move_iterator(pages.begin()), std::make_move_iterator(pages.end()));
      }
    }
    if (files.size() == 1) pdfs.push_back(pdf_document(all_pages, request.paper.value_or(Paper::a4), font, all_title));
  } catch (const std::exception& error) {
    return {1, error.what()};
  }
  for (std::size_t i = 0; i < files.size(); ++i) {
    if (const std::optional<std::string> failed = files[i].write(pdfs[i])) return {2, *failed};
  }
  return {};
}

}  // namespace worksheet
