/*
 * Answers a type-name query by writing into the caller's own buffer, whose first character holds
 * its capacity. The buffer is probed for reading and for writing before any text goes in, and a
 * failed probe counts as capacity 0.
 */
#include "custom_control/Automation.h"

#include <cstring>
#include <string_view>

#include "platform/memory_probe.h"
#include "platform/window_message.h"

const std::uint32_t AUTL_MESSAGE = plat::registerWindowMessage(u"AUTL_MESSAGE");

unsigned GetAutomationReplyBufferSize(const void* buffer) {
  if (!plat::isRangeReadable(buffer, sizeof(char16_t))) return 0;
  char16_t capacity = 0;
  std::memcpy(&capacity, buffer, sizeof capacity);
  if (!plat::isRangeWritable(buffer, std::size_t{capacity} * sizeof(char16_t))) return 0;
  return capacity;
}

AutomationReply AnswerAutomationType(const char16_t* typeName, std::uintptr_t wParam, std::intptr_t lParam) {
  if (wParam != kAutomationTypeQuery) return {0, true};
  void* const buffer = reinterpret_cast<void*>(lParam);
  const unsigned capacity = GetAutomationReplyBufferSize(buffer);
  const std::u16string_view name(typeName);
  // The comparison keeps one character for the terminator: a 9-character name needs a capacity of
  // 10.
  if (name.size() >= capacity) return {0, true};
  std::memcpy(buffer, name.data(), name.size() * sizeof(char16_t));
  const char16_t terminator = 0;
  std::memcpy(static_cast<char16_t*>(buffer) + name.size(), &terminator, sizeof terminator);
  return {1, true};
}
