#include "platform/web/reported_results_journal.h"

#include <emscripten.h>

#include "platform/cp437.h"

namespace platform {

namespace {

// The page's side: Module.quillonTopicEnded, when the page has one. What it
// throws is the page's own fault and never stops the program.
// clang-format off
EM_JS(void, web_topic_ended,
      (const char* program, int topic_number, const char* topic, int answered, int correct, int percent, int seconds,
       int time_limit),
      {
        if (typeof Module.quillonTopicEnded !== "function") return;
        try {
          Module.quillonTopicEnded({
            program: UTF8ToString(program), topicNumber: topic_number, topic: UTF8ToString(topic),
            answered: answered, correct: correct, percent: percent, seconds: seconds, timeLimit: time_limit
          });
        } catch (e) {
          console.error("Quillon Drills: the topic was not reported: " + e);
        }
      });
// clang-format on

}  // namespace

void ReportedResultsJournal::record(const TopicResult& result) noexcept {
  kept_.record(result);
  try {
    const std::string topic = cp437_to_utf8(result.topic);
    web_topic_ended(program_.c_str(), result.topic_number, topic.c_str(), result.answered, result.correct,
                    result.percent, result.seconds, result.time_limit);
  } catch (...) {
    // Out of memory: the result is kept, only its report is lost.
  }
}

}  // namespace platform
