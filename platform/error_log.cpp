/*
 * Turns a caught exception into log text picked by its dynamic type, and still logs the bare
 * message when building that text throws.
 */
#include "platform/error_log.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "platform/error.h"

namespace platform {

namespace {

struct FreeDeleter {
  void operator()(char* p) const { std::free(p); }
};

std::string type_name(const std::exception& error) {
  const char* mangled = typeid(error).name();
  int status = 0;
  // The demangler allocates its result with malloc, hence the free-based deleter; on failure the
  // mangled name is used.
  const std::unique_ptr<char, FreeDeleter> readable(abi::__cxa_demangle(mangled, nullptr, nullptr, &status));
  return status == 0 && readable ? std::string(readable.get()) : std::string(mangled);
}

}  // namespace

std::string error_details(const std::exception& error) {
  if (const auto* suite = dynamic_cast<const SuiteError*>(&error)) return suite->details();
  return type_name(error) + ": " + error.what();
}

void record_error(ErrorLog& log, std::string_view report, const std::exception& error) noexcept {
  try {
    // The description is built before the log is called, so a throw here leaves no entry behind.
    log.record(report, error_details(error));
  } catch (...) {
    // No memory even for the description: the bare text still says something.
    log.record(report, error.what());
  }
}

}  // namespace platform
