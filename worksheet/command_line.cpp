/*
 * Turns the program's arguments into a checked Request or one error text, and lays out its
 * messages and help for a terminal. A bad argument is thrown as an option error from wherever it
 * is found; parse_request is the border where that becomes text, so its caller gets either a
 * request or a message. message_text fits a message to the line width, while usage_text builds the
 * help apart from it.
 */
#include "worksheet/command_line.h"

#include "suite/drill_programs.h"
#include "suite/help_text.h"
#include "suite/option_scanner.h"
#include "suite/option_values.h"

namespace worksheet {

namespace {

using Failure = suite::OptionError;

// A value as the user gave it, and a number within limits, as every
// program of the suite reads them; quoted whole, since this program's
// messages are broken into lines and never cut.
constexpr auto& quoted = suite::whole_quoted_value;
int number_in(std::string_view option, std::string_view value, int low, int high) {
  return suite::number_in(option, value, low, high, quoted);
}

// Printable UTF-8 of at most max_title_length characters.
std::string title_in(std::string_view value) {
  // The title is decoded by hand, one character a round: i moves by bytes while characters counts
  // code points. An empty title passes, and every fault throws this same message.
  const Failure bad{"--title takes printable text of at most " + std::to_string(max_title_length) + " characters"};
  int characters = 0;
  for (std::size_t i = 0; i < value.size(); ++characters) {
    const auto lead = static_cast<unsigned char>(value[i]);
    // The lead byte's high bits give the length of the sequence; 0 stands for a byte that cannot
    // start one, such as a stray continuation byte.
    const int length = lead < 0x80             ? 1
                       : (lead & 0xE0) == 0xC0 ? 2
                       : (lead & 0xF0) == 0xE0 ? 3
                       : (lead & 0xF8) == 0xF0 ? 4
                                               : 0;
    // Checked before the following bytes are read, so a sequence cut off at the end of the value
    // is never read past it.
    if (length == 0 || i + static_cast<std::size_t>(length) > value.size()) throw bad;
    // The mask drops the length bits. For "é", bytes C3 A9, length 2 gives the mask 0x1F and c =
    // 3; then 3 << 6 | 0x29 makes 0xE9.
    char32_t c = length == 1 ? lead : lead & (0x7F >> length);
    for (int k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(value[i + static_cast<std::size_t>(k)]);
      if ((next & 0xC0) != 0x80) throw bad;
      c = (c << 6) | (next & 0x3F);
    }
    // The smallest code point each length may carry, indexed by length, so that overlong forms are
    // refused: C0 80 decodes to 0, which is below 0x80.
    const char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    const bool control = c < 0x20 || (c >= 0x7F && c < 0xA0);
    if (c < smallest[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF) || control) throw bad;
    i += static_cast<std::size_t>(length);
  }
  if (characters > max_title_length) throw bad;
  return std::string(value);
}

Request parse_or_throw(const std::vector<std::string_view>& args) {
  static const suite::OptionNames names{
      {"--help", "--version", "--key-only", "--no-key"},
      {"--module", "--topic", "--problems", "--seed", "--title", "--paper", "--versions", "-o"},
      {{"--output", "-o"}},
      quoted};
  Request request;
  bool help = false;
  bool version = false;
  std::optional<int> program;
  std::optional<std::string_view> topic;
  suite::OptionScanner options(args, names);
  while (const std::optional<suite::Option> option = options.next()) {
    const std::string_view name = option->name;
    if (!option->value) {
      if (name == "--help") help = true;
      if (name == "--version") version = true;
      if (name == "--key-only") request.key = KeyPages::only_key;
      if (name == "--no-key") request.key = KeyPages::no_key;
      continue;
    }
    const std::string_view value = *option->value;
    if (name == "--module") {
      program = suite::find_program(value);
      if (!program) {
        throw Failure{"unknown module " + quoted(value) + " (see --help)"};
      }
    } else if (name == "--topic") {
      topic = value;
    } else if (name == "--problems") {
      request.problems = number_in(name, value, 1, max_problems);
    } else if (name == "--versions") {
      request.versions = number_in(name, value, 1, max_versions);
    } else if (name == "--seed") {
      request.seed = number_in(name, value, 0, 2147483647);
    } else if (name == "--title") {
      request.title = title_in(value);
    } else if (name == "--paper") {
      if (value == "a4" || value == "A4") {
        request.paper = Paper::a4;
      } else if (value == "letter" || value == "Letter") {
        request.paper = Paper::letter;
      } else {
        throw Failure{"--paper takes a4 or letter, not " + quoted(value)};
      }
    } else {
      if (value.empty()) throw Failure{"-o needs a file name"};
      request.output = std::string(value);
    }
  }
  // Returns before the required options are asked for, so --help works alone; a bad value met in
  // the loop has already thrown. Help wins when both are given.
  if (help || version) {
    request.action = help ? Request::Action::help : Request::Action::version;
    return request;
  }
  // request.key holds only the later of the two flags, so the clash has to be seen from what was
  // given.
  if (options.given("--key-only") && options.given("--no-key"))
    throw Failure{"--key-only and --no-key exclude each other"};
  if (!program) throw Failure{"--module NAME is needed"};
  const suite::DrillProgram& p = suite::drill_programs[static_cast<std::size_t>(*program)];
  request.program = std::string(p.program);
  request.subject = std::string(p.subject);
  if (!topic) throw Failure{"--topic N is needed"};
  // The topic stays text until here because its upper limit is the chosen program's topic_count,
  // and --topic may stand before --module.
  request.topic = number_in("--topic for " + std::string(p.short_name), *topic, 1, p.topic_count);
  if (request.output.empty()) throw Failure{"-o FILE.pdf is needed"};
  return request;
}

}  // namespace

ParsedRequest parse_request(const std::vector<std::string_view>& args) {
  try {
    return {parse_or_throw(args), {}};
  } catch (const Failure& failure) {
    return {std::nullopt, failure.message};
  }
}

std::string message_text(std::string_view message) {
  std::string clean;
  // Done before the split into words, so a tab or line end becomes '?' and cannot break a line.
  // Bytes from 0x80 up pass unchanged, which keeps UTF-8 text whole.
  for (const char c : message) clean += (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) ? '?' : c;
  const std::string indent = "  ";
  std::string text = "quillon-worksheet:";
  int used = columns_of(text);
  std::string_view rest = clean;
  while (!rest.empty()) {
    const std::size_t blank = rest.find(' ');
    std::string_view word = rest.substr(0, blank);
    rest = blank == std::string_view::npos ? std::string_view() : rest.substr(blank + 1);
    if (word.empty()) continue;
    const int width = columns_of(word);
    // The 1 is the blank before the word. After the 18 columns of the program name a first word of
    // 60 still fits (18 + 1 + 60 = 79); one of 61 starts a new line.
    if (used + 1 + width <= max_line_columns) {
      text += ' ';
      text += word;
      used += 1 + width;
      continue;
    }
    // A new line for the word, and more while it is longer than one.
    while (true) {
      text += '\n' + indent;
      used = columns_of(indent);
      const int room = max_line_columns - used;
      if (columns_of(word) <= room) break;
      // A word of 100 columns puts 77 here and its last 23 on the next line, so used ends at 25.
      // The piece is taken off by its size in bytes, not columns, and must not be empty, or the
      // loop would not end.
      const std::string piece = cut_to_columns(word, room);
      text += piece;
      word.remove_prefix(piece.size());
    }
    text += word;
    used += columns_of(word);
  }
  return text + '\n';
}

std::string usage_text() {
  // The limits 200 and 26 and the default 20 are written out in this text, not taken from
  // max_problems, max_versions and default_problems, so a change to those constants has to be made
  // here too.
  return "Usage: quillon-worksheet --module NAME --topic N [--problems K] [--seed S]\n"
         "                         [--title TEXT] [--key-only | --no-key]\n"
         "                         [--paper a4|letter] [--versions N] -o FILE.pdf\n"
         "       quillon-worksheet --help | --version\n"
         "\n"
         "Prints a topic's problems as a PDF worksheet, with an answer key on a page of\n"
         "its own, from the same problems the drill program asks.\n"
         "\n" +
         suite::option_help("  --module NAME", 18,
                            "the drill program: " + suite::program_names(", ", ", ") + ", or the full program name") +
         "  --topic N       the topic's number, as on the program's topic menu\n"
         "  --problems K    how many problems, 1 to 200 (20)\n"
         "  --seed S        the seed of the random problems, 0 to 2147483647: the same\n"
         "                  seed makes the same sheet again (without it, a new sheet; the\n"
         "                  key shows its seed in small print)\n"
         "  --title TEXT    the heading (the subject and topic name)\n"
         "  --key-only      only the answer key\n"
         "  --no-key        no answer key\n"
         "  --paper SIZE    a4 or letter (the locale's paper size, else a4)\n"
         "  --versions N    N versions of the sheet, 1 to 26, labelled A, B, C..., each\n"
         "                  from its own seed (S, S + 1...) with its own key\n"
         "  -o FILE.pdf     the file to write (also --output): a regular file or a new\n"
         "                  one; with versions, FILE-%s.pdf or a directory writes one\n"
         "                  file for each version; - writes to the standard output\n"
         "                  (a pipe or a file, never a terminal)\n"
         "\n"
         "Examples:\n"
         "  quillon-worksheet --module fraction --topic 2 --problems 12 -o ratios.pdf\n"
         "  quillon-worksheet --module linear --topic 3 -o - | lp\n"
         "\n"
         "Exit status: 0 when the sheet is written; 2 for a bad option, a topic that\n"
         "cannot be printed or a file that cannot be written; 1 when the font or the PDF\n"
         "library fails, or this help cannot be written. A failure leaves nothing\n"
         "behind (of one file for each version, those written before it stay).\n";
}

}  // namespace worksheet
