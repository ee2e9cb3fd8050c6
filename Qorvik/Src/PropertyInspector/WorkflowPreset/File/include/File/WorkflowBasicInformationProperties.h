#pragma once
// The basic-information section of the workflow File page: the workflow's name and
// description, when and by whom it was created, and when its source and output files are
// deleted. Every edit is a pending change of the panel's workflow; the name is checked before
// the page saves.
#include "Adapter/MarquillGeneralWorkflowAdapter.h"
#include "PropertiesBase/SubPropertiesPanelBase.h"

class CQorvikWorkflowBasicInformation;
class wxChoice;
class wxSpinCtrlDbl;
class wxStaticText;

class WorkflowBasicInformationProperties : public SubPropertiesPanelBase {
 public:
  WorkflowBasicInformationProperties(wxWindow* parent, wxWindowID id = wxID_ANY,
                                     const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize);
  ~WorkflowBasicInformationProperties() override;

  void UpdateProperties() override;
  int GetPanelId() override { return 2001; }
  // False, after a message, when the workflow's name may not be saved.
  bool ValidateInput() override;

  CQorvikWorkflowBasicInformation* GetForm() const { return m_form; }

 private:
  // The three deletion policies of a choice, by the stored value's coding.
  enum Policy { kNever, kAtOnce, kAfterDays, kUnknown };

  void SetUp();
  void LoadFromTicket();
  void ShowCreationLine();
  void ShowSourcePolicy(int value);
  void ShowOutputPolicy(int value);
  // The output entries a source value allows, the first one selected.
  void FillOutputChoice(int sourceValue);
  static void ShowDays(wxSpinCtrlDbl* spin, wxStaticText* label, bool enabled, int days);
  static Policy PolicyOf(const wxChoice* choice);
  static void SelectPolicy(wxChoice* choice, Policy policy);

  void OnNameChanged(wxCommandEvent& event);
  void OnDescriptionChanged(wxCommandEvent& event);
  void OnSourcePolicy(wxCommandEvent& event);
  void OnDaysChanged(wxCommandEvent& event);
  void OnHotFolderClicked(wxCommandEvent& event);
  void OnOutputPolicy(wxCommandEvent& event);
  void OnKeyChanged(wxCommandEvent& event);
  void OnRightDown(wxMouseEvent&) {}

  MarquillGeneralWorkflowAdapter m_adapter;
  CQorvikWorkflowBasicInformation* m_form = nullptr;

  wxDECLARE_EVENT_TABLE();
};
