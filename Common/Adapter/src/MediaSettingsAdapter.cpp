/*
 * Reads and writes the paper settings of one media preset: size, tray, margins and measures. The
 * setters store exactly what they are given, each value on its own, and neither check it nor
 * update related values. Whether borderless printing applies depends on the printer as well, so
 * those questions first resolve the preset's printer info.
 */
#include "Adapter/MediaSettingsAdapter.h"

#include "Adapter/FindPrnPresetAdapter.h"
#include "Adapter/PrinterAdapter.h"
#include "Adapter/TicketTypes.h"

namespace {

const char kMediaWidth[] = "Output/Prn/Media/Size/Width";
const char kMediaHeight[] = "Output/Prn/Media/Size/Height";
const char kSizeId[] = "Output/Prn/Media/Size/ID";
const char kSource[] = "Output/Prn/Specific/MediaSource";

}  // namespace

CMediaSettingsAdapter::CMediaSettingsAdapter(int mediaPresetId) : m_PresetId(mediaPresetId) {}

double CMediaSettingsAdapter::GetWidth() { return GetDoubleValue(TT_MEDIAPRESET, m_PresetId, kMediaWidth, 0.0); }
void CMediaSettingsAdapter::SetWidth(double width) {
  SetDoubleValue(TT_MEDIAPRESET, m_PresetId, kMediaWidth, width, -1);
}
double CMediaSettingsAdapter::GetHeight() { return GetDoubleValue(TT_MEDIAPRESET, m_PresetId, kMediaHeight, 0.0); }
void CMediaSettingsAdapter::SetHeight(double height) {
  SetDoubleValue(TT_MEDIAPRESET, m_PresetId, kMediaHeight, height, -1);
}
int CMediaSettingsAdapter::GetSizeId() { return GetIntValue(TT_MEDIAPRESET, m_PresetId, kSizeId, 0); }
// Changes the ID alone. Width, height and size name have their own keys and setters, and a caller
// choosing another size sets those too if they are to match.
void CMediaSettingsAdapter::SetSizeId(int sizeId) { SetIntValue(TT_MEDIAPRESET, m_PresetId, kSizeId, sizeId, -1); }
void CMediaSettingsAdapter::SetSizeName(const wxString& name) {
  SetStringValue(TT_MEDIAPRESET, m_PresetId, "Output/Prn/Media/Size/Name", name, -1);
}
int CMediaSettingsAdapter::GetMediaSource() { return GetIntValue(TT_MEDIAPRESET, m_PresetId, kSource, 0); }
// As with the size, the tray's name is stored separately and is not changed along with the number.
void CMediaSettingsAdapter::SetMediaSource(int tray) { SetIntValue(TT_MEDIAPRESET, m_PresetId, kSource, tray, -1); }
void CMediaSettingsAdapter::SetMediaSourceName(const wxString& name) {
  SetStringValue(TT_MEDIAPRESET, m_PresetId, "Output/Prn/Specific/MediaSourceName", name, -1);
}

// Four separate writes whose results are not reported, so a caller can't tell from this method
// whether all the margins were stored.
void CMediaSettingsAdapter::SetMargins(const double& left, const double& right, const double& top,
                                       const double& bottom) {
  SetDoubleValue(TT_MEDIAPRESET, m_PresetId, "Output/Prn/Media/Margin/Left", left, -1);
  SetDoubleValue(TT_MEDIAPRESET, m_PresetId, "Output/Prn/Media/Margin/Right", right, -1);
  SetDoubleValue(TT_MEDIAPRESET, m_PresetId, "Output/Prn/Media/Margin/Top", top, -1);
  SetDoubleValue(TT_MEDIAPRESET, m_PresetId, "Output/Prn/Media/Margin/Bottom", bottom, -1);
}

void CMediaSettingsAdapter::SetMeasureLeftRight(const double& left, const double& right) {
  SetDoubleValue(TT_MEDIAPRESET, m_PresetId, "Output/Prn/Media/Measure/Left", left, -1);
  SetDoubleValue(TT_MEDIAPRESET, m_PresetId, "Output/Prn/Media/Measure/Right", right, -1);
}

int CMediaSettingsAdapter::GetLinearisationIndex() {
  return CFindPrnPresetAdapter(TT_MEDIAPRESET, m_PresetId).FindLinearisationIndex();
}

// A stored 1 counts only while the printer has the option. A preset with the flag set therefore
// answers false on a printer without it. CMediaPresetAdapter relies on this when it fits a paper.
bool CMediaSettingsAdapter::IsNoMargin() {
  return CPrinterInfoAdapter(GetLinearisationIndex()).HasNoMarginOption() &&
         GetIntValue(TT_MEDIAPRESET, m_PresetId, "Output/Prn/Specific/NoMargin", 0) == 1;
}

// Concerns the printer alone, not whether the preset has borderless printing switched on;
// IsNoMargin tells that.
bool CMediaSettingsAdapter::IsBorderlessSupported() {
  CPrinterInfoAdapter info(GetLinearisationIndex());
  return info.HasNoMarginOption() && info.HasOption700();
}

bool CMediaSettingsAdapter::SetIntArray(int ticketType, int ticketId, const char* key,
                                        const std::vector<int>& values) {
  // SetIntVector takes a wxVector, so the values are copied over in the same order.
  wxVector<int> copy(values.begin(), values.end());
  return SetIntVector(ticketType, ticketId, key, copy);
}
