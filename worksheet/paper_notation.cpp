#include "worksheet/paper_notation.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "platform/cp437.h"

namespace worksheet {

namespace {

// A raised character, while a line is rewritten: the character moved into
// the private use area, so that it stays one character among the others.
constexpr char32_t raised_base = 0xF0000;
char32_t raised(char32_t c) { return raised_base + c; }
bool is_raised(char32_t c) { return c >= raised_base; }

bool is_digit(char32_t c) { return c >= U'0' && c <= U'9'; }
bool is_letter(char32_t c) { return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || c == U'π'; }

// The screen's superscript characters and the digits they stand for.
std::optional<char32_t> superscript_digit(char32_t c) {
  switch (c) {
    case U'⁰':
      return U'0';
    case U'¹':
      return U'1';
    case U'²':
      return U'2';
    case U'³':
      return U'3';
    case U'⁴':
      return U'4';
    case U'⁵':
      return U'5';
    case U'⁶':
      return U'6';
    case U'⁷':
      return U'7';
    case U'⁸':
      return U'8';
    case U'⁹':
      return U'9';
    default:
      return std::nullopt;
  }
}

// "ⁿ (n = 10)" at `at` (the ⁿ): the exponent's digits and where the
// parenthesis ends; nothing when the ⁿ stands alone ("xⁿ when n = 3").
std::optional<std::pair<std::u32string, std::size_t>> stated_exponent(const std::u32string& s, std::size_t at) {
  std::size_t i = at + 1;
  auto blanks = [&] {
    while (i < s.size() && s[i] == U' ') ++i;
  };
  auto take = [&](char32_t c) {
    if (i < s.size() && s[i] == c) {
      ++i;
      return true;
    }
    return false;
  };
  blanks();
  if (!take(U'(') || !take(U'n')) return std::nullopt;
  blanks();
  if (!take(U'=')) return std::nullopt;
  blanks();
  std::u32string digits;
  if (i < s.size() && s[i] == U'-') digits += s[i++];
  while (i < s.size() && is_digit(s[i])) digits += s[i++];
  blanks();
  if (digits.empty() || digits == U"-" || !take(U')')) return std::nullopt;
  return std::pair{digits, i};
}

// The exponent a line states for all of its ⁿ at its end, "... (where n =
// 6)" or "... (n= 5)": the digits and where the statement begins (with the
// blanks before it).
std::optional<std::pair<std::u32string, std::size_t>> line_exponent(const std::u32string& s) {
  if (s.find(U'ⁿ') == std::u32string::npos || s.empty() || s.back() != U')') return std::nullopt;
  const std::size_t open = s.rfind(U'(');
  if (open == std::u32string::npos) return std::nullopt;
  std::u32string inside = s.substr(open + 1, s.size() - open - 2);
  if (inside.rfind(U"where ", 0) == 0) inside = inside.substr(6);
  std::u32string digits;
  std::size_t i = 0;
  while (i < inside.size() && inside[i] == U' ') ++i;
  if (i >= inside.size() || inside[i++] != U'n') return std::nullopt;
  while (i < inside.size() && inside[i] == U' ') ++i;
  if (i >= inside.size() || inside[i++] != U'=') return std::nullopt;
  while (i < inside.size() && inside[i] == U' ') ++i;
  if (i < inside.size() && inside[i] == U'-') digits += inside[i++];
  while (i < inside.size() && is_digit(inside[i])) digits += inside[i++];
  if (i != inside.size() || digits.empty() || digits == U"-") return std::nullopt;
  std::size_t start = open;
  while (start > 0 && s[start - 1] == U' ') --start;
  return std::pair{digits, start};
}

// Exponents raised: "xⁿ (n = 10)" as x with 10 raised, x to the power 1 as
// x alone, the screen's ² and the other superscripts as raised digits.
std::u32string raise_exponents(const std::u32string& line) {
  std::u32string s = line;
  std::optional<std::u32string> for_all;
  if (const auto stated = line_exponent(s); stated && stated_exponent(s, s.find(U'ⁿ')) == std::nullopt) {
    for_all = stated->first;
    s = s.substr(0, stated->second);
  }
  std::u32string out;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] == U'ⁿ') {
      if (const auto stated = stated_exponent(s, i)) {
        if (stated->first != U"1") {
          for (const char32_t c : stated->first) out += raised(c);
        }
        i = stated->second - 1;
        continue;
      }
      if (for_all) {
        if (*for_all != U"1") {
          for (const char32_t c : *for_all) out += raised(c);
        }
      } else {
        out += raised(U'n');
      }
    } else if (const auto digit = superscript_digit(s[i])) {
      out += raised(*digit);
    } else {
      out += s[i];
    }
  }
  return out;
}

