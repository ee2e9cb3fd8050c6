#pragma once
// The nesting section of the workflow layout page: when a nesting is closed, how jobs are
// placed, uniform scaling, spacing and the passepartout. Writes are pending changes of the
// panel's ticket; nesting stays exclusive with tiling and step and repeat.
#include "Adapter/ProductionAdapter.h"
#include "PropertiesBase/SubPropertiesPanelBase.h"

class CQorvikNestingPassepartout_5_0;
class UpdateViewEvent;
class wxTextCtrl;

class QorvikNestingProperties : public SubPropertiesPanelBase {
 public:
  QorvikNestingProperties(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                          const wxSize& size = wxDefaultSize);
  ~QorvikNestingProperties() override;

  void RefreshFoldPanelState() override;
  void UpdateProperties() override;
  int GetPanelId() override { return 2102; }
  void SetActive(bool active) override;

  CQorvikNestingPassepartout_5_0* GetForm() const { return m_form; }

 private:
  void Init(int id);
  void RefreshControls();
  void ApplyNestingState(bool on);
  void PointAdapter();

  void OnUnitChanged(wxCommandEvent& event);
  void OnKeyChanged(wxCommandEvent& event);
  void OnLevelText(wxCommandEvent& event);
  void OnFillRuleRadio(wxCommandEvent& event);
  void OnNestingPeriodCheck(wxCommandEvent& event);
  void OnOptimizeChoice(wxCommandEvent& event);
  void OnOrientationChoice(wxCommandEvent& event);
  void OnUniformScalingCheck(wxCommandEvent& event);
  void OnScaleText(wxCommandEvent& event);
  void OnSpacingHorizontalText(wxCommandEvent& event);
  void OnSpacingVerticalText(wxCommandEvent& event);
  void OnGapTopText(wxCommandEvent& event);
  void OnGapLeftText(wxCommandEvent& event);
  void OnGapBottomText(wxCommandEvent& event);
  void OnGapRightText(wxCommandEvent& event);
  void OnRightDown(wxMouseEvent&) {}

  ProductionAdapter m_adapter;
  bool m_ready = false;
  bool m_automaticNesting = true;
  CQorvikNestingPassepartout_5_0* m_form = nullptr;

  wxDECLARE_EVENT_TABLE();
};
