/*
 * Works out which reference profile lists suit a set of printers. PrinterIdList turns one printer
 * into the ids to look at, and ReferenceProfileLists maps those ids to ticket keys, each paired
 * with a number. The ids 9032 and 9033 replace the basic lists, while 9020 adds to them.
 */
#include "Adapter/ReferenceProfiles.h"

#include <algorithm>

#include "Adapter/PropertyAdapter.h"
#include "Adapter/TicketTypes.h"

namespace {
constexpr int kLabOnlyPrinter = 9032;
constexpr int kCmykOnlyPrinter = 9033;
constexpr int kMultiChannelPrinter = 9020;
constexpr ReferenceProfileList kLabList{"System/ReferenceProfile/LAB", 3};
constexpr ReferenceProfileList kCmyk{"System/ReferenceProfile/CMYK", 1};
constexpr ReferenceProfileList kBasic[] = {kCmyk, {"System/ReferenceProfile/RGB", 2}, {"System/ReferenceProfile/GRAY", 4}};
constexpr ReferenceProfileList kChannels[] = {
    kLabList,
    {"System/ReferenceProfile/CLR5", 9},
    {"System/ReferenceProfile/CLR6", 16},
    {"System/ReferenceProfile/CLR7", 17},
    {"System/ReferenceProfile/CLR8", 18},
    {"System/ReferenceProfile/CLR9", 19},
    {"System/ReferenceProfile/CLRA", 20},
    {"System/ReferenceProfile/CLRB", 21},
    {"System/ReferenceProfile/CLRC", 22},
};
// Counts the entries of kChannels from LAB to CLR8, so it must change when an entry is added or
// removed before CLR9.
constexpr std::size_t kChannelsThroughClr8 = 5;

bool Holds(const std::vector<int>& ids, int id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }
}  // namespace

std::vector<int> PrinterIdList(ParentBasePropertyAdapter& adapter, int printerId) {
  std::vector<int> ids;
  adapter.GetIntArray(TT_PRINTER, printerId, "Output/Prn/Info/Child/IDs", ids);
  // A printer without listed children stands for itself, so the result is never empty.
  if (ids.empty()) ids.push_back(printerId);
  return ids;
}

// The order of the tests matters: 9032 wins over 9033, and both win over 9020. With 9020 alone the
// result has 3 + 5 = 8 lists, or 3 + 9 = 12 with allChannels.
std::vector<ReferenceProfileList> ReferenceProfileLists(const std::vector<int>& printerIds, bool allChannels) {
  if (Holds(printerIds, kLabOnlyPrinter)) return {kLabList};
  if (Holds(printerIds, kCmykOnlyPrinter)) return {kCmyk};
  std::vector<ReferenceProfileList> lists(std::begin(kBasic), std::end(kBasic));
  if (Holds(printerIds, kMultiChannelPrinter))
    lists.insert(lists.end(), std::begin(kChannels),
                 allChannels ? std::end(kChannels) : std::begin(kChannels) + kChannelsThroughClr8);
  return lists;
}

wxString ProfileDisplayName(const wxString& path) { return path.AfterLast('/'); }
