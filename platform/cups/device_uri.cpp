/*
 * Translates between the spooler's printer names and what CUPS can hold. deviceUri escapes a name
 * byte by byte, and printerOfUri undoes that through percentDecoded, then still refuses names that
 * a job request cannot carry. queueName and plainText work in one direction only: they replace
 * characters and shorten, so the original cannot be recovered from them.
 */
#include "device_uri.h"


#include "platform/text.h"
#include "print_path/helper_pipe.h"

namespace cupsbackend {
namespace {

constexpr std::size_t kMaxQueueBytes = 127;
constexpr std::size_t kMaxPlainText = 255;

// Covers the C0 controls, DEL, the C1 controls and the Unicode line and paragraph separators.
bool isControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c < 0xA0) || c == 0x2028 || c == 0x2029; }

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

std::optional<std::string> percentDecoded(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%') {
      out += text[i];
      continue;
    }
    // Both digits must lie inside the text. "%2F" gives 2 * 16 + 15 = 47, a '/', while a trailing
    // "%2" or a "%G1" makes the whole text undecodable.
    const int high = i + 2 < text.size() ? hexValue(text[i + 1]) : -1;
    const int low = high >= 0 ? hexValue(text[i + 2]) : -1;
    if (low < 0) return std::nullopt;
    out += static_cast<char>(high * 16 + low);
    i += 2;
  }
  return out;
}

// Cuts UTF-8 text to at most `bytes` bytes, never inside a character.
std::string cutUtf8(std::string text, std::size_t bytes) {
  if (text.size() <= bytes) return text;
  // text[end] is the first byte to go. If it continues a character, the cut moves back to that
  // character's start: with a limit of 127 and a two-byte character at 126 and 127, 126 bytes
  // stay.
  std::size_t end = bytes;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  text.resize(end);
  return text;
}

}  // namespace

std::string deviceUri(std::string_view printer) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string uri = std::string(kScheme) + ":/";
  for (const char c : printer) {
    // Unsigned, so that a UTF-8 byte above 0x7F indexes kHex correctly. "Proof 1" becomes
    // "veltrope:/Proof%201".
    const auto byte = static_cast<unsigned char>(c);
    if ((byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') || (byte >= '0' && byte <= '9') ||
        byte == '-' || byte == '.' || byte == '_' || byte == '~') {
      uri += c;
    } else {
      uri += '%';
      uri += kHex[byte >> 4];
      uri += kHex[byte & 0xF];
    }
  }
  return uri;
}

std::optional<std::string> printerOfUri(std::string_view uri) {
  const std::string prefix = std::string(kScheme) + ":/";
  // A second slash would begin a host part. deviceUri never produces one here, as it writes a '/'
  // in a name as %2F.
  if (uri.substr(0, prefix.size()) != prefix || uri.substr(prefix.size(), 1) == "/") return std::nullopt;
  const auto name = percentDecoded(uri.substr(prefix.size()));
  if (!name || name->empty() || !printpath::requestCanCarry(*name)) return std::nullopt;
  // Only the success of this conversion counts; its text is not used. It comes before the lenient
  // conversion below.
  const auto utf16 = plat::utf8ToUtf16(*name);
  if (!utf16) return std::nullopt;
  for (const wchar_t c : plat::utf8ToWideLenient(*name)) {
    if (isControl(static_cast<char32_t>(c))) return std::nullopt;
  }
  return name;
}

// Different printers can end up with the same queue name: "A/B" and "A?B" both give "A_B".
std::string queueName(std::string_view printer) {
  std::string name(printer);
  for (char& c : name) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte <= 0x20 || byte == 0x7F || std::string_view("/\\?'\"#@").find(c) != std::string_view::npos) c = '_';
  }
  return cutUtf8(std::move(name), kMaxQueueBytes);
}

std::string plainText(std::string_view text) {
  std::wstring wide = plat::utf8ToWideLenient(std::string(text));
  for (wchar_t& c : wide) {
    if (isControl(static_cast<char32_t>(c))) c = L' ';
  }
  // The limit counts wide characters, not UTF-8 bytes, so the result can be longer than 255 bytes.
  if (wide.size() > kMaxPlainText) wide.resize(kMaxPlainText);
  return plat::wideToUtf8(wide);
}

}  // namespace cupsbackend
