#pragma once
// The tiling section of the workflow layout page: tiling type, tile size and counts, what is
// printed on each tile, and the overlap and glue-area dialog. Every edit is a pending change of
// the panel's ticket; switching tiling on switches nesting and step and repeat off.
#include "Adapter/ProductionAdapter.h"
#include "PropertiesBase/SubPropertiesPanelBase.h"

class CQorvikTilingTab_5_0;

class QorvikTilingProperties : public SubPropertiesPanelBase {
 public:
  QorvikTilingProperties(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                         const wxSize& size = wxDefaultSize, int mode = 0);
  ~QorvikTilingProperties() override;

  void RefreshFoldPanelState() override;
  void UpdateProperties() override;
  int GetPanelId() override { return m_mode == 1 ? 3103 : 2104; }
  void EnableChildren(bool enable) override { SubPropertiesPanelBase::EnableChildren(enable); }
  void SetActive(bool active) override;

  CQorvikTilingTab_5_0* GetForm() const { return m_form; }

 private:
  void Init(int mode);
  void SetupControls();
  void RefreshFromTicket();
  void TransferTicketToControls();
  void UpdateTilingTypeControls();
  void EnableNestingControls(bool enable);
  int SelectedTilingType() const;
  void AttachAdapter();
  bool ConflictsWithTiling();

  void OnTilingTypeSelected(wxCommandEvent& event);
  void OnTileWidthChanged(wxCommandEvent& event);
  void OnTileHeightChanged(wxCommandEvent& event);
  void OnTilesHorizontalChanged(wxCommandEvent& event);
  void OnTilesVerticalChanged(wxCommandEvent& event);
  void OnSpacingRowsChanged(wxCommandEvent& event);
  void OnSpacingColumnsChanged(wxCommandEvent& event);
  void OnRotate180Changed(wxCommandEvent& event);
  void OnNestAllTilesChanged(wxCommandEvent& event);
  void OnAllowRotationChanged(wxCommandEvent& event);
  void OnPrintTileNumberChanged(wxCommandEvent& event);
  void OnPrintPrinterNameChanged(wxCommandEvent& event);
  void OnPrintFileNameChanged(wxCommandEvent& event);
  void OnPrintResolutionChanged(wxCommandEvent& event);
  void OnCustomTextChanged(wxCommandEvent& event);
  void OnOverlapGlueClicked(wxCommandEvent& event);
  void OnKeyChanged(wxCommandEvent& event);
  void OnUnitChanged(wxCommandEvent& event);
  void OnRightDown(wxMouseEvent&) {}

  ProductionAdapter m_adapter;
  int m_mode;
  bool m_handlersArmed = false;
  CQorvikTilingTab_5_0* m_form = nullptr;

  wxDECLARE_EVENT_TABLE();
};
