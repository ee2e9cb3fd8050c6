// The production adapter's general job operations and the job placement.
#include "Adapter/ProductionAdapter.h"

#include <array>

#include <Localization/TranslationDictionary.h>
#include <Quillet/Quillet.h>

#include "Adapter/SupportedFeatureAdapter.h"
#include "Adapter/TicketTypes.h"

namespace {

// Also sets the default in IsSystemJob, which is this value plus one.
constexpr int kSystemUserId = 16777215;

// The two halves of one packed code, each in the range 0 to 3.
struct Alignment {
  int horizontal;
  int vertical;
};
// Index: the packed code. Code 15 is never produced and reads like an unknown code.
constexpr std::array<Alignment, 17> kAlignments{{{0, 0}, {1, 0}, {2, 0}, {2, 2}, {0, 2}, {1, 2},
                                                 {0, 1}, {2, 1}, {1, 1}, {3, 3}, {3, 0}, {3, 2},
                                                 {3, 1}, {0, 3}, {2, 3}, {0, 0}, {1, 3}}};

// Codes outside 1 to 16 are turned away before the table is indexed, so a missing value read as -1
// gives {0, 0}. Code 5, for example, gives horizontal 1 and vertical 2.
Alignment AlignmentOf(int code) {
  if (code < 1 || code > 16 || code == 15) return {0, 0};
  return kAlignments[static_cast<size_t>(code)];
}

// The key is a translation key, not display text; both lookups below translate it before they
// return or compare it.
struct NamedCode {
  int code;
  const char* key;
};
// Entries are found by their code, not their position, because 16 follows 3. The first entry is
// also the fallback text for unknown codes, so code 0 has to stay in front.
constexpr std::array<NamedCode, 5> kRotations{
    {{0, "kROTATE_0"}, {1, "kROTATE_90"}, {2, "kROTATE_180"}, {3, "kROTATE_270"}, {16, "kMINIMIZE_PAPER_USE"}}};
constexpr std::array<NamedCode, 6> kScaleModes{{{0, "kFIT_NONE"},
                                                {1, "kFIT_TOPAGE"},
                                                {2, "kFIT_TOWIDTH"},
                                                {3, "kFIT_TOHEIGHT"},
                                                {4, "kFIT_PERCENTAGE"},
                                                {5, "Scale job numerically"}}};

// An unknown code gets the text of the first entry: rotation 7 reads like rotation 0. The table
// must therefore have at least one entry.
template <size_t N>
wxString TextOfCode(const std::array<NamedCode, N>& table, int code) {
  for (const NamedCode& entry : table)
    if (entry.code == code) return TranslateKey(entry.key);
  return TranslateKey(table.front().key);
}

// The first entry whose translated name is the text, in the order given; 0 for none.
template <class Keys>
int CodeOfName(const Keys& keysInOrder, const wxString& name) {
  // The comparison is made on the translated text, so the name has to come from the same
  // dictionary language that is active now.
  for (const NamedCode& entry : keysInOrder)
    if (TranslateKey(entry.key) == name) return entry.code;
  return 0;
}

// Codes 1 and 3 are the 90 and 270 degree entries of kRotations. Code 16 does not count as a turn
// here.
bool IsQuarterTurn(int rotation) { return rotation == 1 || rotation == 3; }

}  // namespace

// Hands out a reference, not a copy, so the same calling code can read or write either the preset
// or this adapter's own ticket.
ParentBasePropertyAdapter& ProductionAdapter::Side(bool fromPreset) {
  if (fromPreset) return m_Preset;
  return *this;
}

int ProductionAdapter::ConnectedDevice() { return GetIntValue("Workflow/ConnectedPrinter/ID", -1); }

bool ProductionAdapter::IsSystemJob(int jobId) {
  // The default lies one above the system's id, so a job whose user ID is absent is not taken for
  // a system job.
  const bool system = GetIntValue(TT_JOB, jobId, "Job/Identification/UserID", kSystemUserId + 1) == kSystemUserId;
  if (system) QLOG(6, "ProductionAdapter::IsSystemJob(): The job belongs to system");
  else QLOG(6, "ProductionAdapter::IsSystemJob(): The job not belongs to system");
  return system;
}

void ProductionAdapter::SetJobNotRipped() {
  // A job with a parent has the flag cleared on the parent instead of on itself. Any ID from 0 up
  // counts as a parent.
  const int parent = GetIntValue(TT_JOB, GetTicketId(), "General/ParentID", -1);
  if (parent < 0) SetIntValue("Job/Identification/Ripped", 0);
  else SetIntValue(TT_JOB, parent, "Job/Identification/Ripped", 0, -1);
}

bool ProductionAdapter::HasPrepareITXML() { return GetBoolValue("Input/PDF/HasPrepareITXML", false); }

int ProductionAdapter::GetAlignmentHorizontalPart(int code) { return AlignmentOf(code).horizontal; }
int ProductionAdapter::GetAlignmentVerticalPart(int code) { return AlignmentOf(code).vertical; }

