/*
 * Copies each question or field into its list, then returns end_topic or no answer, so nothing
 * waits for keys.
 */
#include "tests/support/recording_context.h"

namespace testing_support {

drillkit::Outcome RecordingContext::enter_answer(const drillkit::Question& question) {
  questions.push_back(question);
  return drillkit::Outcome::end_topic;
}

std::optional<drillkit::Answer> RecordingContext::read_answer(const drillkit::FieldSpec& field) {
  fields.push_back(field);
  return std::nullopt;
}

std::string RecordingContext::at(int r, int col, int n) const {
  // Columns count from 1, the string from 0.
  return row(r).substr(static_cast<std::size_t>(L + col - 1), static_cast<std::size_t>(n));
}

}  // namespace testing_support
