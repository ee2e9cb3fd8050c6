#pragma once
// The settings table: a wxGrid with icons in chosen column labels, a one-click row selection
// mode and column widths kept in the application configuration. Automation tools read it as
// a list view through AUTLGridCtrl.
#include <map>

#include <wx/bitmap.h>
#include <wx/grid.h>

#include "custom_control/Automation.h"

class AUTLGridCtrl : public AUTLListCtrlT<AUTLGridCtrl, wxGrid> {
 public:
  using AUTLListCtrlT<AUTLGridCtrl, wxGrid>::AUTLListCtrlT;

  // "ListCtrl", and the list-view queries answered from the grid's rows and columns; a row
  // or column out of range, an unusable record and any other message go unanswered.
  AutomationReply MSWWindowProc(std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam) override;
};

class EzGrid : public AUTLGridCtrl {
 public:
  EzGrid(wxWindow* parent, wxWindowID id, const wxPoint& position = wxDefaultPosition,
         const wxSize& size = wxDefaultSize, long style = wxWANTS_CHARS, const wxString& name = wxGridNameStr);
  // Writes every column's width as "column<i>" into the global configuration.
  ~EzGrid() override;

  // The first icon given for a column stays.
  void SetColumnLabelIcon(int column, const wxBitmap& bitmap);
  // From now on a click on a cell outside the only selected row selects that row alone.
  void EnableRowClickSelection() { m_rowClickSelection = true; }

  void DrawColLabel(wxDC& dc, int column) override;

 protected:
  wxSize DoGetBestSize() const override { return wxSize(100, 80); }

 private:
  void OnCellLeftClick(wxGridEvent& event);

  std::map<int, wxBitmap> m_columnIcons;
  bool m_rowClickSelection = false;

  wxDECLARE_EVENT_TABLE();
};
