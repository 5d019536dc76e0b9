// Code page 437, the character set of the old console, and the Unicode
// characters its codes stand for.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

// The Unicode character that code page 437 code c is drawn as. Code 0 is a blank.
char32_t cp437_to_unicode(std::uint8_t c);

// Code page 437 text as UTF-8.
std::string cp437_to_utf8(std::string_view cp437);

// UTF-8 text as code page 437; characters the code page lacks become '?'.
// Lets tests and sources write "7.5π" for the bytes "7.5\xE3".
std::string utf8_to_cp437(std::string_view utf8);

// One Unicode character as UTF-8.
std::string utf8_encode(char32_t c);

}  // namespace platform
