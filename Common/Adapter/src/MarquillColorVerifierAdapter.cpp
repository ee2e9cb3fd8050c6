/*
 * Reads and writes the verification settings of one ticket, m_TicketType and m_TicketId, for two
 * control strips. A strip number or a bool selects either one bit of a shared key or a key of the
 * strip's own. The PSD preset of a strip decides, through IsPsdStrip, which value keys the strip's
 * setters use. Writes meant for child jobs too go through the WithChildren helpers, and the option
 * queries start from the special settings found for the ticket.
 */
#include "Adapter/MarquillColorVerifierAdapter.h"

#include <algorithm>

#include <Localization/TranslationDictionary.h>

#include "Adapter/FindPrinterOptionsAdapter.h"
#include "Adapter/JobKind.h"
#include "Adapter/TicketTypes.h"
#include "VerifierKeys.h"

using verifier::MeasurementKey;
using verifier::StripKey;

namespace {

constexpr const char* kVerifyActive = "Workflow/Verify/Active";
constexpr const char* kStopOnFail = "Workflow/Verify/StopPrintingOnVerifyFail";
constexpr const char* kOptionIds = "Output/Prn/Info/Option/ID";
constexpr const char* kVerifyMode = "Output/Prn/Specific/Measurement/VerifyMode";
constexpr int kFirstMeasurementOption = 65;
constexpr int kSecondMeasurementOption = 64;

bool Contains(const wxVector<int>& ids, int id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

}  // namespace

// Each key is the first of three consecutive level slots in the PSD name list, each value the
// table row that shows them: {6, 5} puts slots 6 to 8 into row 5.
MarquillColorVerifierAdapter::MarquillColorVerifierAdapter()
    : m_psdRowMap{{0, 24}, {3, 25}, {6, 5}, {9, 6}, {12, 4}, {15, 11}, {18, 14}, {21, 13}, {24, 23}, {27, 26}} {}

MarquillColorVerifierAdapter::~MarquillColorVerifierAdapter() = default;

// Bit 0 is strip 1, bit 1 strip 2.
void MarquillColorVerifierAdapter::SetBit(const char* key, bool on, int strip) {
  const int bits = GetIntValue(key, 0);
  const int mine = verifier::IsFirstStrip(strip) ? 1 : 2;
  // Switching off also drops anything above bit 1: with 3 stored, strip 1 off gives 3 & 2 = 2, and
  // strip 2 stays on. Switching on keeps the other bits, so for strip 2 a stored 1 becomes 3.
  SetIntValue(key, on ? (bits | mine) : (bits & (3 & ~mine)));
}

bool MarquillColorVerifierAdapter::IsVerifyActive(int strip) {
  return (GetIntValue(kVerifyActive, 0) & (verifier::IsFirstStrip(strip) ? 1 : 2)) != 0;
}
void MarquillColorVerifierAdapter::SetVerifyActive(bool on, int strip) { SetBit(kVerifyActive, on, strip); }
bool MarquillColorVerifierAdapter::IsStopPrintingOnVerifyFail(int strip) {
  return (GetIntValue(kStopOnFail, 0) & (verifier::IsFirstStrip(strip) ? 1 : 2)) != 0;
}
void MarquillColorVerifierAdapter::SetStopPrintingOnVerifyFail(bool on, int strip) { SetBit(kStopOnFail, on, strip); }

bool MarquillColorVerifierAdapter::IsPrintLabel(int strip) {
  // Only a stored 1 counts as on, though the setter takes any int.
  return GetIntValue(StripKey("Workflow/Verify/PrintLabel", strip).c_str(), 0) == 1;
}
void MarquillColorVerifierAdapter::SetPrintLabel(int value, int strip) {
  SetIntValue(StripKey("Workflow/Verify/PrintLabel", strip).c_str(), value);
}
bool MarquillColorVerifierAdapter::IsPrintLabelPassed(int strip) {
  return GetIntValue(StripKey("Workflow/Verify/PrintLabelPassed", strip).c_str(), 0) == 1;
}
void MarquillColorVerifierAdapter::SetPrintLabelPassed(int value, int strip) {
  SetIntValue(StripKey("Workflow/Verify/PrintLabelPassed", strip).c_str(), value);
}
int MarquillColorVerifierAdapter::GetComparisonMethod(int strip) {
  // Gives 0 when nothing is stored, which ResultFlagSource takes as a preset id, since only a
  // negative one makes it read the ticket's own flags.
  return GetIntValue(StripKey("Workflow/Verify/ComparisonMethod", strip).c_str(), 0);
}
void MarquillColorVerifierAdapter::SetComparisonMethod(int presetId, int strip) {
  SetIntValue(StripKey("Workflow/Verify/ComparisonMethod", strip).c_str(), presetId);
}
wxString MarquillColorVerifierAdapter::GetCharacterizationData(int strip) {
  // With nothing stored this is a translated text, so comparing it with a fixed English string
  // fails in other languages.
  return GetStringValue(StripKey("Workflow/Verify/CharacterizationData", strip).c_str(),
                        TranslateKey("Generate from reference profile"));
}
void MarquillColorVerifierAdapter::SetCharacterizationData(const wxString& text, int strip) {
  SetStringValue(StripKey("Workflow/Verify/CharacterizationData", strip).c_str(), text);
}
void MarquillColorVerifierAdapter::SetMeasurementWorkflow(int value, int strip) {
  SetIntValue(StripKey("Workflow/Verify/MeasurementWorkflow", strip).c_str(), value);
}
int MarquillColorVerifierAdapter::GetDeltaEMode(bool secondStrip) {
  return GetIntValue(StripKey("Workflow/Verify/DeltaEMode", secondStrip).c_str(), 1);
}
void MarquillColorVerifierAdapter::SetDeltaEMode(int value, bool secondStrip) {
  SetIntValue(StripKey("Workflow/Verify/DeltaEMode", secondStrip).c_str(), value);
}
int MarquillColorVerifierAdapter::GetIlluminationMode(bool firstStrip) {
  // The bool means the first strip here, while GetDeltaEMode takes one for the second.
  return GetIntValue(MeasurementKey("Illumination/Mode", firstStrip ? 1 : 2).c_str(), 1);
}
void MarquillColorVerifierAdapter::SetIlluminationMode(int value, bool firstStrip) {
  SetIntValue(MeasurementKey("Illumination/Mode", firstStrip ? 1 : 2).c_str(), value);
}
bool MarquillColorVerifierAdapter::HasPSDPreset(int strip) { return IsPsdStrip(strip); }
bool MarquillColorVerifierAdapter::IsPsdStrip(int strip) {
  // 0, a negative number and a missing key all mean a strip without PSD. Set the preset before
  // writing a strip's names, values or decimals, since their keys are picked by this test.
  return GetIntValue(MeasurementKey("PSDPreset", strip).c_str(), -1) > 0;
}
void MarquillColorVerifierAdapter::SetPSDPreset(int value, int strip) {
  SetIntValue(MeasurementKey("PSDPreset", strip).c_str(), value);
}
int MarquillColorVerifierAdapter::IsStepRepeatActive() { return GetIntValue("Workflow/StepRepeat/Active", 0); }
int MarquillColorVerifierAdapter::IsTilingActive() { return GetIntValue("Workflow/Tiling/Active", 0); }

// The leading :: reaches the free function, which the member of the same name hides.
int MarquillColorVerifierAdapter::GetJobInputKind() { return ::GetJobInputKind(*this); }

// A step-and-repeat child is left out and reads its own ticket.
bool MarquillColorVerifierAdapter::ReadsFromParent() { return GetJobInputKind() == JOB_KIND_NESTING_CHILD; }

// Only a job has children; the base would look for them under the job of the workflow's id.
void MarquillColorVerifierAdapter::SetIntWithChildren(const char* key, int value) {
  if (m_TicketType == TT_JOB)
    SetIntValueWithChildren(key, value, -1);
  else
    SetIntValue(key, value);
}
void MarquillColorVerifierAdapter::SetDoubleWithChildren(const char* key, double value) {
  if (m_TicketType == TT_JOB)
    SetDoubleValueWithChildren(key, value, -1);
  else
    SetDoubleValue(key, value);
}
void MarquillColorVerifierAdapter::SetStringWithChildren(const char* key, const wxString& value) {
  if (m_TicketType == TT_JOB)
    SetStringValueWithChildren(key, value, -1);
  else
    SetStringValue(key, value);
}
void MarquillColorVerifierAdapter::RemoveWithChildren(const char* key) {
  if (m_TicketType == TT_JOB)
    RemoveValueWithChildren(key, -1);
  else
    RemoveValue(key);
}

void MarquillColorVerifierAdapter::GetPrinterOptionIds(wxVector<int>& ids) {
  const int options = CFindSpecialSettingsAdapter(m_TicketType, m_TicketId).GetSpecialSettingsId();
  GetIntVector(TT_PRINTEROPTIONS, options, kOptionIds, ids);
}

bool MarquillColorVerifierAdapter::HasFirstMeasurementOption() {
  wxVector<int> ids;
  GetPrinterOptionIds(ids);
  return Contains(ids, kFirstMeasurementOption);
}

bool MarquillColorVerifierAdapter::HasSecondMeasurementOption() {
  wxVector<int> ids;
  GetPrinterOptionIds(ids);
  return Contains(ids, kSecondMeasurementOption);
}

// Unlike HasFirstMeasurementOption, this looks up a workflow through its media preset, whose
// special settings then lead to the options.
bool MarquillColorVerifierAdapter::SupportsFirstMeasurementOption() {
  int type = m_TicketType;
  int id = m_TicketId;
  if (type == TT_WORKFLOW) {
    id = GetIntValue("Workflow/MediaPresetId", 0);
    type = TT_MEDIAPRESET;
  }
  const int options = CFindSpecialSettingsAdapter(type, id).GetSpecialSettingsId();
  return FindIntIndex(TT_PRINTEROPTIONS, options, kOptionIds, kFirstMeasurementOption) != -1;
}

// The key's presence alone counts, not its value. A workflow without it falls back on its media
// preset, and a lookup that throws counts as no.
bool MarquillColorVerifierAdapter::HasVerifyMode() {
  if (!GetContainer()) return false;
  try {
    if (KeyExists(m_TicketType, m_TicketId, kVerifyMode)) return true;
    return m_TicketType == TT_WORKFLOW &&
           KeyExists(TT_MEDIAPRESET, GetIntValue("Workflow/MediaPresetId", 0), kVerifyMode);
  } catch (...) {
    return false;
  }
}
