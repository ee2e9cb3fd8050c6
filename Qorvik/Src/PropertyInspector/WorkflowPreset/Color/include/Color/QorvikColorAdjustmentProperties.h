#pragma once
// The colour-adjustment section of the workflow's colour page: the control-strip switch, the
// CMYK and RGB correction tabs, brightness, contrast, saturation and blur/sharpen, and the
// colour-adjustment presets. The section caption's check box switches the adjustment on and
// off. Every edit is a pending change of the ticket.
#include "Adapter/ColorAdapter.h"
#include "PropertiesBase/SubPropertiesPanelBase.h"

class CPreset_UI;
class CQorvikColorAdjustment5_0;
class ColorAdjustmentTab;
class SubPropertiesBrowserNotebook;
class wxCheckBox;
class wxSlider;
class wxTextCtrl;

class QorvikColorAdjustmentProperties : public SubPropertiesPanelBase {
 public:
  // view is kept for the callers' sake; the section shows the same in every view.
  QorvikColorAdjustmentProperties(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, int view);
  ~QorvikColorAdjustmentProperties() override;

  void RefreshFoldPanelState() override;
  void UpdateProperties() override;
  int GetPanelId() override { return 2301; }
  void SetActive(bool active) override;

  // Whether any slider of the section or of its tabs stands off 0.
  bool HasAdjustment() const;
  // The one adapter through which the section and both tabs read and write the ticket.
  ColorAdapter& GetColorAdapter() { return m_adapter; }

  int GetView() const { return m_view; }
  CQorvikColorAdjustment5_0* GetForm() const { return m_form; }
  ColorAdjustmentTab* GetCmykTab() const { return m_cmykTab; }
  ColorAdjustmentTab* GetRgbTab() const { return m_rgbTab; }

 private:
  struct ValueRow {
    wxSlider* slider;
    wxTextCtrl* field;
    void (ColorAdapter::*set)(int, bool);
    int (ColorAdapter::*get)(bool);
  };

  void InitializeDataMembers();
  void CreateTabs();
  void EnableControls(bool on);
  void LoadValues();
  void UpdateTabs();
  // The row of a slider's or a field's id; null for any other id.
  const ValueRow* RowOf(int id) const;
  void WriteSliderValue(int id);
  void WriteChanged();

  void OnControlStripChecked(wxCommandEvent& event);
  void OnSliderChanged(wxCommandEvent& event);
  void OnTextChanged(wxCommandEvent& event);
  void OnKillFocus(wxFocusEvent& event);
  void OnKeyChanged(wxCommandEvent& event);
  void OnRightDown(wxMouseEvent&) {}

  ColorAdapter m_adapter;
  CQorvikColorAdjustment5_0* m_form = nullptr;
  CPreset_UI* m_presetBar = nullptr;
  wxCheckBox* m_controlStrip = nullptr;
  SubPropertiesBrowserNotebook* m_notebook = nullptr;
  ValueRow m_rows[4] = {};
  ColorAdjustmentTab* m_cmykTab = nullptr;
  ColorAdjustmentTab* m_rgbTab = nullptr;
  const int m_view;
  bool m_ready = false;

  wxDECLARE_EVENT_TABLE();
};
