#pragma once
// One tab of the job-label section: the label of a single job (Page) or of a nested collection
// (Collection), each with its own keys. It picks and merges a job-label preset, sets the label's
// size, distance and font size, and opens the job-ticket footer editor. Every write is a
// pending change of the tab's ticket.
#include <wx/event.h>

#include "Adapter/ProductionAdapter.h"
#include "PropertiesBase/SubPropertiesPanelBase.h"

class CQorvikFooterTab;

enum FooterTabKind { kFooterTabPage = 0, kFooterTabCollection = 1 };

// The job-label presets may have changed; the id is the kind of the tab that raised it.
wxDECLARE_EVENT(wxEVT_JOB_TICKET_PRESETS_CHANGED, wxCommandEvent);

class QorvikLayoutFooterTab : public SubPropertiesPanelBase {
 public:
  static constexpr int kNoPresetEntry = -999;

  QorvikLayoutFooterTab(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, int kind);
  ~QorvikLayoutFooterTab() override;

  void UpdateProperties() override { RefreshFromTicket(); }
  int GetPanelId() override { return -1; }
  void SetActive(bool on) override { Activate(on); }

  // Attaches the tab's adapter to its ticket and answers whether the label is in use.
  int IsFooterUsed();
  // The display unit changed: fields, ranges and unit names follow; nothing is written.
  void OnUnitChanged();

  int GetKind() const { return m_kind; }
  bool IsReady() const { return m_ready; }
  CQorvikFooterTab* GetForm() const { return m_form; }

 private:
  bool IsPage() const { return m_kind == kFooterTabPage; }
  // The ticket the tab edits: for a nesting selection (job kind 2) the first selected job.
  void GetEffectiveTicket(int& type, int& id) const;
  void AttachAdapter();
  void Init();
  void FillPresetChoice();
  // Selects the entry of that name, ignoring case, or entry 0.
  void SelectPreset(const wxString& name);
  void RefreshFromTicket();
  void Activate(bool on);
  void MergePresetTicketToJobTicket(int page, ProductionAdapter& target);
  void EnableControls(bool on);
  void UpdatePageSizeCheckBox(bool on);
  void FetchDefaultLogoPreview();
  void ShowUnitName();

  void OnEditClicked(wxCommandEvent& event);
  void OnPresetSelected(wxCommandEvent& event);
  void OnWidthChanged(wxCommandEvent& event);
  void OnHeightChanged(wxCommandEvent& event);
  void OnFontSizeChanged(wxCommandEvent& event);
  void OnVerticalDistanceChanged(wxCommandEvent& event);
  void OnPresetsChanged(wxCommandEvent& event);
  void OnPageSizeClicked(wxCommandEvent& event);
  void OnRightDown(wxMouseEvent&) {}
  void OnMouseWheel(wxMouseEvent& event);

  ProductionAdapter m_adapter;
  const int m_kind;
  bool m_ready = false;
  CQorvikFooterTab* m_form = nullptr;

  wxDECLARE_EVENT_TABLE();
};
