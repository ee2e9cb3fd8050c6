#pragma once
// The job-detection section of the workflow File page: the workflow's hot folder on the
// server, starting and stopping its input, load balancing with other workflows on the same
// folder, holding jobs, priority, the virtual printer the server publishes for it and the
// colour settings of remotely imported jobs. Edits are pending changes of the panel's
// workflow; Start and Stop commit the pending changes of the inspector's tickets at once.
#include <memory>

#include <wx/string.h>

#include "PropertiesBase/SubPropertiesPanelBase.h"

class CQorvik_File_JobDetection_5_0;
class WorkflowTempInputAdapter;

class QorvikInputGeneralProperties : public SubPropertiesPanelBase {
 public:
  QorvikInputGeneralProperties(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                               const wxSize& size = wxDefaultSize);
  ~QorvikInputGeneralProperties() override;

  void UpdateProperties() override;
  int GetPanelId() override { return 2002; }
  void EnableChildren(bool enable) override;

  // The Choose button: asks for the hot folder.
  void OnDirChange(wxCommandEvent& event);

  CQorvik_File_JobDetection_5_0* GetForm() const { return m_form; }

 private:
  void LoadControls();
  void UpdateControlStates();
  // False, after a warning, for the server's job folder itself.
  bool IsValidHotFolder(const wxString& path);
  // False, after a note, while another running workflow watches the shown folder and load
  // balancing is off; with it on, switches it on in those workflows too.
  bool CheckLoadBalancing();
  void ShowHotFolder(const wxString& path);
  void ShowMessage(const char* titleKey, const wxString& message);
  bool IsJobFolder(const wxString& path);

  void OnReset(wxCommandEvent& event);
  void OnStartStop(wxCommandEvent& event);
  void OnLoadBalancing(wxCommandEvent& event);
  void OnVirtualPrinterSwitched(wxCommandEvent& event);
  void OnVirtualPrinterNameEdited(wxCommandEvent& event);
  void OnTextChangedOnFocusLoss(wxCommandEvent&) {}
  void OnRemoteSettings(wxCommandEvent& event);
  void OnWorkflowSettings(wxCommandEvent& event);
  void OnHoldJob(wxCommandEvent& event);
  void OnPriority(wxCommandEvent& event);
  void OnRightDown(wxMouseEvent&) {}

  CQorvik_File_JobDetection_5_0* m_form = nullptr;
  std::unique_ptr<WorkflowTempInputAdapter> m_adapter;
  bool m_ready = false;

  wxDECLARE_EVENT_TABLE();
};
