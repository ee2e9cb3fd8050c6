#pragma once
// The control-strip section of the Verify page: the two control strips printed beside a
// workflow's jobs (strip 1 a chart or the dynamic wedge, strip 2 a chart or none), their sheet,
// colour management and measurement mode, and the dynamic wedge's device, patch count, colour
// method and in-gamut option. Every edit is a pending change of the panel's ticket.
#include <wx/string.h>

#include "Adapter/MarquillColorVerifierAdapter.h"
#include "PropertiesBase/SubPropertiesPanelBase.h"

class CQorvikControlStrips_5_0;
class wxCheckBox;
class wxChoice;
class wxStaticBitmap;

class QorvikQualityControlStripProperties : public SubPropertiesPanelBase {
 public:
  QorvikQualityControlStripProperties(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                                      const wxSize& size = wxDefaultSize);
  ~QorvikQualityControlStripProperties() override;

  void UpdateProperties() override;
  int GetPanelId() override { return 2501; }

  CQorvikControlStrips_5_0* GetForm() const { return m_form; }
  // A chart printed with the printer's own measuring bar, which leaves no room for the other strip.
  static bool IsHpZStrip(const wxString& text);

 private:
  void InitializeDataMembers();
  void FillControlStripChoice(wxChoice* choice, bool withWedge);
  void FillMeasuringDeviceChoice();
  void LoadFromTicket();
  void WriteControlStrip(int strip);
  bool IsJobSheet(int strip) const;
  bool MeasurementSectionsAllowed() const;
  void UpdateMeasuringSections(bool wedgeUsed);
  void UpdateMeasurementModeRow(int strip, bool chosen);
  void LoadMeasurementModes();
  void RefillControlStripChoices();
  void ShowWarningMark(int strip, const wxString& text);
  void ShowMinimumWidthPopup(const wxString& text);
  void RunStripHandler(wxChoice* choice);
  bool HasWedgeEntry() const;
  void InsertWedgeEntry();

  void OnControlStrip1Changed(wxCommandEvent& event);
  void OnControlStrip2Changed(wxCommandEvent& event);
  void OnMeasurementModeChanged(wxCommandEvent& event);
  void OnColorManagementChanged(wxCommandEvent& event);
  void OnDynstripMethodChanged(wxCommandEvent& event);
  void OnNestingSheetChanged(wxCommandEvent& event);
  void OnMeasuringDeviceChanged(wxCommandEvent& event);
  void OnPatchCountChanged(wxCommandEvent& event);
  void OnInGamutChanged(wxCommandEvent& event);
  void OnKeyChanged(wxCommandEvent& event);
  void OnStripListChanged(wxCommandEvent& event);
  void OnRightDown(wxMouseEvent&) {}
  void OnStepRepeatChanged();
  void OnTilingChanged(int ticketId);
  void OnDynstripUsedChanged(int value);

  CQorvikControlStrips_5_0* m_form = nullptr;
  MarquillColorVerifierAdapter m_adapter;
  bool m_stepRepeatActive = false;
  bool m_tilingActive = false;
  bool m_handlersReady = true;
  int m_deviceId = -1;
  wxString m_deviceName;
  wxString m_patchCount;
  wxString m_stripText[2];
  wxString m_wedgePicture;

  wxDECLARE_EVENT_TABLE();
};
