#pragma once
// The "Media Correction" section of a media preset: the media size correction (a target length
// and a correction in percent, or the measured actual length, for width and length; shown only
// when the printer offers it) and the media feed adjustment (target and actual paper length),
// with a preset bar of named corrections. Edits are pending changes of the preset.
#include "PropertiesBase/SubPropertiesPanelBase.h"

class CQorvikOutputMediaCorrection_fbp;
class wxSpinEvent;

class CQorvikMediaCorrectionProperties : public SubPropertiesPanelBase {
 public:
  CQorvikMediaCorrectionProperties(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                                   const wxSize& size = wxDefaultSize);
  ~CQorvikMediaCorrectionProperties() override;

  // False for printers of types 5, 8 and 15.
  bool IsApplicable() override;
  void UpdateProperties() override;
  int GetPanelId() override { return 2603; }

  CQorvikOutputMediaCorrection_fbp* GetForm() const { return m_form; }

 private:
  void SetupControls();
  void RefreshFeedAdjustment();
  void RefreshSizeCorrection();

  void OnKeyChanged(wxCommandEvent& event);
  void OnFeedLengthChanged(wxCommandEvent& event);
  void OnTargetLengthChanged(wxSpinEvent& event);
  void OnActualLengthChanged(wxSpinEvent& event);
  void OnLengthCorrectionChanged(wxSpinEvent& event);
  void OnTargetWidthChanged(wxSpinEvent& event);
  void OnActualWidthChanged(wxSpinEvent& event);
  void OnWidthCorrectionChanged(wxSpinEvent& event);

  CQorvikOutputMediaCorrection_fbp* m_form = nullptr;
  // Clear while the panel builds or writes into its fields: the handlers then do nothing.
  bool m_handling = false;

  wxDECLARE_EVENT_TABLE();
};