// The absolute value bars of the screen as |a|, with no blank inside them.
std::u32string absolute_bars(const std::u32string& s) {
  std::u32string out;
  bool open = false;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] != U'│') {
      if (!(open && out.back() == U'|' && s[i] == U' ')) out += s[i];
      continue;
    }
    if (open) {
      while (!out.empty() && out.back() == U' ') out.pop_back();
    }
    out += U'|';
    open = !open;
  }
  return out;
}

// A coefficient 1 left out where maths writes none: "1x" as x, "-1y" as -y,
// "1π" as π; a 1 that ends a number ("11x") or stands alone stays.
std::u32string without_unit_coefficients(const std::u32string& s) {
  std::u32string out;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const bool starts = out.empty() || !(is_digit(out.back()) || is_letter(out.back()) || out.back() == U'.' ||
                                         is_raised(out.back()) || out.back() == U')');
    if (s[i] == U'1' && starts && i + 1 < s.size() && is_letter(s[i + 1])) continue;
    out += s[i];
  }
  return out;
}

// A product as print sets it: the screen's "c*bx" as c·bx.
std::u32string printed_products(std::u32string s) {
  std::replace(s.begin(), s.end(), U'*', U'·');
  return s;
}

std::size_t letters_before(const std::u32string& s, std::size_t i) {
  std::size_t n = 0;
  while (i > n && is_letter(s[i - n - 1]) && s[i - n - 1] != U'π') ++n;
  return n;
}

std::size_t letters_after(const std::u32string& s, std::size_t i) {
  std::size_t n = 0;
  while (i + n + 1 < s.size() && is_letter(s[i + n + 1]) && s[i + n + 1] != U'π') ++n;
  return n;
}

// The signs of print: the minus sign for every hyphen that is one (a
// hyphen joins words, "x-axis"), ∅ for the empty braces, the degree sign
// after the angle of a trigonometric function ("tan 71°").
std::u32string printed_signs(const std::u32string& s) {
  std::u32string out;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const char32_t c = s[i];
    if (c == U'-') {
      const std::size_t left = letters_before(s, i);
      const std::size_t right = letters_after(s, i);
      const bool hyphen = left > 0 && right > 0 && (left >= 3 || right >= 3);
      out += hyphen ? U'-' : U'\u2212';
      continue;
    }
    if (c == U'{') {
      std::size_t j = i + 1;
      while (j < s.size() && s[j] == U' ') ++j;
      if (j < s.size() && s[j] == U'}') {
        out += U'\u2205';
        i = j;
        continue;
      }
    }
    out += c;
    if (is_digit(c) && (i + 1 == s.size() || !(is_digit(s[i + 1]) || s[i + 1] == U'.' || s[i + 1] == U'°'))) {
      // The digits of a number that follows "sin ", "cos " or "tan ".
      std::size_t start = i;
      while (start > 0 && (is_digit(s[start - 1]) || s[start - 1] == U'.')) --start;
      if (start >= 4) {
        const std::u32string function = s.substr(start - 4, 4);
        if (function == U"sin " || function == U"cos " || function == U"tan ") out += U'°';
      }
    }
  }
  return out;
}

bool is_relation(char32_t c) { return c == U'=' || c == U'<' || c == U'>' || c == U'≤' || c == U'≥' || c == U'\u00D7'; }

