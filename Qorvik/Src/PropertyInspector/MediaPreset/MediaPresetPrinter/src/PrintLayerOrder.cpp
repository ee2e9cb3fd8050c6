/*
 * Holds the layer list of one print mode in three linked forms: the raw order, the sequence with
 * neighbouring repeats collapsed, and a count per id. Build derives the last two from the first,
 * so order has to be filled before it runs. ReplaceLayer can later rewrite an id in them, and
 * Describe turns sequence and counts into readable text.
 */
#include "MediaPresetPrinter/PrintLayerOrder.h"

#include <algorithm>

wxString GetPrintLayerName(int layerId, const wxString& colorName) {
  // The name is picked by the distance from PL_WHITE, so the table must stay in the order of the
  // ids.
  static const char* const kNames[] = {"White",        "Additional white", "Matte",     "Gloss",    "Emboss-matte",
                                       "Emboss-gloss", "Metallic",         "Primer",    "UV Primer", "Post-cure"};
  if (layerId == PL_COLOR) return colorName.empty() ? wxString("Color") : colorName;
  if (layerId >= PL_WHITE && layerId <= PL_POST_CURE) return kNames[layerId - PL_WHITE];
  return wxString();
}

void PrintLayerOrder::Build() {
  for (const int id : order) {
    auto [it, inserted] = layerCounts.emplace(id, 1);
    if (!inserted) ++it->second;
    // White, White, Color, White gives the sequence White, Color, White, while the count of White
    // is 3.
    if (sequence.empty() || sequence.back() != id) sequence.push_back(id);
  }
}

uint8_t PrintLayerOrder::GetLayerCount(int layerId) const {
  const auto it = layerCounts.find(layerId);
  return it == layerCounts.end() ? 0 : it->second;
}

bool PrintLayerOrder::IsValid() const {
  const int parts[] = {candidateMiddle, currentMiddle, candidateHigh, currentHigh, candidateLow, currentLow, printModeId};
  return std::all_of(std::begin(parts), std::end(parts), [](int part) { return part >= 0; }) && !order.empty() &&
         !sequence.empty() && !layerCounts.empty();
}

bool PrintLayerOrder::ReplaceLayer(int newId, unsigned index) {
  if (index >= sequence.size()) return false;
  const int oldId = sequence[index];
  if (oldId == newId) return true;
  const auto old = layerCounts.find(oldId);
  if (old == layerCounts.end()) return false;
  const uint8_t count = old->second;
  layerCounts.erase(old);
  layerCounts.emplace(newId, count);  // an id already counted keeps its own count
  sequence[index] = newId;
  std::replace(order.begin(), order.end(), oldId, newId);
  return true;
}

// Two whites and one colour without a name give "2xWhite+Color".
wxString PrintLayerOrder::Describe(const wxString& colorName) const {
  wxString text;
  for (const int id : sequence) {
    const uint8_t count = GetLayerCount(id);
    if (count == 0) continue;
    if (count > 1) text << static_cast<int>(count) << "x";
    text << GetPrintLayerName(id, colorName) << "+";
  }
  if (!text.empty()) text.RemoveLast();
  return text;
}
