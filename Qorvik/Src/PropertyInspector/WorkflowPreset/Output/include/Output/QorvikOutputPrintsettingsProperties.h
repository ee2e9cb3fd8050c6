#pragma once
// The print-settings section of a workflow's printer page: copies, collated copies, printing
// beyond the printable area, page selection and reverse order. Every edit is a pending change
// of the workflow ticket.
#include <atomic>

#include "PropertiesBase/SubPropertiesPanelBase.h"

class CQorvikOutputPrintSettings5_0;
class CTransparentStaticText;
class wxButton;
class wxCheckBox;
class wxChoice;
class wxSpinCtrlDbl;

class QorvikOutputPrintsettingsProperties : public SubPropertiesPanelBase {
 public:
  QorvikOutputPrintsettingsProperties(wxWindow* parent, int id, const wxPoint& pos, const wxSize& size);
  ~QorvikOutputPrintsettingsProperties() override;

  void UpdateProperties() override;
  int GetPanelId() override { return 2401; }
  void EnableChildren(bool enable) override;
  // Collated copies need more than one copy: a zero clears them, in the ticket too once loaded.
  void HandleActivateCopyCount(int active);

  CQorvikOutputPrintSettings5_0* GetForm() const { return m_form; }

 protected:
  wxButton* AdvancedSettingsButton() const { return m_advancedButton; }
  wxButton* OtherSettingsButton() const { return m_otherButton; }

 private:
  void InitializeDataMembers();
  void FitChoiceToEntries();
  void RefreshControls();
  void ApplyPrintPages();

  void OnCopiesCount_SpinCtrlChanged(wxCommandEvent& event);
  void OnSortCopies_CheckBoxChanged(wxCommandEvent& event);
  void OnCropImageCheckBoxChanged(wxCommandEvent& event);
  void OnPagesChoiceChanged(wxCommandEvent& event);
  void OnReverseOrderCheckBoxChanged(wxCommandEvent& event);
  void OnOtherSettingsButton(wxCommandEvent& event);
  void OnAdvancedSettingsButton(wxCommandEvent& event);
  void OnUpdateEvt(wxCommandEvent& event);
  void OnRightDown(wxMouseEvent&) {}

  CQorvikOutputPrintSettings5_0* m_form = nullptr;
  CTransparentStaticText* m_copiesLabel = nullptr;
  wxSpinCtrlDbl* m_copies = nullptr;
  wxCheckBox* m_printBeyondCheck = nullptr;
  wxCheckBox* m_sortCopiesCheck = nullptr;
  wxCheckBox* m_reverseOrderCheck = nullptr;
  wxChoice* m_pagesChoice = nullptr;
  wxButton* m_advancedButton = nullptr;
  wxButton* m_otherButton = nullptr;
  std::atomic<bool> m_ready{false};

  wxDECLARE_EVENT_TABLE();
};