// Blanks around every binary operator and relation; none after a sign
// (−4, +3x²) or inside set-builder's braces ("{x | x ≤ 2}").
std::u32string spaced_operators(const std::u32string& s) {
  std::u32string out;
  bool in_bars = false;  // between an absolute value's bars
  auto last = [&]() -> char32_t {
    for (std::size_t k = out.size(); k > 0; --k) {
      if (out[k - 1] != U' ') return out[k - 1];
    }
    return 0;
  };
  for (std::size_t i = 0; i < s.size(); ++i) {
    const char32_t c = s[i];
    if (c == U'|') {
      // Set-builder's bar: "{x|".
      if (out.size() >= 2 && is_letter(out.back()) && out[out.size() - 2] == U'{') {
        out += U" | ";
        continue;
      }
      in_bars = !in_bars;
      out += c;
      continue;
    }
    const bool sign = c == U'+' || c == U'\u2212';
    if (!sign && !is_relation(c)) {
      out += c;
      continue;
    }
    const char32_t p = last();
    const bool closing_bar = p == U'|' && !in_bars;
    const bool binary = is_relation(c) ? p != 0
                                       : (is_digit(p) || is_letter(p) || is_raised(p) || p == U')' || p == U'°' ||
                                          p == U'}' || closing_bar);
    if (!binary) {
      out += c;
      continue;
    }
    while (!out.empty() && out.back() == U' ') out.pop_back();
    out += U' ';
    out += c;
    out += U' ';
  }
  return out;
}

// Blanks as print sets them: one between words, none inside brackets, one
// after a comma, none before a comma.
std::u32string printed_blanks(const std::u32string& s) {
  std::u32string out;
  for (const char32_t c : s) {
    if (c == U' ') {
      if (out.empty() || out.back() == U' ' || out.back() == U'(' || out.back() == U'{') continue;
      out += c;
      continue;
    }
    if (c == U')' || c == U'}' || c == U',') {
      while (!out.empty() && out.back() == U' ') out.pop_back();
    }
    if (!out.empty() && out.back() == U',' && c != U' ') out += U' ';
    out += c;
  }
  while (!out.empty() && out.back() == U' ') out.pop_back();
  return out;
}

std::vector<Run> plain_runs_of(const std::u32string& s);

// A square root's radicand at `at` (after the √): a bracketed group, or the
// digits and letters that follow; its end, npos when there is none.
std::size_t radicand_end(const std::u32string& s, std::size_t at) {
  if (at >= s.size()) return std::u32string::npos;
  if (s[at] == U'(') {
    int depth = 0;
    for (std::size_t i = at; i < s.size(); ++i) {
      depth += s[i] == U'(' ? 1 : s[i] == U')' ? -1 : 0;
      if (depth == 0) return i + 1;
    }
    return std::u32string::npos;
  }
  std::size_t i = at;
  while (i < s.size() &&
         (is_digit(s[i]) || is_letter(s[i]) || (s[i] == U'.' && i > at && i + 1 < s.size() && is_digit(s[i + 1])))) {
    ++i;
  }
  return i == at ? std::u32string::npos : i;
}

bool is_operator_token(const std::u32string& token) {
  return token.size() == 1 && (token[0] == U'+' || token[0] == U'\u2212' || is_relation(token[0]) || token[0] == U'|' ||
                               token[0] == U'\u00B7');
}

