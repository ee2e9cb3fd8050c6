#pragma once
// Text conversions between UTF-8, wide text (wchar_t, UTF-32 here), UTF-16 and Windows-1252.
#include <optional>
#include <string>
#include <string_view>

namespace plat {

// Strict UTF-8 decoding: nullopt when the input is not valid UTF-8
// (overlong forms, surrogates and values above U+10FFFF are invalid).
std::optional<std::wstring> utf8ToWide(std::string_view utf8);
// Lenient decoding: invalid sequences become U+FFFD.
std::wstring utf8ToWideLenient(std::string_view utf8);
// Wide text to UTF-8; code points that cannot be encoded become U+FFFD.
std::string wideToUtf8(std::wstring_view wide);

// UTF-16 (host order) <-> UTF-8. Unpaired surrogates make the UTF-16 input invalid.
std::optional<std::string> utf16ToUtf8(std::u16string_view utf16);
std::optional<std::u16string> utf8ToUtf16(std::string_view utf8);
// Little-endian UTF-16 bytes, as they travel on pipes and in files.
std::string utf16ToLeBytes(std::u16string_view utf16);
std::u16string leBytesToUtf16(std::string_view bytes);

// The "ANSI code page": Windows-1252 by a table of our own, independent of the locale.
// Characters without a 1252 byte become '?'. Bytes 0x81, 0x8D, 0x8F, 0x90 and 0x9D map
// to the C1 controls of the same value, as Windows does.
std::wstring cp1252ToWide(std::string_view ansi);
std::string wideToCp1252(std::wstring_view wide);

bool isValidUtf8(std::string_view text);

}  // namespace plat
