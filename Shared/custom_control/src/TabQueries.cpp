/*
 * Answers a query for one tab's data by filling the caller's item structure, whose address arrives
 * in lParam. The item is probed, copied, changed locally and copied back whole, so a failed probe
 * leaves it untouched and unanswered.
 */
#include "custom_control/TabQueries.h"

#include <algorithm>
#include <cstring>

#include "platform/control_queries.h"
#include "platform/memory_probe.h"

namespace tab_queries {

AutomationReply AnswerItem(std::intptr_t lParam, const std::u16string& title, int image) {
  void* const target = reinterpret_cast<void*>(lParam);
  if (!plat::isRangeReadable(target, sizeof(plat::TabItemQuery)) ||
      !plat::isRangeWritable(target, sizeof(plat::TabItemQuery)))
    return {};
  plat::TabItemQuery item;
  std::memcpy(&item, target, sizeof item);
  if (item.mask & kItemText) {
    const auto length = static_cast<std::int32_t>(title.size());
    // Strictly greater keeps a place for the terminator: three characters need capacity 4. At 3
    // the item points at title's own characters, valid only while title lives unchanged.
    if (item.textCapacity > length) {
      const auto capacity = static_cast<std::size_t>(item.textCapacity);
      if (plat::isRangeWritable(item.text, capacity * sizeof(char16_t))) {
        const std::size_t copied = std::min(title.size(), capacity - 1);
        std::memcpy(item.text, title.data(), copied * sizeof(char16_t));
        item.text[copied] = u'\0';
      }
    } else {
      item.text = const_cast<char16_t*>(title.c_str());
      item.textCapacity = length;
    }
  }
  if (item.mask & kItemImage) item.image = image;
  if (item.mask & kItemState) item.state = 0;
  std::memcpy(target, &item, sizeof item);
  return {1, true};
}

}  // namespace tab_queries