// Which letters are variables, set in italic as maths sets them: a letter
// standing alone ("x", "Solve for b", "angle W", but "a" only beside an
// operator, "A" not where it begins a sentence), two capitals naming a side
// ("AB"), a pair of letters beside an operator ("a + bx"), and the short
// runs of letters in a token of an expression ("2x", "(x", "x²", "{x");
// never a word, a function's name (sin, cos, tan) or π.
std::vector<bool> variable_letters(const std::u32string& s) {
  std::vector<bool> italic(s.size(), false);
  auto base = [](char32_t c) { return is_raised(c) ? c - raised_base : c; };
  auto letter = [&](char32_t c) { return is_letter(base(c)) && base(c) != U'π'; };
  struct Token {
    std::size_t start, end;
  };
  std::vector<Token> tokens;
  for (std::size_t i = 0; i < s.size();) {
    if (s[i] == U' ') {
      ++i;
      continue;
    }
    std::size_t end = i;
    while (end < s.size() && s[end] != U' ') ++end;
    tokens.push_back({i, end});
    i = end;
  }
  for (std::size_t t = 0; t < tokens.size(); ++t) {
    const std::u32string token = s.substr(tokens[t].start, tokens[t].end - tokens[t].start);
    const bool beside_operator =
        (t > 0 && is_operator_token(s.substr(tokens[t - 1].start, tokens[t - 1].end - tokens[t - 1].start))) ||
        (t + 1 < tokens.size() &&
         is_operator_token(s.substr(tokens[t + 1].start, tokens[t + 1].end - tokens[t + 1].start)));
    // Its letters without the punctuation that ends a sentence or a clause.
    std::size_t last = token.size();
    while (last > 0 && (token[last - 1] == U',' || token[last - 1] == U'.' || token[last - 1] == U'?' ||
                        token[last - 1] == U':' || token[last - 1] == U';')) {
      --last;
    }
    const std::u32string core = token.substr(0, last);
    const bool letters_only = !core.empty() && std::all_of(core.begin(), core.end(), letter);
    auto set = [&](std::size_t from, std::size_t to) {
      for (std::size_t k = from; k < to; ++k) italic[tokens[t].start + k] = letter(token[k]);
    };
    if (letters_only) {
      const bool capitals = std::all_of(core.begin(), core.end(), [&](char32_t c) { return c >= U'A' && c <= U'Z'; });
      // Two small letters are a product of variables unless they are a word.
      static const std::u32string_view words[] = {U"is", U"of", U"to", U"in", U"an", U"at", U"by", U"if",
                                                  U"or", U"as", U"be", U"it", U"no", U"on", U"so", U"up"};
      const bool two_word = core.size() == 2 && std::find(std::begin(words), std::end(words), core) != std::end(words);
      const bool small = std::all_of(core.begin(), core.end(), [&](char32_t c) { return c >= U'a' && c <= U'z'; });
      bool variable = core.size() == 1 || (core.size() == 2 && (capitals || (small && !two_word))) ||
                      (core.size() <= 2 && beside_operator);
      if (core == U"a") variable = beside_operator;
      if (core == U"A" && t + 1 < tokens.size() && tokens[t].start == 0) variable = beside_operator;
      if (variable) set(0, core.size());
      continue;
    }
    // A token of an expression: its runs of letters, unless one is a word.
    std::vector<std::pair<std::size_t, std::size_t>> runs;
    for (std::size_t k = 0; k < core.size();) {
      if (!letter(core[k])) {
        ++k;
        continue;
      }
      std::size_t end = k;
      while (end < core.size() && letter(core[end])) ++end;
      runs.emplace_back(k, end);
      k = end;
    }
    const bool word = std::any_of(runs.begin(), runs.end(), [](const auto& r) { return r.second - r.first >= 3; });
    if (word) continue;
    for (const auto& [from, to] : runs) set(from, to);
  }
  return italic;
}

std::vector<Run> plain_runs_of(const std::u32string& s) {
  std::vector<Run> runs;
  const std::vector<bool> italic = variable_letters(s);
  for (std::size_t i = 0; i < s.size(); ++i) {
    const char32_t c = s[i];
    if (c == U'√') {
      if (const std::size_t end = radicand_end(s, i + 1); end != std::u32string::npos) {
        std::u32string radicand = s.substr(i + 1, end - i - 1);
        if (radicand.front() == U'(') radicand = radicand.substr(1, radicand.size() - 2);
        runs.push_back({radicand, false, {}, {}, true});
        i = end - 1;
        continue;
      }
    }
    const bool up = is_raised(c);
    if (runs.empty() || runs.back().raised != up || runs.back().fraction() || runs.back().radical ||
        runs.back().italic != italic[i]) {
      runs.push_back({{}, up, {}, {}});
      runs.back().italic = italic[i];
    }
    runs.back().text += up ? c - raised_base : c;
  }
  return runs;
}

