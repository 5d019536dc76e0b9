#include "platform/web/xterm_codes.h"

#include <string>

namespace platform {

TerminalCodes xterm_codes() {
  TerminalCodes codes;
  codes.cup = "\x1b[%i%p1%d;%p2%dH";
  codes.hpa = "\x1b[%i%p1%dG";
  codes.vpa = "\x1b[%i%p1%dd";
  codes.cuf = "\x1b[%p1%dC";
  codes.cub1 = "\b";
  codes.cud1 = "\n";
  codes.cr = "\r";
  codes.el = "\x1b[K";
  // Colours 0..15 of the 256-colour codes are the palette's sixteen.
  codes.setaf = "\x1b[38;5;%p1%dm";
  codes.setab = "\x1b[48;5;%p1%dm";
  codes.bold = "\x1b[1m";
  codes.rev = "\x1b[7m";
  codes.sgr0 = "\x1b[m";
  codes.clear = "\x1b[H\x1b[2J";
  codes.civis = "\x1b[?25l";
  codes.cnorm = "\x1b[?12l\x1b[?25h";
  codes.cvvis = "\x1b[?12;25h";
  codes.ss = "\x1b[%p1%d q";
  codes.smam = "\x1b[?7h";
  codes.rmam = "\x1b[?7l";
  codes.colours = 16;
  codes.bce = true;
  codes.am = true;
  codes.xenl = true;
  return codes;
}

namespace {

// The part of terminfo's parameter language these codes use: %i (both
// parameters from 1), %p1 and %p2 pushed, %d printed, %% a percent sign.
std::string expand(const std::string& code, int first, int second) {
  std::string out;
  int pushed = 0;
  for (std::size_t i = 0; i < code.size(); ++i) {
    if (code[i] != '%' || i + 1 == code.size()) {
      out += code[i];
      continue;
    }
    const char op = code[++i];
    if (op == 'i') {
      ++first;
      ++second;
    } else if (op == 'p' && i + 1 < code.size()) {
      pushed = code[++i] == '2' ? second : first;
    } else if (op == 'd') {
      out += std::to_string(pushed);
    } else if (op == '%') {
      out += '%';
    }
  }
  return out;
}

}  // namespace

// The browser's terminal has no terminfo: the renderer's parameters are
// filled in here.
std::string with_parameters(const std::string& code, int first) { return expand(code, first, 0); }

std::string with_parameters(const std::string& code, int first, int second) { return expand(code, first, second); }

}  // namespace platform
