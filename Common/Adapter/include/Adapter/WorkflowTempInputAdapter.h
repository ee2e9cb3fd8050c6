#pragma once
// The input settings of a workflow (TT_WORKFLOW) or workflow template (TT_WORKFLOWTEMPLATE) the
// caller points the adapter at: hot folder, virtual printer, input state, PostScript, EPS and
// PDF interpretation, variable-data masks, load balancing and priority, and the server's UPDL
// status. Setters stay pending; EnableLoadBalancing writes each workflow it changes at once.
#include <vector>

#include <wx/arrstr.h>
#include <wx/dynarray.h>
#include <wx/string.h>
#include <wx/vector.h>

#include "Adapter/PropertyAdapter.h"

enum UPDLStatus : int { kUpdlNotAvailable = 0, kUpdlNotActive = 1, kUpdlActive = 2 };

class WorkflowTempInputAdapter : public BasePropertyAdapter {
 public:
  WorkflowTempInputAdapter() = default;
  ~WorkflowTempInputAdapter() override = default;

  wxString GetHotFolder();
  bool SetHotFolder(const wxString& folder);
  bool IsInputActive();
  bool SetInputState(bool active);
  wxString GetVirtualPrinterName();
  bool SetVirtualPrinterName(const wxString& name);
  bool IsVirtualPrinterActive();
  // Records nothing when the value is already the current one.
  bool SetVirtualPrinterActive(int active);
  bool GetHoldJob();
  bool SetHoldJob(int hold);
  bool IsLoadBalancingEnabled();
  bool SetLoadBalancing(int enabled);
  bool GetProcessingPriority();
  bool SetProcessingPriority(int priority);
  int GetSpeedFactor();
  bool SetSpeedFactor(int factor);
  // 1 for the stored 1, otherwise 2.
  int GetRemoteJobsPresetMode();
  bool SetRemoteJobsPresetMode(int mode);
  bool GetHandlePagesAsSeparateJobs();
  bool SetHandlePagesAsSeparateJobs(bool separate);
  bool GetDynamicSmoothing();
  bool SetDynamicSmoothing(bool smoothing);
  // 1, 2 or 3 as stored (anything else reads 1); 2 whenever UPDL is active.
  int GetInRIPSeparationsMode();
  bool SetInRIPSeparationsMode(int mode);
  bool GetNoImageEPSPDF();
  bool SetNoImageEPSPDF(int value);
  bool GetPDFWithOstrel();
  bool SetPDFWithOstrel(int value);
  bool GetIgnorePDLBlendingSpace();
  bool SetIgnorePDLBlendingSpace(bool ignore);
  bool GetCalculateSize();
  bool SetCalculateSize(int value);
  bool GetOverprintPreview();
  bool SetOverprintPreview(int value);
  int GetUseCropBox();
  bool SetUseCropBox(int value);
  int GetForceRGB();
  bool SetForceRGB(int value);
  int GetEPSInputResolution();
  // Both the horizontal and the vertical resolution.
  bool SetEPSInputResolution(int resolution);
  bool GetAbortIfFontMissing();
  bool SetAbortIfFontMissing(bool abort);
  int GetEpsTimeout();
  bool SetEpsTimeout(int seconds);
  int IsVDPEnabled();
  bool SetVDPEnabled(int enabled);
  wxString GetVDPMasterMask();
  bool SetVDPMasterMask(const wxString& mask);
  wxString GetVDPVariableMask();
  bool SetVDPVariableMask(const wxString& mask);
  void ClearVDPMasks();

  // The server's mask choices, last first.
  void GetVDPMasterMasks(wxArrayString& masks);
  void GetVDPVariableMasks(wxArrayString& masks);
  // The server's job folder with forward slashes.
  wxString GetJobFolder();
  bool IsAppleTalkPresent();
  int GetUPDLStatus();

  // Turns load balancing on in each listed workflow of the own ticket type that does not balance
  // yet, writing only that value to the server at once. False when one was not taken; nothing
  // of it stays pending.
  bool EnableLoadBalancing(const wxVector<int>& workflowIds);
  // The proposal trimmed at its end (the default printer name when empty), numbered " 1",
  // " 2", ... until no other workflow uses it.
  wxString GetUniqueVirtualPrinterName(wxString proposed);
  // No other workflow uses the name (case-sensitive); the own workflow's name does not count.
  bool IsVirtualPrinterNameUnique(const wxString& name);
  // The other active workflows whose hot folder is the folder (slashes either way, any case).
  bool IsHotfolderBeingMonitored(const wxString& folder, wxArrayInt& ids);

 private:
  void GetMasksReversed(const char* key, wxArrayString& masks);
  void GetOtherVirtualPrinterNames(std::vector<wxString>& names);
};
