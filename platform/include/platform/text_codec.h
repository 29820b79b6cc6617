#pragma once
// The game's text files are CP932 on disk and UTF-8 in memory.
#include <optional>
#include <string>
#include <string_view>

namespace plat {

// Converts CP932 bytes to UTF-8. On a truncated lead byte or an invalid trail
// byte returns nothing and, when given, sets `badOffset` to the byte offset
// where decoding failed.
std::optional<std::string> cp932ToUtf8(std::string_view bytes, std::size_t* badOffset = nullptr);

// Converts UTF-8 to CP932. Returns nothing when the text holds a character
// CP932 cannot represent (or is not valid UTF-8).
std::optional<std::string> utf8ToCp932(std::string_view text);

// Whether every character of the UTF-8 text can be stored in a CP932 file.
bool cp932CanEncode(std::string_view text);

// Bytes of the UTF-8 character that starts with byte `lead` (1 for a byte
// that cannot start one).
std::size_t utf8CharLen(unsigned char lead);
// Number of characters (code points) in valid UTF-8 text.
std::size_t utf8Length(std::string_view text);
// Substring by character positions: `count` characters from the 0-based
// character `start`; shorter when the text ends first.
std::string utf8Substr(std::string_view text, std::size_t start, std::size_t count);

}  // namespace plat