// A character of a numerator or denominator written without brackets: a
// digit, a letter, an exponent, a decimal point between digits.
bool is_atom(const std::u32string& s, std::size_t i) {
  const char32_t c = s[i];
  if (is_digit(c) || is_letter(c) || is_raised(c)) return true;
  return c == U'.' && i > 0 && is_digit(s[i - 1]) && i + 1 < s.size() && is_digit(s[i + 1]);
}

// Where the numerator before the slash at `slash` begins: its bracket, or
// the first of the characters it is made of; npos when there is none.
std::size_t numerator_start(const std::u32string& s, std::size_t slash) {
  if (slash == 0) return std::u32string::npos;
  std::size_t i = slash - 1;
  if (s[i] == U')') {
    int depth = 0;
    for (;; --i) {
      depth += s[i] == U')' ? 1 : s[i] == U'(' ? -1 : 0;
      if (depth == 0) return i;
      if (i == 0) return std::u32string::npos;
    }
  }
  if (!is_atom(s, i)) return std::u32string::npos;
  while (i > 0 && is_atom(s, i - 1)) --i;
  return i;
}

// One past the denominator after the slash; npos when there is none.
std::size_t denominator_end(const std::u32string& s, std::size_t slash) {
  std::size_t i = slash + 1;
  if (i >= s.size()) return std::u32string::npos;
  if (s[i] == U'(') {
    int depth = 0;
    for (; i < s.size(); ++i) {
      depth += s[i] == U'(' ? 1 : s[i] == U')' ? -1 : 0;
      if (depth == 0) return i + 1;
    }
    return std::u32string::npos;
  }
  if (s[i] == U'\u2212' && i + 1 < s.size() && is_atom(s, i + 1)) ++i;
  if (!is_atom(s, i)) return std::u32string::npos;
  while (i < s.size() && is_atom(s, i)) ++i;
  return i;
}

std::u32string without_brackets(const std::u32string& s) {
  if (s.size() >= 2 && s.front() == U'(' && s.back() == U')') return s.substr(1, s.size() - 2);
  return s;
}

// Every a/b stacked: "(x + 5)/7" as x + 5 over 7.
std::vector<Run> runs_of(const std::u32string& s) {
  std::vector<Run> runs;
  std::size_t done = 0;
  for (std::size_t slash = s.find(U'/'); slash != std::u32string::npos; slash = s.find(U'/', slash + 1)) {
    if (slash < done) continue;
    const std::size_t start = numerator_start(s, slash);
    const std::size_t end = denominator_end(s, slash);
    if (start == std::u32string::npos || end == std::u32string::npos || start < done) continue;
    const std::vector<Run> before = plain_runs_of(s.substr(done, start - done));
    runs.insert(runs.end(), before.begin(), before.end());
    const std::u32string numerator = without_brackets(s.substr(start, slash - start));
    const std::u32string denominator = without_brackets(s.substr(slash + 1, end - slash - 1));
    if (denominator == U"1") {
      // A denominator of 1 is not written, nor the numerator's brackets
      // where nothing but its own sign stands before it.
      const bool alone = start == 0 || s[start - 1] == U' ' || s[start - 1] == U'(';
      const std::vector<Run> whole = plain_runs_of(alone ? numerator : s.substr(start, slash - start));
      runs.insert(runs.end(), whole.begin(), whole.end());
    } else {
      runs.push_back({{}, false, plain_runs_of(numerator), plain_runs_of(denominator)});
    }
    done = end;
  }
  const std::vector<Run> rest = plain_runs_of(s.substr(done));
  runs.insert(runs.end(), rest.begin(), rest.end());
  return runs;
}

}  // namespace

bool is_plain_number(const std::vector<Run>& runs) {
  if (runs.size() != 1 || runs[0].raised || runs[0].radical || runs[0].fraction() || runs[0].text.empty()) {
    return false;
  }
  for (const char32_t c : runs[0].text) {
    if (!is_digit(c) && c != U'.' && c != U'\u2212') return false;
  }
  return true;
}

