// A worksheet from a request: the problems collected, laid out, drawn and
// written. Failures come back as one line and the program's exit status.
#pragma once

#include <string>
#include <vector>

#include "worksheet/command_line.h"

namespace worksheet {

struct Outcome {
  int status = 0;     // 0 written; 2 bad request or output; 1 font or PDF library
  std::string error;  // one line, when status is not 0
};

// Writes the sheet to request.output through a new file beside it, renamed
// over it at the end, so that a failure leaves nothing behind (of several
// files, those already written when a later one fails stay). The request's
// seed, paper and title must be settled (make_request_complete).
Outcome make_sheet(const Request& request);

// The seed of a version (0 = A): the sheet's seed, and the next ones.
int version_seed(int seed, int version);

// The files a request writes: -o itself ("-" the standard output, all
// versions in one document); with more than one version and a
// "%s" in it, or naming a directory, one file for each version ("%s" the
// version's letter; in a directory PROGRAM-TOPIC-LETTER.pdf).
std::vector<std::string> output_names(const Request& request);

// A seed from the system's random source where none is given, and the
// locale's paper where none is named.
Request make_request_complete(Request request);

}  // namespace worksheet
