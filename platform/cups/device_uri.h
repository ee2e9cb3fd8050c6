#pragma once
// How an installed printer is known to CUPS: its queue's name and the device URI that hands the
// queue's jobs to this package's backend, "veltrope:/" and the spooler's printer name
// percent-encoded.
#include <optional>
#include <string>
#include <string_view>

namespace cupsbackend {

inline constexpr std::string_view kScheme = "veltrope";

std::string deviceUri(std::string_view printer);

// The printer a device URI names, or nothing when the URI is not ours or the name it carries is
// no name a job request can hold (an encoding that does not decode, no UTF-8, control
// characters, a ';', too long).
std::optional<std::string> printerOfUri(std::string_view uri);

// The printer's name with the characters CUPS refuses in a queue's name (blanks and controls,
// '/', '\', '?', ''', '"', '#', '@') replaced by '_', cut to CUPS's 127 bytes.
std::string queueName(std::string_view printer);

// A job title or user name as the spooler keeps it: UTF-8 without control characters, at most
// 255 characters.
std::string plainText(std::string_view text);

}  // namespace cupsbackend
