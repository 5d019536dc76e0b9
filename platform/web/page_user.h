// The user the browser's results are kept under: the learner's name from
// the learning platform the page runs in, else the name the student gave
// the page; with neither, the machine's user as on a real machine (in the
// browser's runtime, "0").
#pragma once

#include <string>

namespace platform {

std::string page_user_name();

// The name the page has (the learner's or the student's own); empty when it
// has none.
std::string page_given_name();

}  // namespace platform
