// The terminal's own control sequences, as its terminfo entry gives them:
// everything the screen renderer sends, looked up once.
#pragma once

#include <string>

namespace platform {

struct TerminalCodes {
  std::string cup;               // cursor address, parameters row and column from 0
  std::string hpa;               // to a column of the same row
  std::string vpa;               // to a row, the column kept
  std::string cuf;               // right by the parameter's number of columns
  std::string cub1;              // one column left
  std::string cud1;              // one row down
  std::string cr;                // to the row's first column
  std::string el;                // blank to the end of the row
  std::string setaf;             // foreground, in curses numbers; or setf, in the other order
  std::string setab;             // background, likewise
  bool colours_swapped = false;  // setaf and setab are the old setf and setb
  std::string bold;
  std::string rev;
  std::string sgr0;   // every attribute off
  std::string clear;  // blank screen, cursor home
  std::string civis;  // cursor hidden
  std::string cnorm;  // cursor normal
  std::string cvvis;  // cursor very visible
  std::string ss;     // cursor style (DECSCUSR), parameter the style
  std::string se;     // the terminal's own cursor style back
  std::string smam;   // automatic margins on and off
  std::string rmam;
  int colours = 0;    // 0: no colours
  bool bce = false;   // clearing fills with the current background
  bool am = false;    // writing the last column moves to the next row...
  bool xenl = false;  // ...only with the next character
};

// The file name of terminfo's library, libtinfo, which is loaded when it is
// first needed: a program that only hands over to another never loads it.
inline constexpr const char* terminfo_library_name = "libtinfo.so.6";

// Whether terminfo's library is there (it is loaded by this first call).
bool terminfo_library_loaded();

// Loads the terminfo entry of terminal type `term` for the terminal on `fd`,
// writing nothing; false when the type is not known. In a process that
// holds the class file, from the system's terminal database only.
bool load_terminfo(const char* term, int fd);
void unload_terminfo();
// A number of the terminfo entry now loaded; negative when it has none.
int terminfo_number(const char* name);

// A string of the terminfo entry now loaded, without the padding delays
// ("$<5>") that only slow hardware terminals needed; empty when the terminal
// lacks the capability.
std::string terminfo_string(const char* name);

// The codes of the terminfo entry now loaded.
TerminalCodes codes_from_terminfo();

// The bytes that give the terminal back as it was found: every attribute
// off, the terminal's own cursor style (its Se, else style 0) and the cursor
// shown; with `leave_screen` then the alternate screen left (a blank screen
// where the terminal has none). Without leaving, for a hand-over.
std::string give_back_bytes(const TerminalCodes& codes, bool leave_screen);

// A parameterised code with its parameters filled in; empty for none.
std::string with_parameters(const std::string& code, int first);
std::string with_parameters(const std::string& code, int first, int second);

}  // namespace platform
