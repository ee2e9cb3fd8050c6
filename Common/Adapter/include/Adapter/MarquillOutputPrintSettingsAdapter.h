#pragma once
// A job's print settings (TT_JOB). The model points the adapter at the job with SetTicket
// before each call.
#include <wx/arrstr.h>
#include <wx/string.h>

#include "Adapter/OutputPrintSettingsBase.h"

class MarquillOutputPrintSettingsAdapter : public OutputPrintSettingsBase {
 public:
  MarquillOutputPrintSettingsAdapter() = default;
  ~MarquillOutputPrintSettingsAdapter() override = default;

  // "Output/PrintAllPages" 0: only the selected pages print.
  bool IsPageSelectionUsed();
  bool EnablePrintAllPages(int all);
  // True while "Output/PrintPagesUsed" is 0.
  bool GetPrintPagesUsed();
  wxString GetPrintPagesRange();
  bool SetPrintPagesRange(const wxString& range);
  // The translated names of all, even and odd pages, in this order; the chosen one is stored
  // as the print choice.
  static void GetPrintChoiceNames(wxArrayString& names);
};
