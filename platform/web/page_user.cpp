#include "platform/web/page_user.h"

#include <emscripten.h>

#include <array>

#include "platform/results_file.h"

namespace platform {

namespace {

// The page's side (web/scorm.js, web/student_name.js): Module.quillonUser,
// an empty text when the page has no name; a name longer than `room` is cut
// at a whole character.
// clang-format off
EM_JS(int, web_user_name, (char* into, int room), {
  var name = typeof Module.quillonUser === "string" ? Module.quillonUser : "";
  return stringToUTF8(name, into, room);
});
// clang-format on

}  // namespace

std::string page_given_name() {
  std::array<char, 256> name{};
  const int size = web_user_name(name.data(), static_cast<int>(name.size()));
  if (size <= 0) return {};
  return std::string(name.data(), static_cast<std::size_t>(size));
}

std::string page_user_name() {
  std::string name = page_given_name();
  return name.empty() ? current_user_name() : name;
}

}  // namespace platform