// The inverse of AlignmentOf. With a vertical part out of range, horizontal 1 and 2 are returned
// unchanged, since codes 1 and 2 are exactly these parts with vertical 0; other horizontal parts
// give 0.
int ProductionAdapter::PackAlignment(int horizontal, int vertical) {
  if (horizontal < 0 || horizontal > 3) return 0;
  if (vertical < 0 || vertical > 3) return horizontal == 1 || horizontal == 2 ? horizontal : 0;
  // The table holds each of the 16 pairs once when code 15 is left out, so any pair in range is
  // found here. Horizontal 2 with vertical 1, for example, gives 7.
  for (int code = 0; code <= 16; ++code) {
    if (code == 15) continue;
    const Alignment& a = kAlignments[static_cast<size_t>(code)];
    if (a.horizontal == horizontal && a.vertical == vertical) return code;
  }
  return 0;
}

int ProductionAdapter::GetAlignmentHorizontal() {
  return GetAlignmentHorizontalPart(GetIntValue("Edit/Alignment", -1));
}
int ProductionAdapter::GetAlignmentVertical() { return GetAlignmentVerticalPart(GetIntValue("Edit/Alignment", -1)); }
// Both parts share one stored value, so the other part is read back and packed again. With code 5
// stored, which is (1, 2), setting horizontal 2 packs (2, 2) and stores 3.
bool ProductionAdapter::SetAlignmentHorizontal(int horizontal) {
  return SetIntValue("Edit/Alignment", PackAlignment(horizontal, GetAlignmentVertical()));
}
bool ProductionAdapter::SetAlignmentVertical(int vertical) {
  return SetIntValue("Edit/Alignment", PackAlignment(GetAlignmentHorizontal(), vertical));
}

bool ProductionAdapter::GetMirrorHorizontal() {
  // The value works like two flags: 1 is horizontal, 2 is vertical and 3 is both.
  const int mirror = GetIntValue("Edit/Mirror", 0);
  return mirror == 1 || mirror == 3;
}
bool ProductionAdapter::GetMirrorVertical() {
  const int mirror = GetIntValue("Edit/Mirror", 0);
  return mirror == 2 || mirror == 3;
}
bool ProductionAdapter::SetMirror(int mirror) { return SetIntValue("Edit/Mirror", mirror); }

// Until an offset is stored, the left margin of the connected printer stands in for it, so the
// result changes with the printer. Without a printer the default is 0.
double ProductionAdapter::GetHorizontalOffset() {
  const int device = ConnectedDevice();
  const double margin = device == -1 ? 0 : GetDoubleValue(TT_OUTPUTDEVICE, device, "Output/Prn/Media/Margin/Left", 0);
  return GetDoubleValue("Edit/HorizontalOffset", margin);
}
double ProductionAdapter::GetVerticalOffset() {
  const int device = ConnectedDevice();
  const double margin = device == -1 ? 0 : GetDoubleValue(TT_OUTPUTDEVICE, device, "Output/Prn/Media/Margin/Top", 0);
  return GetDoubleValue("Edit/VerticalOffset", margin);
}
bool ProductionAdapter::SetHorizontalOffset(double mm) { return SetDoubleValue("Edit/HorizontalOffset", mm); }
bool ProductionAdapter::SetVerticalOffset(double mm) { return SetDoubleValue("Edit/VerticalOffset", mm); }

wxString ProductionAdapter::GetRotationModeText() {
  return TextOfCode(kRotations, GetIntValue(0, "Edit/RotationMode", 0));
}

// The position in this list is not the rotation code, as the optional entry comes first and has
// code 16. Convert a selection with GetRotationModeFromName.
void ProductionAdapter::GetRotationModeNames(wxArrayString& names) {
  names.Clear();
  if (SupportedFeatureAdapter().IsFeature4Supported()) names.Add(TranslateKey("kMINIMIZE_PAPER_USE"));
  for (const char* key : {"kROTATE_0", "kROTATE_90", "kROTATE_180", "kROTATE_270"}) names.Add(TranslateKey(key));
}

int ProductionAdapter::GetRotationModeFromName(const wxString& name) {
  // Code 0 is what any other text gives.
  static constexpr std::array<NamedCode, 4> kTurns{
      {{1, "kROTATE_90"}, {2, "kROTATE_180"}, {3, "kROTATE_270"}, {16, "kMINIMIZE_PAPER_USE"}}};
  return CodeOfName(kTurns, name);
}

bool ProductionAdapter::SetRotationModeByName(const wxString& name) {
  return SetIntValue("Edit/RotationMode", GetRotationModeFromName(name));
}

int ProductionAdapter::GetScaleMode(bool) { return GetIntValue(0, "Edit/ScaleMode", 0); }
wxString ProductionAdapter::GetScaleModeText(bool ignored) { return TextOfCode(kScaleModes, GetScaleMode(ignored)); }

