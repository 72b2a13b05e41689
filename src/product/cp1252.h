#pragma once
// The product database stores its texts as bytes of the Windows-1252 code page
// (Western European). The table keeps those bytes as they are; the windows
// convert them to UTF-8 for the screen, and the encoding tool converts the
// UTF-8 of its source table back to bytes.

#include <optional>
#include <string>
#include <string_view>

namespace lnc {

// UTF-8 text of a Windows-1252 byte string. The printable range 0x80-0x9F maps
// to its proper characters (0x80 is the euro sign, 0x9F is Y with diaeresis).
// The five codes the code page leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D)
// become U+FFFD, the replacement character, so that a damaged byte shows as a
// visible mark instead of an invisible control character.
std::string Cp1252ToUtf8(std::string_view bytes);

// Windows-1252 bytes of a UTF-8 text; no value when the text is not valid
// UTF-8 or holds a character the code page cannot write (U+FFFD included).
std::optional<std::string> Utf8ToCp1252(std::string_view utf8);

}  // namespace lnc
