#pragma once
// The print settings a job and a workflow share, on the adapter's own ticket: copies, page
// order and selection, printing beyond the printable area. Writes stay pending and return the
// pending-change list's result.
#include <wx/string.h>

#include "Adapter/PropertyAdapter.h"

class OutputPrintSettingsBase : public BasePropertyAdapter {
 public:
  int GetCopyCount();
  // Also switches the copy count on for more than one copy; a child's parent gets the same count.
  bool SetCopyCount(int copies);
  bool GetSortCopies();
  bool SetSortCopies(int sort);
  // "Output/InverseOrder" 0 means reverse order.
  bool GetReverseOrder();
  bool SetInverseOrder(int inverse);
  wxString GetPrintChoice();
  bool SetPrintChoice(const wxString& choice);
  bool SetPrintPages(const wxString& pages);
  bool SetPrintPagesUsed(int used);
  // Stored as its negation in "Workflow/Processing/StopOnCrop".
  bool GetPrintBeyondPrintableArea();
  bool SetPrintBeyondPrintableArea(bool beyond);

 protected:
  OutputPrintSettingsBase() = default;
};