std::u32string paper_wording(const std::u32string& line, const std::u32string& before, bool solving) {
  std::u32string s = line;
  auto replace = [&](std::u32string_view from, std::u32string_view to) {
    for (std::size_t at = s.find(from); at != std::u32string::npos; at = s.find(from, at + to.size())) {
      s.replace(at, from.size(), to);
    }
  };
  replace(U"decimal positions", U"decimal places");
  if (s.rfind(U"positions", 0) == 0 && before.size() >= 7 && before.substr(before.size() - 7) == U"decimal") {
    s.replace(0, 9, U"places");
  }
  replace(U"Y-intercept", U"y-intercept");
  replace(U"in degree of", U"in degrees of");
  if (solving) replace(U"following expression", U"following equation");
  return s;
}

std::vector<Run> key_text(const std::string& answer_utf8, bool angle) {
  std::u32string answer;
  for (std::size_t i = 0; i < answer_utf8.size();) {
    const auto lead = static_cast<unsigned char>(answer_utf8[i]);
    const std::size_t length = lead < 0x80 ? 1 : (lead & 0xE0) == 0xC0 ? 2 : (lead & 0xF0) == 0xE0 ? 3 : 4;
    char32_t c = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t k = 1; k < length && i + k < answer_utf8.size(); ++k) {
      c = (c << 6) | (static_cast<unsigned char>(answer_utf8[i + k]) & 0x3F);
    }
    answer += c;
    i += length;
  }
  std::vector<Run> runs = paper_notation(answer);
  if (angle && is_plain_number(runs)) runs[0].text += U'°';
  return runs;
}

std::vector<Run> paper_notation(const std::u32string& text) {
  return runs_of(printed_blanks(spaced_operators(
      printed_signs(printed_products(without_unit_coefficients(raise_exponents(absolute_bars(text))))))));
}

bool operator==(const Run& a, const Run& b) {
  return a.text == b.text && a.raised == b.raised && a.numerator == b.numerator && a.denominator == b.denominator &&
         a.radical == b.radical && a.italic == b.italic;
}

double runs_cells(const std::vector<Run>& runs) {
  double cells = 0;
  for (const Run& r : runs) {
    if (r.fraction()) {
      cells += std::max(runs_cells(r.numerator), runs_cells(r.denominator)) + 0.5;
    } else if (r.radical) {
      cells += static_cast<double>(r.text.size()) + 1.2;
    } else {
      cells += static_cast<double>(r.text.size()) * (r.raised ? raised_scale : 1.0);
    }
  }
  return cells;
}

std::vector<Run> inline_fractions(const std::vector<Run>& runs) {
  std::vector<Run> out;
  auto part = [&](const std::vector<Run>& p) {
    // Brackets round a part that holds a blank or a sign (a − b, −x).
    bool bracketed = false;
    for (const Run& r : p) {
      bracketed = bracketed || r.fraction() || r.text.find_first_of(U" +\u2212\u00B7\u00D7/") != std::u32string::npos;
    }
    if (bracketed) out.push_back({U"(", false, {}, {}});
    out.insert(out.end(), p.begin(), p.end());
    if (bracketed) out.push_back({U")", false, {}, {}});
  };
  for (const Run& r : runs) {
    if (!r.fraction()) {
      out.push_back(r);
      continue;
    }
    part(r.numerator);
    out.push_back({U"/", false, {}, {}});
    part(r.denominator);
  }
  return out;
}

std::string runs_utf8(const std::vector<Run>& runs) {
  std::string out;
  for (const Run& r : runs) {
    if (r.fraction()) {
      out += "{" + runs_utf8(r.numerator) + "}/{" + runs_utf8(r.denominator) + "}";
      continue;
    }
    if (r.raised) out += '^';
    if (r.radical) out += "√";
    for (const char32_t c : r.text) out += platform::utf8_encode(c);
  }
  return out;
}

}  // namespace worksheet
