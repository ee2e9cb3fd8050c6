#pragma once
// The helper's answer to a settings request, sent on the request's own connection just before
// it closes it. Every caller of one printer waits on the same display-closed event, which tells
// none of them whose window it was: each learns its own outcome from this answer.
#include <optional>
#include <string>
#include <string_view>

#include "platform/text.h"

namespace plat {

enum class SettingsOutcome {
  Closed,       // the window was shown and is closed
  Failed,       // the request ended without its window, or the window ended with a failure
  AlreadyOpen,  // the printer's window is open for another caller
};

namespace detail {
inline constexpr std::u16string_view kSettingsReplies[] = {u"DISPLAY_UI_CLOSED", u"DISPLAY_UI_FAILED",
                                                           u"DISPLAY_UI_ALREADY_OPEN"};
}  // namespace detail

// One pipe message of UTF-16LE text, as the requests are.
inline std::string settingsReplyMessage(SettingsOutcome outcome) {
  return utf16ToLeBytes(detail::kSettingsReplies[static_cast<int>(outcome)]);
}

inline std::optional<SettingsOutcome> parseSettingsReply(std::string_view message) {
  const std::u16string text = leBytesToUtf16(message);
  for (int i = 0; i < 3; ++i)
    if (text == detail::kSettingsReplies[i]) return static_cast<SettingsOutcome>(i);
  return std::nullopt;
}

}  // namespace plat
