/*
 * Gives each distinct name a number that stays the same for the life of the process, under a lock;
 * an empty name gets 0.
 */
#include "platform/window_message.h"

#include <map>
#include <mutex>
#include <string>

namespace plat {

std::uint32_t registerWindowMessage(std::u16string_view name) {
  if (name.empty()) return 0;
  static std::mutex mutex;
  static std::map<std::u16string, std::uint32_t, std::less<>> numbers;
  const std::lock_guard lock(mutex);
  const auto found = numbers.find(name);
  if (found != numbers.end()) return found->second;
  // Entries are never removed, so the count is the next free offset.
  const auto number = static_cast<std::uint32_t>(kFirstRegisteredMessage + numbers.size());
  numbers.emplace(std::u16string(name), number);
  return number;
}

}  // namespace plat
