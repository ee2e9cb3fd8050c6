#pragma once
// The ticket XML file format: the writer's byte layout and the tolerant reader.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

class STICKET_VALUEMAP;

// Text of a string or byte value; empty text becomes a single backslash.
std::string EscapeTicketText(std::string_view bytes);
std::string UnescapeTicketText(std::string_view text);
// The text of a double value ("1.#QNAN" for NaN and infinities).
std::string BestDouble(double value);

// Encodes string values before they are written and decodes them after they are read.
class ITicketTextCodec {
 public:
  virtual ~ITicketTextCodec() = default;
  virtual std::string Encode(const std::string& in) = 0;
  virtual std::string Decode(const std::string& in) = 0;
};

// The whole file for the values of a map (CR LF line ends). Values under an empty key or one
// ending with "/" are skipped, as the format cannot hold them, and so are keys of more than
// kTicketXmlKeyDepthLimit segments, which the reader would refuse.
std::string WriteTicketXml(const STICKET_VALUEMAP& values, ITicketTextCodec* codec = nullptr);

enum class TicketXmlWrite { Written, KeyTooDeep, Refused };
// The same file handed to write in pieces as it is printed. Nothing is handed on when a key has
// more than kTicketXmlKeyDepthLimit segments (KeyTooDeep: the file would lose it); Refused as
// soon as write returns false.
TicketXmlWrite WriteTicketXml(const STICKET_VALUEMAP& values, ITicketTextCodec* codec,
                              const std::function<bool(std::string_view piece)>& write);

// Elements nested deeper than this are refused: every level is indented in the file, so such
// a file could never be written back at a sane size.
inline constexpr std::size_t kTicketXmlDepthLimit = 1000;
// The segments a key may have: its elements stand below the file's root element.
inline constexpr std::size_t kTicketXmlKeyDepthLimit = kTicketXmlDepthLimit - 1;

enum class TicketXmlRead { Whole, Damaged, TooDeep };

// One value as the reader hands it out. The key is zero-terminated; value points as for
// SetParameter, a string value's text zero-terminated and textLength bytes long. A number's
// text is what it was read from (trimmed and folded): a text that is no number reads as 0.
struct TicketXmlValue {
  std::string_view key;
  int32_t type;
  const void* value;
  std::size_t textLength;
  std::string_view numberText = {};
};

// Reads a file's text, handing every value to store. A damaged file yields the values before
// the damage; of a file nested deeper than the limit only the elements too deep (and what
// lies below them) are skipped.
using TicketValueSink = std::function<void(const TicketXmlValue& value)>;
TicketXmlRead ReadTicketXml(std::string_view text, const TicketValueSink& store);
// The same, parsing the text where it stands: cheaper, and text is changed. A file that is not
// plain is first checked whole, so that store only ever hears its values once; given restart,
// which must drop whatever store was handed, the check is left out and the reading may start
// over once.
using TicketValueRestart = std::function<void()>;
TicketXmlRead ReadTicketXmlInPlace(char* text, std::size_t size, const TicketValueSink& store,
                                   const TicketValueRestart& restart = {});
