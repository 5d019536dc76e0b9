#include "worksheet/make_sheet.h"

#include <random>

#include "modules/drill_modules.h"
#include "worksheet/locale_paper.h"
#include "worksheet/output_file.h"
#include "worksheet/pdf_pages.h"
#include "worksheet/problem_collector.h"

namespace worksheet {

namespace {

// Seeds a teacher can copy by hand: six digits at most.
constexpr unsigned drawn_seeds = 1000000;

}  // namespace

Request make_request_complete(Request request) {
  if (!request.seed) request.seed = static_cast<int>(std::random_device{}() % drawn_seeds);
  if (!request.paper) request.paper = locale_paper();
  return request;
}

Outcome make_sheet(const Request& request) {
  const OutputCheck output = output_file(request.output);
  if (!output.file) return {2, output.refusal};
  const suite::DrillModule* entry = suite::find_drill_module(request.program);
  if (!entry) return {2, request.program + " has no problems to print yet"};
  const std::unique_ptr<drillkit::Module> module = entry->make();
  Sheet sheet;
  sheet.subject = request.subject;
  sheet.topic_name = module->menu.topic_names.at(static_cast<std::size_t>(request.topic - 1));
  sheet.seed = request.seed.value_or(0);
  try {
    sheet.problems = collect_problems(*module, request.topic, request.problems, sheet.seed);
  } catch (const CollectError& error) {
    return {2, "topic " + std::to_string(request.topic) + " of " + request.program + " (" + sheet.topic_name +
                   ") cannot be printed: " + error.what()};
  }

  const SheetOptions options{request.title, request.paper.value_or(Paper::a4), request.key, {}};
  std::string pdf;
  try {
    const SheetFont font;
    pdf = pdf_document(lay_out(sheet, options, font.measures()), options.paper, font, heading_text(sheet, options));
  } catch (const std::exception& error) {
    return {1, error.what()};
  }
  if (const std::optional<std::string> failed = write_output(*output.file, pdf)) return {2, *failed};
  return {};
}

}  // namespace worksheet
