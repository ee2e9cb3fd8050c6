#pragma once
// Advanced processing of a workflow (TT_WORKFLOW) or a job (TT_JOB): dot compensation, noise,
// dynamic smoothing, how separations are printed, and the file output's path and naming. One
// implementation for the workflow twin and the job twin; every call names (type, id) and the
// writes stay pending.
#include <wx/arrstr.h>
#include <wx/string.h>

#include "Adapter/PropertyAdapter.h"

class CAdvanceSettingAdapterBase : public BasePropertyAdapter {
 public:
  bool GetDynamicSmoothing();
  bool SetDynamicSmoothing(bool smoothing);
  int GetFirstPrintableDot();
  bool SetFirstPrintableDot(int dot);
  int GetMissingDots();
  bool SetMissingDots(int dots);
  int GetNoise();
  bool SetNoise(int noise);
  bool SetOutputFilePath(const wxString& path);
  bool SetFileOutputNaming(const wxString& pattern);

  // The translated names of merged, coloured and grey separations, in this order.
  void GetPrintSeparationNames(wxArrayString& names);
  wxString GetPrintSeparations();
  // Writes the keys of the translated name given; another text writes nothing. True.
  bool SetPrintSeparations(const wxString& name);
  // The three file-name patterns offered for file output.
  void GetFileNamingPatterns(wxArrayString& patterns);

 protected:
  CAdvanceSettingAdapterBase(int ticketType, int ticketId) : m_Type(ticketType), m_Id(ticketId) {}
  // False, nothing written, when the text names no separation mode.
  bool WriteSeparations(const wxString& name);

 private:
  const int m_Type;
  const int m_Id;
};

class CQorvikAdvanceSettingAdapter : public CAdvanceSettingAdapterBase {
 public:
  explicit CQorvikAdvanceSettingAdapter(int workflowId);
  ~CQorvikAdvanceSettingAdapter() override = default;
};

class CMarquillAdvanceSettingAdapter : public CAdvanceSettingAdapterBase {
 public:
  explicit CMarquillAdvanceSettingAdapter(int jobId);
  ~CMarquillAdvanceSettingAdapter() override = default;

  bool IsDynamicSmoothing() { return GetDynamicSmoothing(); }
  wxString GetSeparationModeText() { return GetPrintSeparations(); }
  // Writes the keys of the translated name given; false, nothing written, for another text.
  bool SetSeparationModeText(const wxString& name) { return WriteSeparations(name); }
  void GetSeparationModeChoices(wxArrayString& names) { GetPrintSeparationNames(names); }
};
