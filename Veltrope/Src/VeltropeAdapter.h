#pragma once
// The driver's view of one server ticket: the printer unique id of an output device and the
// flags that say whether local workflow or media settings are used.
#include <wx/string.h>

class CVeltropeAdapter {
 public:
  CVeltropeAdapter(int ticketType, int ticketId);
  virtual ~CVeltropeAdapter();

  // "Output/Prn/Config/UniqueID" of the ticket; empty when it has none.
  wxString GetPrinterUniqueID();
  bool GetWorkflowUseLocalSettings();
  bool GetMediaUseLocalSettings();

 private:
  int m_ticketType;
  int m_ticketId;
};
