#pragma once
// The crop-marks section of the workflow finishing page: whether marks are printed, their type
// (standard, edge and corner, frame, tombo, the FOTOBA cutter marks), line colour or white ink,
// weight and length, the FOTOBA line thicknesses and job offsets, the distance to the job and the
// bleeds, with a preset bar of crop-mark presets. Every write is a pending change of the panel's
// ticket; lengths are kept in millimetres and shown in the display unit.
#include <array>

#include <wx/string.h>

#include "Adapter/ProductionAdapter.h"
#include "PropertiesBase/SubPropertiesPanelBase.h"

class CQorvikCropMarks;
class wxSpinCtrlDbl;

class QorvikFinishingCropMarksProperties : public SubPropertiesPanelBase {
 public:
  QorvikFinishingCropMarksProperties(wxWindow* parent, wxWindowID id = wxID_ANY,
                                     const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                                     int view = 0);
  ~QorvikFinishingCropMarksProperties() override;

  void UpdateProperties() override;
  int GetPanelId() override { return m_view != 0 ? 3201 : 2201; }
  void SetActive(bool on) override { OnFinishing_Crop_CheckBox_Changed(on); }
  bool IsActiveInTicket() override;

  bool DoesConnectedDeviceSupportWhiteInk();
  CQorvikCropMarks* GetForm() const { return m_form; }

 private:
  enum Bleed { kLeft, kRight, kTop, kBottom };

  void OnFinishing_Crop_CheckBox_Changed(bool on);
  void FillTypeNames();
  void Reload();
  void Load();
  void ApplyTypeLayout(bool on, int type);
  void ApplyActiveState(int type);
  void ApplyFotobaDefaults();
  void LoadFotoba();
  void SetBleedRanges(int type);
  void ShowFotobaUnitNames();
  void UpdateWarning();
  // White ink the device cannot print shows as a black line colour; ApplyWhiteInkFallback also
  // writes it so, as an applied preset's values are written.
  int ShownColourType();
  void ShowWhiteInkFallback();
  void ApplyWhiteInkFallback(bool notify);
  void SelectColourRadio();
  void SetVerticalLabel(int type);
  void ApplyBleedRule();
  void CheckBleedMinimum(wxSpinCtrlDbl* field);
  double DefaultLineWidth(int type);
  // The code of the type the choice shows.
  int ChosenType();
  void ShowVisibleGroups(bool fotoba, int type);

  void OnLimitToCollection(wxCommandEvent& event);
  void OnTypeChanged(wxCommandEvent& event);
  void OnColourPicked(wxCommandEvent& event);
  void OnCutSlug(wxCommandEvent& event);
  void OnWeight(wxCommandEvent& event);
  void OnHorizontalThickness(wxCommandEvent& event);
  void OnVerticalThickness(wxCommandEvent& event);
  void OnJobOffsetTop(wxCommandEvent& event);
  void OnJobOffsetBottom(wxCommandEvent& event);
  void OnDefault(wxCommandEvent& event);
  void OnSingleVerticalLine(wxCommandEvent& event);
  void OnLength(wxCommandEvent& event);
  void OnDistanceCommitted(wxCommandEvent& event);
  void OnBleedChanged(wxCommandEvent& event);
  void OnColourType(wxCommandEvent& event);
  void OnUnitChanged(wxCommandEvent& event);
  void OnKeyChanged(wxCommandEvent& event);
  void OnNamesRefresh(wxCommandEvent& event);
  void OnRightDown(wxMouseEvent&) {}
  void OnBleedingType(wxCommandEvent& event);

  ProductionAdapter m_adapter;
  CQorvikCropMarks* m_form = nullptr;
  int m_view;
  bool m_handling = false;
  bool m_weightRefresh = false;
  double m_cachedWeight = -1;
  std::array<double, 4> m_cachedBleeds{-1, -1, -1, -1};

  wxDECLARE_EVENT_TABLE();
};