// A special printer class has no fit-to-page, width or height entries. List positions then differ
// from the codes: position 1 is code 4 there, so go through GetScaleModeFromName.
void ProductionAdapter::GetScaleModeNames(wxArrayString& names, bool) {
  names.Clear();
  names.Add(TranslateKey("kFIT_NONE"));
  if (!IsSpecialPrinterClass())
    for (const char* key : {"kFIT_TOPAGE", "kFIT_TOWIDTH", "kFIT_TOHEIGHT"}) names.Add(TranslateKey(key));
  names.Add(TranslateKey("kFIT_PERCENTAGE"));
  names.Add(TranslateKey("Scale job numerically"));
}

int ProductionAdapter::GetScaleModeFromName(const wxString& name) {
  // The order matters only if two keys translate to the same text; then the earlier entry wins.
  static constexpr std::array<NamedCode, 6> kLookupOrder{{{0, "kFIT_NONE"},
                                                          {4, "kFIT_PERCENTAGE"},
                                                          {3, "kFIT_TOHEIGHT"},
                                                          {1, "kFIT_TOPAGE"},
                                                          {2, "kFIT_TOWIDTH"},
                                                          {5, "Scale job numerically"}}};
  return CodeOfName(kLookupOrder, name);
}

bool ProductionAdapter::SetScaleModeByName(const wxString& name, bool skip) {
  // With skip set, nothing is written and the result is false.
  if (skip) return false;
  return SetIntValue("Edit/ScaleMode", GetScaleModeFromName(name));
}

double ProductionAdapter::GetScaleFactorX() { return GetDoubleValue("Edit/ScaleFactorX", -1); }
double ProductionAdapter::GetScaleFactorY() { return GetDoubleValue("Edit/ScaleFactorY", -1); }

// At a quarter turn the X factor is stored under the Y key. The getters read the keys as they
// stand, so after setting X to 50 at rotation 1, GetScaleFactorY returns 50. Zero or a negative
// percentage is stored as 100.
bool ProductionAdapter::SetScaleFactorX(double percent) {
  // Going through the text maps an unknown stored code to the first rotation, which is no quarter
  // turn.
  const bool swapped = IsQuarterTurn(GetRotationModeFromName(GetRotationModeText()));
  return SetDoubleValue(swapped ? "Edit/ScaleFactorY" : "Edit/ScaleFactorX", percent <= 0 ? 100 : percent);
}
// Mirrors SetScaleFactorX; both must use the same test, or the two factors would land on one key.
bool ProductionAdapter::SetScaleFactorY(double percent) {
  const bool swapped = IsQuarterTurn(GetRotationModeFromName(GetRotationModeText()));
  return SetDoubleValue(swapped ? "Edit/ScaleFactorX" : "Edit/ScaleFactorY", percent <= 0 ? 100 : percent);
}

double ProductionAdapter::GetScaleWidth(bool) { return GetDoubleValue("Edit/ScaleWidth", 0); }
double ProductionAdapter::GetScaleHeight(bool) { return GetDoubleValue("Edit/ScaleHeight", 0); }
// The skip test comes first, so the write is not even attempted when it is set.
bool ProductionAdapter::SetScaleWidth(double mm, bool skip) { return !skip && SetDoubleValue("Edit/ScaleWidth", mm); }
bool ProductionAdapter::SetScaleHeight(double mm, bool skip) {
  return !skip && SetDoubleValue("Edit/ScaleHeight", mm);
}
int ProductionAdapter::GetScaleKeepingProportion() { return GetIntValue("Edit/ScaleKeepingProportion", 1); }
bool ProductionAdapter::SetScaleKeepingProportion(int keep) { return SetIntValue("Edit/ScaleKeepingProportion", keep); }

double ProductionAdapter::GetJobLeftMargin() { return GetDoubleValue("Edit/JobLeftMargin", 0); }
double ProductionAdapter::GetJobRightMargin() { return GetDoubleValue("Edit/JobRightMargin", 0); }
double ProductionAdapter::GetJobTopMargin() { return GetDoubleValue("Edit/JobTopMargin", 0); }
double ProductionAdapter::GetJobBottomMargin() { return GetDoubleValue("Edit/JobBottomMargin", 0); }
bool ProductionAdapter::SetJobLeftMargin(double mm) { return SetDoubleValue("Edit/JobLeftMargin", mm); }
bool ProductionAdapter::SetJobRightMargin(double mm) { return SetDoubleValue("Edit/JobRightMargin", mm); }
bool ProductionAdapter::SetJobTopMargin(double mm) { return SetDoubleValue("Edit/JobTopMargin", mm); }
bool ProductionAdapter::SetJobBottomMargin(double mm) { return SetDoubleValue("Edit/JobBottomMargin", mm); }
bool ProductionAdapter::IsMarginLinkEnabled() { return GetIntValue("Edit/LinkEnabled", 0) == 1; }
bool ProductionAdapter::SetMarginLinkEnabled(bool enabled) { return SetBoolValue("Edit/LinkEnabled", enabled); }
