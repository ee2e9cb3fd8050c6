#pragma once
// The general page of a workflow (TT_WORKFLOW): name, description, creator, creation date and
// the clean-up switches. The page points the adapter at its workflow with SetTicket.
#include <wx/string.h>

#include "Adapter/PropertyAdapter.h"

class MarquillGeneralWorkflowAdapter : public BasePropertyAdapter {
 public:
  MarquillGeneralWorkflowAdapter();
  ~MarquillGeneralWorkflowAdapter() override = default;

  wxString GetName();
  wxString GetDescription();
  bool SetDescription(const wxString& description);
  wxString GetCreator();
  wxString GetCreationDate();
  int GetDeleteInputFiles();
  bool SetDeleteInputFiles(int mode);
  int GetDeleteOutputFiles();
  bool SetDeleteOutputFiles(int mode);
  bool IsDeleteSourceFilesInHotfolders();
  bool SetDeleteSourceFilesInHotfolders(bool remove);
};
