/*
 * Reads and writes print settings of one ticket, identified by the type and id that a constructor
 * fixes; the workflow and job classes differ here only in the ticket type they pass. Most
 * accessors hand that pair and a key path straight to a typed read or write. Print separations
 * take more work: one choice is kept as two integers and is shown and matched as translated text,
 * so a text must be passed back in the language it was listed in.
 */
#include "Adapter/AdvanceSettingAdapter.h"

#include <Localization/TranslationDictionary.h>

#include "Adapter/TicketTypes.h"
#include "AdapterKeys.h"

namespace {

const char kFirstPrintableDot[] = "Process/FirstPrintableDot";
const char kMissingDots[] = "Process/MissingDots";
const char kNoise[] = "Process/Noise";
const char kPrintSeparations[] = "Workflow/PrintSeparations";
const char kSeparationsBlack[] = "Workflow/SeparationsBlack";

struct Separation {
  const char* key;
  int print;
  int black;
};
// The two numbers go to kPrintSeparations and kSeparationsBlack, so the three choices are stored
// as 0/0, 1/0 and 1/1.
constexpr Separation kMerged{"kMergeSeparation", 0, 0};
constexpr Separation kColoured{"kColoredSeparation", 1, 0};
constexpr Separation kGrey{"kGreySeparation", 1, 1};

}  // namespace

CQorvikAdvanceSettingAdapter::CQorvikAdvanceSettingAdapter(int workflowId)
    : CAdvanceSettingAdapterBase(TT_WORKFLOW, workflowId) {}

CMarquillAdvanceSettingAdapter::CMarquillAdvanceSettingAdapter(int jobId) : CAdvanceSettingAdapterBase(TT_JOB, jobId) {}

bool CAdvanceSettingAdapterBase::GetDynamicSmoothing() { return GetBoolValue(m_Type, m_Id, kDynamicSmoothing, false); }
bool CAdvanceSettingAdapterBase::SetDynamicSmoothing(bool smoothing) {
  return SetBoolValue(m_Type, m_Id, kDynamicSmoothing, smoothing, -1);
}
int CAdvanceSettingAdapterBase::GetFirstPrintableDot() { return GetIntValue(m_Type, m_Id, kFirstPrintableDot, 0); }
bool CAdvanceSettingAdapterBase::SetFirstPrintableDot(int dot) {
  return SetIntValue(m_Type, m_Id, kFirstPrintableDot, dot, -1);
}
int CAdvanceSettingAdapterBase::GetMissingDots() { return GetIntValue(m_Type, m_Id, kMissingDots, 0); }
bool CAdvanceSettingAdapterBase::SetMissingDots(int dots) { return SetIntValue(m_Type, m_Id, kMissingDots, dots, -1); }
int CAdvanceSettingAdapterBase::GetNoise() { return GetIntValue(m_Type, m_Id, kNoise, 0); }
bool CAdvanceSettingAdapterBase::SetNoise(int noise) { return SetIntValue(m_Type, m_Id, kNoise, noise, -1); }
bool CAdvanceSettingAdapterBase::SetOutputFilePath(const wxString& path) {
  return SetStringValue(m_Type, m_Id, "Output/OutputFilePath", path, -1);
}
bool CAdvanceSettingAdapterBase::SetFileOutputNaming(const wxString& pattern) {
  return SetStringValue(m_Type, m_Id, "Output/FileOutputNaming", pattern, -1);
}

void CAdvanceSettingAdapterBase::GetPrintSeparationNames(wxArrayString& names) {
  // Names are appended to what the caller already holds; an array that is reused must be emptied
  // first.
  for (const Separation& s : {kMerged, kColoured, kGrey}) names.Add(TranslateKey(s.key));
}

wxString CAdvanceSettingAdapterBase::GetPrintSeparations() {
  // An absent key reads as -1 and so counts as merged. The black key is consulted only once
  // separations are on: 1 and 0 give coloured, 1 and 1 give grey.
  if (GetIntValue(m_Type, m_Id, kPrintSeparations, -1) < 1) return TranslateKey(kMerged.key);
  if (GetIntValue(m_Type, m_Id, kSeparationsBlack, -1) < 1) return TranslateKey(kColoured.key);
  return TranslateKey(kGrey.key);
}

bool CAdvanceSettingAdapterBase::SetPrintSeparations(const wxString& name) {
  WriteSeparations(name);
  return true;
}

bool CAdvanceSettingAdapterBase::WriteSeparations(const wxString& name) {
  // The first match wins, so this order would decide between two choices whose translations were
  // equal.
  for (const Separation& s : {kGrey, kMerged, kColoured}) {
    if (name != TranslateKey(s.key)) continue;
    SetIntValue(m_Type, m_Id, kPrintSeparations, s.print, -1);
    // Written even when it is 0, because a 1 left from an earlier grey choice would make coloured
    // read back as grey.
    SetIntValue(m_Type, m_Id, kSeparationsBlack, s.black, -1);
    return true;
  }
  return false;
}

void CAdvanceSettingAdapterBase::GetFileNamingPatterns(wxArrayString& patterns) {
  patterns.Add("%count_%jobid_%job_%t_%p_%out_%cm_%res_%work_%date");
  patterns.Add("%order_%job_%jobid_%t_%p_%date");
  patterns.Add("%order_%count_%job_%jobid_%t_%p_%out_%cm");
}
