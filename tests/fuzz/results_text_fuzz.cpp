// A results file as the teacher's reader meets it: whatever a student
// wrote into their own file, or a line torn by a full disk, read in the
// pieces a file's reads deliver.
//
// Properties: read in pieces (the class reader's reads) the text gives the
// same records, damaged lines and version as read whole; every record
// prints back as a line that reads as the same record, its texts as they
// are shown; and every text field as shown on a teacher's terminal is clean
// (well-formed UTF-8 without C0 or C1 controls or DEL).
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/results_text.h"
#include "quillon/text_columns.h"
#include "tests/fuzz/fuzz_check.h"

namespace {

using platform::ResultRecord;

struct Read {
  std::vector<ResultRecord> records;
  int damaged = 0;
  bool other_version = false;
};

// Fed `piece` bytes at a time, as the class reader feeds its reads.
Read read_in_pieces(std::string_view text, std::size_t piece) {
  Read read;
  platform::ResultsLines lines([&](ResultRecord r) { read.records.push_back(std::move(r)); });
  for (std::size_t at = 0; at < text.size(); at += piece) lines.feed(text.substr(at, piece));
  lines.finish();
  read.damaged = lines.damaged();
  read.other_version = lines.other_version();
  if (read.other_version) read.records.clear();
  return read;
}

// Well-formed UTF-8 with no C0 control, DEL or C1 control (U+0080..U+009F).
bool is_clean_text(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const auto b = static_cast<unsigned char>(text[i]);
    if (b < 0x20 || b == 0x7f) return false;
    if (b < 0x80) {
      ++i;
      continue;
    }
    std::size_t length = 0;
    std::uint32_t code = 0;
    if ((b & 0xe0) == 0xc0) {
      length = 2;
      code = b & 0x1f;
    } else if ((b & 0xf0) == 0xe0) {
      length = 3;
      code = b & 0x0f;
    } else if ((b & 0xf8) == 0xf0) {
      length = 4;
      code = b & 0x07;
    } else {
      return false;
    }
    if (i + length > text.size()) return false;
    for (std::size_t k = 1; k < length; ++k) {
      const auto c = static_cast<unsigned char>(text[i + k]);
      if ((c & 0xc0) != 0x80) return false;
      code = (code << 6) | (c & 0x3f);
    }
    const std::uint32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < least[length] || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff)) return false;
    if (code >= 0x80 && code <= 0x9f) return false;
    i += length;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  // The first byte chooses the size of the pieces; the rest is the file.
  const std::size_t piece = 1 + data[0] % 61;
  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);

  const platform::ResultsText whole = platform::parse_results(text);
  for (const std::size_t each : {piece, std::size_t{1}}) {
    const Read pieces = read_in_pieces(text, each);
    FUZZ_CHECK(pieces.records == whole.records);
    FUZZ_CHECK(pieces.damaged == whole.damaged);
    FUZZ_CHECK(pieces.other_version == whole.other_version);
  }

  for (const ResultRecord& r : whole.records) {
    const std::string line = platform::result_line(r);
    FUZZ_CHECK(!line.empty() && line.back() == '\n');
    FUZZ_CHECK(line.find('\n') == line.size() - 1);
    const auto back = platform::parse_result_line(std::string_view(line).substr(0, line.size() - 1));
    FUZZ_CHECK(back.has_value());
    ResultRecord shown = r;
    for (std::string* text_field : {&shown.when, &shown.user, &shown.program, &shown.topic}) {
      *text_field = quillon::shown_text(*text_field);
      FUZZ_CHECK(is_clean_text(*text_field));
    }
    FUZZ_CHECK(back == shown);
  }
  return 0;
}
