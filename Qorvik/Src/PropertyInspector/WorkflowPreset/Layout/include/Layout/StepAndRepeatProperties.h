#pragma once
// The step-and-repeat section of the workflow layout page: switches step and repeat on and off
// for the shown workflow or job and edits how the copies are arranged. Every edit is a pending
// change of the ticket; only the apply request sends them and the step-and-repeat command.
#include <wx/string.h>

#include "Adapter/ProductionAdapter.h"
#include "PropertiesBase/SubPropertiesPanelBase.h"

class CQorvikStepAndRepeatTab_7_0;
class wxSpinCtrlDbl;

// The id of the apply request (a button or an event of type kStepAndRepeatApplyEvent).
constexpr int kStepAndRepeatApplyId = 13717;
constexpr int kStepAndRepeatApplyEvent = 1000342;

class QorvikStepAndRepeatProperties : public SubPropertiesPanelBase {
 public:
  QorvikStepAndRepeatProperties(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                                const wxSize& size = wxDefaultSize);
  ~QorvikStepAndRepeatProperties() override;

  void RefreshFoldPanelState() override;
  void UpdateProperties() override;
  int GetPanelId() override { return 2103; }
  void SetActive(bool on) override;
  bool IsActiveInTicket() override;
  void RelayoutPanel() override;

  void DisableEnableSRControls(bool enable);
  void EnableStepAndRepeatMethodControls(int method);
  void UpdateStepAndRepeatPatternControls();

  CQorvikStepAndRepeatTab_7_0* GetForm() const { return m_form; }
  bool IsReady() const { return m_ready; }

 private:
  void Init();
  void EffectiveTicket(int& type, int& id) const;
  void AttachAdapter();
  void UpdateControls();
  void UpdateSpacingAndOffset();
  void UpdateOffsetValues();
  void ShowOffsetControls(int kind);
  void UpdateGapControls(bool enable);
  void EnablePatternControls(bool enable);
  void FillVerticalPatternChoice();
  void SelectVerticalPattern(int kind);
  void UpdatePatternUnitLabels();
  void UpdateHorizontalRange();
  void UpdateVerticalRange();
  void UpdatePatternValues();
  void ApplyUnitToPatternControls();
  double GetFullMediaWidth();
  double GetFullMediaHeight();
  double FullMediaSize(bool height);
  void EnableStepAndRepeat(bool on);
  // Which entry a remembered pattern text names.
  static bool IsCopies(const wxString& text);
  static bool IsFullWidth(const wxString& text);
  static bool IsCustomWidth(const wxString& text);
  static bool IsFullHeight(const wxString& text);
  static bool IsCustomHeight(const wxString& text);

  void OnRowSpacingChanged(wxCommandEvent& event);
  void OnColumnSpacingChanged(wxCommandEvent& event);
  void OnFlipRotateChoice(wxCommandEvent& event);
  void OnMirrorChecked(wxCommandEvent& event);
  void OnFillLastRowChecked(wxCommandEvent& event);
  void OnOffsetDirectionRadio(wxCommandEvent& event);
  void OnOffsetPercentChanged(wxCommandEvent& event);
  void OnMethodRadio(wxCommandEvent& event);
  void OnApply(wxCommandEvent& event);
  void OnUnitChanged(wxCommandEvent& event);
  void OnRefreshLists(wxCommandEvent&) {}
  void OnTicketKeyChanged(wxCommandEvent& event);
  void OnHorizontalPatternChoice(wxCommandEvent& event);
  void OnVerticalPatternChoice(wxCommandEvent& event);
  void OnTotalCopiesChanged(wxCommandEvent& event);
  void OnHorizontalValueChanged(wxCommandEvent& event);
  void OnVerticalValueChanged(wxCommandEvent& event);
  void OnGapTopChanged(wxCommandEvent& event);
  void OnGapLeftChanged(wxCommandEvent& event);
  void OnGapBottomChanged(wxCommandEvent& event);
  void OnGapRightChanged(wxCommandEvent& event);
  void OnCustomDropChanged(wxCommandEvent& event);
  void OnOffsetKindChoice(wxCommandEvent& event);
  void OnDropSizeChoice(wxCommandEvent& event);
  void OnRightDown(wxMouseEvent&) {}
  // Writes a space-around field when the panel is ready and the field enabled.
  void WriteGap(wxSpinCtrlDbl* field, bool (ProductionAdapter::*setter)(double));

  ProductionAdapter m_adapter;
  bool m_ready = false;
  wxString m_horizontalText;
  wxString m_verticalText;
  CQorvikStepAndRepeatTab_7_0* m_form = nullptr;

  wxDECLARE_EVENT_TABLE();
};
