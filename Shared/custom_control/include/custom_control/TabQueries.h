#pragma once
// The standard tab-control queries that drawn tab strips answer for automation tools.
#include <cstdint>
#include <string>

#include "custom_control/Automation.h"

namespace tab_queries {

constexpr std::uint32_t kGetItemCount = 0x1304;
constexpr std::uint32_t kGetItemRect = 0x130A;
constexpr std::uint32_t kGetCurSel = 0x130B;
constexpr std::uint32_t kGetRowCount = 0x132C;
constexpr std::uint32_t kGetItem = 0x133C;

constexpr std::uint32_t kItemText = 0x1;
constexpr std::uint32_t kItemImage = 0x2;
constexpr std::uint32_t kItemState = 0x8;

// Fills the caller's tab item record (lParam) from a title and an image: 1 when the record
// can be read and written, else unanswered. A title too long for the caller's buffer is
// handed over as a pointer to the given string, which must outlive the caller's use.
AutomationReply AnswerItem(std::intptr_t lParam, const std::u16string& title, int image);

}  // namespace tab_queries
