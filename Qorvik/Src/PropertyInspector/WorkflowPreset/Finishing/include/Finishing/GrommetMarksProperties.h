#pragma once
// The grommet-marks section of the workflow finishing page: switches grommet marks on or off,
// holds their preset bar, type, line thickness, diameter, colour and margin, and opens the
// grommet adjustment dialog. Every write is a pending change of the panel's ticket. Grommet marks
// and cut marks exclude each other unless the server offers both at once.
#include "Adapter/ProductionAdapter.h"
#include "PropertiesBase/SubPropertiesPanelBase.h"

class CQorvikGrommetMarks;

class QorvikFinishingGrommetMarksProperties : public SubPropertiesPanelBase {
 public:
  QorvikFinishingGrommetMarksProperties(wxWindow* parent, wxWindowID id = wxID_ANY,
                                        const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                                        int view = 0);
  ~QorvikFinishingGrommetMarksProperties() override;

  void RefreshFoldPanelState() override;
  bool IsApplicable() override { return true; }
  void UpdateProperties() override;
  int GetPanelId() override { return m_view == 0 ? 2202 : 3202; }
  void SetActive(bool active) override;

  CQorvikGrommetMarks* GetForm() const { return m_form; }

 private:
  void InitializeDataMembers();
  void LoadFromTicket();
  void LoadValues();
  void UpdateControlStates();
  void SetThicknessRange(double diameterMm);
  wxString CircleName() const;

  void OnGrommetTypeChanged(wxCommandEvent& event);
  void OnGrommetColourChanged(wxCommandEvent& event);
  void OnDiameterChanged(wxCommandEvent& event);
  void OnLineThicknessChanged(wxCommandEvent& event);
  void OnMarginChanged(wxCommandEvent& event);
  void OnKeyChanged(wxCommandEvent& event);
  void OnUnitChanged(wxCommandEvent& event);
  void OnRightDown(wxMouseEvent&) {}
  void OnAdjustGrommets(wxCommandEvent& event);
  void OnLimitToCollectionChanged(wxCommandEvent& event);

  int m_view;
  ProductionAdapter m_adapter;
  CQorvikGrommetMarks* m_form = nullptr;
  bool m_handlersReady = false;

  wxDECLARE_EVENT_TABLE();
};
