#include "platform/real/terminal/terminal_codes.h"

#include <cstring>

#define NCURSES_WIDECHAR 1
#define NCURSES_NOMACROS 1
#include <curses.h>
#include <term.h>

namespace platform {

bool load_terminfo(const char* term, int fd) {
  int error = 0;
  return ::setupterm(term, fd, &error) == OK;
}

void unload_terminfo() {
  if (::cur_term != nullptr) ::del_curterm(::cur_term);
}

std::string terminfo_string(const char* name) {
  const char* value = ::tigetstr(name);
  if (value == nullptr || value == reinterpret_cast<const char*>(-1)) return {};
  std::string out;
  for (const char* p = value; *p != '\0'; ++p) {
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
  codes.smam = terminfo_string("smam");
  codes.rmam = terminfo_string("rmam");
  codes.bce = ::tigetflag("bce") > 0;
  codes.am = ::tigetflag("am") > 0;
  codes.xenl = ::tigetflag("xenl") > 0;
  const int colours = ::tigetnum("colors");
  const int pairs = ::tigetnum("pairs");
  codes.setaf = terminfo_string("setaf");
  codes.setab = terminfo_string("setab");
  if (codes.setaf.empty() || codes.setab.empty()) {
    codes.setaf = terminfo_string("setf");
    codes.setab = terminfo_string("setb");
    codes.colours_swapped = true;
  }
  if (colours > 0 && pairs > 0 && !codes.setaf.empty() && !codes.setab.empty()) {
    codes.colours = colours;
  } else {
    codes.setaf.clear();
    codes.setab.clear();
    codes.colours_swapped = false;
  }
  return codes;
}

std::string with_parameters(const std::string& code, int first) {
  if (code.empty()) return {};
  const char* bytes = ::tiparm(code.c_str(), first);
  return bytes != nullptr ? std::string(bytes) : std::string();
}

std::string with_parameters(const std::string& code, int first, int second) {
  if (code.empty()) return {};
  const char* bytes = ::tiparm(code.c_str(), first, second);
  return bytes != nullptr ? std::string(bytes) : std::string();
}

}  // namespace platform
