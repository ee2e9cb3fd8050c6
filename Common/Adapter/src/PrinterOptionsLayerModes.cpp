// The print-mode lists the print-layer check reads: the printer's modes, the preset's layer
// texts of each and the modes a resolution offers.
#include "Adapter/PrinterOptionsKeys.h"
#include "Adapter/QorvikMediaPrinterOptionsAdapter.h"

namespace K = PrinterOptionsKey;

std::vector<int> QorvikMediaSpecialSettingsAdapter::GetPrintModeValues() { return Ints(K::kQualityValue); }

std::vector<wxString> QorvikMediaSpecialSettingsAdapter::GetPrintModeNames() { return Texts(K::kQualityName); }

// These texts come from the media preset, while the mode values and names above come from the
// printer's options.
std::vector<wxString> QorvikMediaSpecialSettingsAdapter::GetPrintModeLayerNames() {
  std::vector<wxString> names;
  GetStringArray(m_Type, m_MediaPresetId, "Output/Prn/Specific/CustomGui/Meta/Quality/LayerNames", names);
  return names;
}

// The index table holds one equal slice per resolution, and each element is a position in the
// value list. With two resolutions, table {0, 1, -1, 2} and values {10, 20, 30}, the second
// resolution reads -1 and 2 and gives {30}.
std::vector<int> QorvikMediaSpecialSettingsAdapter::GetPrintModesForResolution(double x, double y) {
  const std::vector<double> xs = Doubles(K::kResolutionX);
  const std::vector<double> ys = Doubles(K::kResolutionY);
  std::vector<int> modes;
  // The check for an empty list also keeps the modulo and the division below from dividing by
  // zero.
  if (xs.size() != ys.size() || xs.empty()) return modes;
  std::size_t position = 0;
  while (position < xs.size() && !(xs[position] == x && ys[position] == y)) ++position;
  // The match is exact on both axes; a resolution the printer doesn't list has no modes.
  if (position == xs.size()) return modes;
  const std::vector<int> table = Ints(K::kQualityIndex);
  // A table that doesn't divide evenly has no reliable slice borders, so nothing is returned.
  if (table.size() % xs.size() != 0) return modes;
  const std::size_t slice = table.size() / xs.size();
  const std::vector<int> values = Ints(K::kQualityValue);
  for (std::size_t k = position * slice; k < (position + 1) * slice; ++k) {
    const int index = table[k];
    // Negative or too large positions are skipped, so the result can be shorter than the slice.
    if (index >= 0 && static_cast<std::size_t>(index) < values.size()) modes.push_back(values[index]);
  }
  return modes;
}

// A stored 0 means bidirectional; the fallback of 1 makes a preset without the key count as not
// bidirectional.
bool QorvikMediaSpecialSettingsAdapter::IsPrintBidirectional() {
  return GetIntValue(m_Type, m_MediaPresetId, "Output/Prn/Specific/PrintDirection", 1) == 0;
}
