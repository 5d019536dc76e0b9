/*
 * Loads the terminfo library on first need and turns the terminal's entry into plain strings,
 * flags and numbers. Every query goes through one table of function pointers, so without the
 * library each lookup gives its "absent" answer instead of failing. An entry must be loaded before
 * the codes are read; the result then holds its own copies, though filling in parameters still
 * calls the library.
 */
#include "platform/real/terminal/terminal_codes.h"

#include <dlfcn.h>

#include <cstring>
#include <optional>

#define NCURSES_WIDECHAR 1
// Must come before curses.h: its macro clear() would otherwise rewrite the calls to std::string's
// clear() below.
#define NCURSES_NOMACROS 1
#include <curses.h>
#include <term.h>

#include "platform/real/class_file.h"
#include "platform/real/terminal/system_terminfo.h"

namespace platform {

namespace {

// The calls taken from terminfo's library. It is loaded with dlopen when a
// terminal is first opened (or a code first filled in) rather than by the
// dynamic loader at every start: the main menu program started with
// --module hands over before it opens the terminal, and loading the library
// took about 0.2 ms of that start.
struct TerminfoCalls {
  decltype(&::setupterm) setupterm;
  decltype(&::del_curterm) del_curterm;
  decltype(&::tigetstr) tigetstr;
  decltype(&::tigetflag) tigetflag;
  decltype(&::tigetnum) tigetnum;
  decltype(&::tiparm) tiparm;
  // A variable of the library, not a function: dlsym gives its address, so each read through it
  // sees the entry current at that moment.
  TERMINAL** cur_term;
};

template <typename F>
bool take(void* library, const char* name, F& call) {
  call = reinterpret_cast<F>(::dlsym(library, name));
  return call != nullptr;
}

std::optional<TerminfoCalls> load_calls() {
  // Loaded once and kept for the program's life.
  void* library = ::dlopen(terminfo_library_name, RTLD_NOW | RTLD_LOCAL);
  if (library == nullptr) return std::nullopt;
  // All or nothing: one missing symbol closes the library again, so callers never test single
  // pointers.
  TerminfoCalls c{};
  if (take(library, "setupterm", c.setupterm) && take(library, "del_curterm", c.del_curterm) &&
      take(library, "tigetstr", c.tigetstr) && take(library, "tigetflag", c.tigetflag) &&
      take(library, "tigetnum", c.tigetnum) && take(library, "tiparm", c.tiparm) &&
      take(library, "cur_term", c.cur_term)) {
    return c;
  }
  ::dlclose(library);
  return std::nullopt;
}

const TerminfoCalls* calls() {
  // A failed load is remembered too, and is not tried again.
  static const std::optional<TerminfoCalls> loaded = load_calls();
  return loaded ? &*loaded : nullptr;
}

}  // namespace

bool terminfo_library_loaded() { return calls() != nullptr; }

bool load_terminfo(const char* term, int fd) {
  // With somewhere to put the error, setupterm returns on an unknown terminal; given null it would
  // print a message and exit the program.
  int error = 0;
  if (calls() == nullptr) return false;
  const SystemTerminfoOnly system_only(holds_class_file());
  return calls()->setupterm(term, fd, &error) == OK;
}

void unload_terminfo() {
  if (calls() != nullptr && *calls()->cur_term != nullptr) calls()->del_curterm(*calls()->cur_term);
}

int terminfo_number(const char* name) { return calls() != nullptr ? calls()->tigetnum(name) : -1; }

std::string terminfo_string(const char* name) {
  if (calls() == nullptr) return {};
  const char* value = calls()->tigetstr(name);
  // tigetstr answers null for an absent capability and -1 for a name that is no string capability.
  if (value == nullptr || value == reinterpret_cast<const char*>(-1)) return {};
  std::string out;
  for (const char* p = value; *p != '\0'; ++p) {
    // From "A$<5>B" comes "AB": p jumps to the '>' and the loop steps past it. A "$<" never closed
    // is copied as it stands.
    if (p[0] == '$' && p[1] == '<') {
      const char* close = std::strchr(p, '>');
      if (close != nullptr) {
        p = close;
        continue;
      }
    }
    out += *p;
  }
  return out;
}

TerminalCodes codes_from_terminfo() {
  TerminalCodes codes;
  codes.cup = terminfo_string("cup");
  codes.hpa = terminfo_string("hpa");
  codes.vpa = terminfo_string("vpa");
  codes.cuf = terminfo_string("cuf");
  codes.cub1 = terminfo_string("cub1");
  codes.cud1 = terminfo_string("cud1");
  codes.cr = terminfo_string("cr");
  codes.el = terminfo_string("el");
  codes.bold = terminfo_string("bold");
  codes.rev = terminfo_string("rev");
  codes.sgr0 = terminfo_string("sgr0");
  codes.clear = terminfo_string("clear");
  codes.civis = terminfo_string("civis");
  codes.cnorm = terminfo_string("cnorm");
  codes.cvvis = terminfo_string("cvvis");
  codes.ss = terminfo_string("Ss");
  codes.se = terminfo_string("Se");
  codes.smam = terminfo_string("smam");
  codes.rmam = terminfo_string("rmam");
  const auto flag = [](const char* name) { return calls() != nullptr && calls()->tigetflag(name) > 0; };
  codes.bce = flag("bce");
  codes.am = flag("am");
  codes.xenl = flag("xenl");
  const int colours = terminfo_number("colors");
  const int pairs = terminfo_number("pairs");
  codes.setaf = terminfo_string("setaf");
  codes.setab = terminfo_string("setab");
  // Both are replaced even if just one is missing, since the two must number colours the same way.
  if (codes.setaf.empty() || codes.setab.empty()) {
    codes.setaf = terminfo_string("setf");
    codes.setab = terminfo_string("setb");
    codes.colours_swapped = true;
  }
  // Colour is kept whole or dropped whole: a positive count guarantees both codes.
  if (colours > 0 && pairs > 0 && !codes.setaf.empty() && !codes.setab.empty()) {
    codes.colours = colours;
  } else {
    codes.setaf.clear();
    codes.setab.clear();
    codes.colours_swapped = false;
  }
  return codes;
}

// Looks up rmcup at the time of the call, so with `leave_screen` the entry must still be loaded.
std::string give_back_bytes(const TerminalCodes& codes, bool leave_screen) {
  std::string bytes = codes.sgr0 + (codes.se.empty() ? with_parameters(codes.ss, 0) : codes.se) + codes.cnorm;
  if (leave_screen) {
    const std::string leave = terminfo_string("rmcup");
    bytes += leave.empty() ? codes.clear : leave;
  }
  return bytes;
}

std::string with_parameters(const std::string& code, int first) {
  if (code.empty() || calls() == nullptr) return {};
  const char* bytes = calls()->tiparm(code.c_str(), first);
  return bytes != nullptr ? std::string(bytes) : std::string();
}

// tiparm's result lies in the library's own buffer, which a later call may overwrite, hence the
// copy. A cup of "\E[%i%p1%d;%p2%dH" with 4 and 9 gives "\E[5;10H", as %i counts from 1.
std::string with_parameters(const std::string& code, int first, int second) {
  if (code.empty() || calls() == nullptr) return {};
  const char* bytes = calls()->tiparm(code.c_str(), first, second);
  return bytes != nullptr ? std::string(bytes) : std::string();
}

}  // namespace platform
