#pragma once
// The job merge section of the workflow File page: with job merge on, jobs of the same file
// name are told apart as master and content by two keywords in their names. The section's
// caption check box switches the feature; the keyword lists come from the server.
#include "Adapter/WorkflowTempInputAdapter.h"
#include "PropertiesBase/SubPropertiesPanelBase.h"

class CQorvik_File_JobMerge_5_0;
class wxComboBox;

class QorvikFileJobMergeProperties : public SubPropertiesPanelBase {
 public:
  QorvikFileJobMergeProperties(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                               const wxSize& size = wxDefaultSize);
  ~QorvikFileJobMergeProperties() override;

  void RefreshFoldPanelState() override;
  // Not for a job whose special job type is 1.
  bool IsApplicable() override;
  void UpdateProperties() override;
  int GetPanelId() override { return 2006; }
  void SetActive(bool active) override;
  void RelayoutPanel() override;

  // The server's keywords, the last stored first.
  void FillMasterKeywords();
  void FillContentKeywords();
  void LoadControls();

  CQorvik_File_JobMerge_5_0* GetForm() const { return m_form; }

 private:
  bool IsFeatureOn() { return m_adapter.IsVDPEnabled() == 1; }
  void EnableKeywords();
  static void ReplaceEntries(wxComboBox* combo, const wxArrayString& entries);

  void OnMasterKeyword(wxCommandEvent& event);
  void OnContentKeyword(wxCommandEvent& event);
  void OnListsRefreshed(wxCommandEvent&) {}
  void OnKeyChanged(wxCommandEvent& event);
  void OnRightDown(wxMouseEvent&) {}

  CQorvik_File_JobMerge_5_0* m_form = nullptr;
  WorkflowTempInputAdapter m_adapter;
  bool m_ready = false;

  wxDECLARE_EVENT_TABLE();
};
