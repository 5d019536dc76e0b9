/*
 * Finds which screen rows a problem occupies and prepares single rows for output. Rows are held as
 * UTF-32, one element per character; once row_utf8 has encoded them, width must be counted from
 * the bytes.
 */
#include "worksheet/sheet_problem.h"

#include "platform/cp437.h"

namespace worksheet {

namespace {
bool is_blank(const std::u32string& row) { return row.find_first_not_of(U' ') == std::u32string::npos; }
}  // namespace

int SheetProblem::first_row() const {
  for (int r = 1; r <= platform::screen_rows; ++r) {
    // Rows count from 1, the array from 0. The answer field's row counts even when it holds only
    // spaces.
    if (!is_blank(rows[static_cast<std::size_t>(r - 1)]) || (blank && blank->row == r)) return r;
  }
  // An empty problem gives 1 here and in last_row, so the range still spans one row.
  return 1;
}

int SheetProblem::last_row() const {
  for (int r = platform::screen_rows; r >= 1; --r) {
    if (!is_blank(rows[static_cast<std::size_t>(r - 1)]) || (blank && blank->row == r)) return r;
  }
  return 1;
}

std::u32string trimmed(const std::u32string& row) {
  const std::size_t first = row.find_first_not_of(U' ');
  if (first == std::u32string::npos) return {};
  return row.substr(first, row.find_last_not_of(U' ') - first + 1);
}

bool is_choice_row(const std::u32string& row) {
  const std::u32string text = trimmed(row);
  return text.size() >= 2 && text[0] >= U'1' && text[0] <= U'4' && text[1] == U')';
}

std::string row_utf8(const std::u32string& row) {
  const std::size_t end = row.find_last_not_of(U' ');
  std::string out;
  if (end == std::u32string::npos) return out;
  for (std::size_t i = 0; i <= end; ++i) out += platform::utf8_encode(row[i]);
  return out;
}

int columns_of(std::string_view utf8) {
  int n = 0;
  // Continuation bytes (10xxxxxx) add nothing, so a three-byte character counts once.
  for (const char c : utf8) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
  return n;
}

std::string cut_to_columns(std::string_view utf8, int columns) {
  std::size_t end = 0;
  for (int n = 0; end < utf8.size(); ++end) {
    // Stops at the lead byte of the first character past the limit, so no character is split: "é5"
    // cut to 1 keeps both bytes of "é".
    if ((static_cast<unsigned char>(utf8[end]) & 0xC0) != 0x80 && n++ == columns) break;
  }
  return std::string(utf8.substr(0, end));
}

}  // namespace worksheet
