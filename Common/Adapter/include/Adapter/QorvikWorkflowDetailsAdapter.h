#pragma once
// Copies, duplicates, moves and renames workflows (TT_WORKFLOW) and keeps their names unique
// per device. The caller points it at (TT_WORKFLOW, id) for the operations on its own ticket.
// Everything but SetWorkflowName goes to the server at once.
#include <vector>

#include <wx/string.h>

#include "Adapter/PropertyAdapter.h"

class QorvikWorkflowDetailsAdapter : public BasePropertyAdapter {
 public:
  ~QorvikWorkflowDetailsAdapter() override;

  // A new workflow on another device, copied from workflowId; its id, or -1 (nothing left on
  // the server).
  int CopyWorkpacePresetToDevice(const wxString& name, int workflowId, int deviceId, int mediaPresetId);
  // One copy per workflow on its own device, named uniquely there; stops at the first copy the
  // server did not make whole, newIds then holding the copies made.
  void DuplicateWorkFlowPreset(const std::vector<int>& ids, std::vector<int>& newIds);
  // Reconnects the workflow, keeping the device it had as the previous one; returns workflowId,
  // or -1 when the server did not take the move.
  int MoveWorkpacePresetToDevice(const wxString& name, int workflowId, int deviceId, int mediaPresetId);

  // base, or base_(n) with the smallest free n among the device's workflow names.
  wxString GetUniqueWorkflowName(int deviceId, const wxString& base);
  // Makes name unique on the device of sourceWorkflowId when a workflow there has it
  // (letter case aside).
  void MakeNameUniqueOnDevice(wxString& name, int sourceWorkflowId);

  wxString GetWorkflowName(int workflowId);
  wxString GetWorkflowUniqueID(int workflowId);
  int GetConnectedPrinterId(int workflowId);
  int GetOwnConnectedPrinterId();
  bool IsDefaultWorkflow(int workflowId);
  // Other workflows keep their flag. Immediate; true when the server took it.
  bool SetDefaultWorkflow(int workflowId, bool isDefault);
  // Immediate, on the own ticket; true when the server took it.
  bool RenameWorkflow(const wxString& name);
  // Pending, on the own ticket when it is one.
  void SetWorkflowName(const wxString& name);

 private:
  // The stamp of a new workflow, the ticket created and the list written; the new id or -1.
  int CreateStamped(SETMULTIPAR_LIST& list);
  // Adds the logged-in user when the source does not list it.
  void AddLoggedInUser(SETMULTIPAR_LIST& list, int sourceId);
};
