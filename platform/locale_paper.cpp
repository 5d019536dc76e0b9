#include "platform/locale_paper.h"

#include <langinfo.h>

#include <clocale>
#include <cstdint>

namespace platform {

namespace {
// glibc gives the paper's measures in millimetres as the value of the pointer.
unsigned millimetres(nl_item item) {
  return static_cast<unsigned>(reinterpret_cast<std::uintptr_t>(nl_langinfo(item)));
}
}  // namespace

bool locale_paper_is_letter() {
  // Only the paper category is taken from the environment; numbers stay in the C locale.
  if (!std::setlocale(LC_PAPER, "")) return false;
  const bool letter = millimetres(_NL_PAPER_WIDTH) == 216 && millimetres(_NL_PAPER_HEIGHT) == 279;
  std::setlocale(LC_PAPER, "C");
  return letter;
}

}  // namespace platform
