#pragma once
// The media list and the preset list: one full-width column of names, a marker before marked
// rows, a selection that never becomes empty and a vertical scroll bar only above four rows.
#include <wx/bitmap.h>

#include "TreeListView/CTreeListMainWindow.h"
#include "TreeListView/CTreelistctrl.h"

class wxSizeEvent;

namespace ADVCTRLSNEW {

class MediaPresetData : public wxTreeItemData {
 public:
  explicit MediaPresetData(bool marked = false) : m_marked(marked) {}
  bool m_marked;
};

class PresetData : public wxTreeItemData {
 public:
  explicit PresetData(bool marked = false) : m_marked(marked) {}
  bool m_marked;
};

}  // namespace ADVCTRLSNEW

namespace treelist {

// What the two lists' rows share; they differ only in the item data they read.
class MarkedListMainWindow : public ADVCTRLSNEW::CTreeListMainWindow {
 public:
  using CTreeListMainWindow::CTreeListMainWindow;

  void ScrollTo(const wxTreeItemId& item) override;
  void UpdateScrollbars() override;
  void DoDeleteItem(Item* item) override;

  int m_leftMargin = 2;
  wxBitmap m_markerBitmap;

 protected:
  virtual bool IsMarked(const Item* item) const = 0;
  wxPen OutlinePen(bool selected) const override;
  wxColour CellTextColour(const Item* item, const wxColour& chosen) const override;
  void DrawCell(Item* item, wxDC& dc, const Cell& cell) override;

 private:
  int SubtreeCount() const;
};

// The controls' size and selection handling.
class MarkedListCtrl : public ADVCTRLSNEW::CTreelistctrl {
 protected:
  // The list's rows with the margin before marker and text.
  template <class Rows>
  MainWindow* MakeRows(wxWindowID id, const wxPoint& position, const wxSize& size, long style,
                       const wxValidator& validator, const wxString& name) {
    auto* const rows = new Rows(this, id, position, size, style, validator, name);
    rows->m_leftMargin = 2;
    return rows;
  }
  void OnSize(wxSizeEvent& event);
  void OnSelChanging(wxTreeEvent& event);
};

}  // namespace treelist

namespace ADVCTRLSNEW {

class CMediaCtrl : public treelist::MarkedListCtrl {
 public:
  CMediaCtrl() = default;
  treelist::MainWindow* CreateMainWindow(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size,
                                         long style, const wxValidator& validator, const wxString& name) override;

  wxDECLARE_DYNAMIC_CLASS(CMediaCtrl);
  wxDECLARE_EVENT_TABLE();
};

class CPresetCtrl : public treelist::MarkedListCtrl {
 public:
  CPresetCtrl() = default;
  treelist::MainWindow* CreateMainWindow(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size,
                                         long style, const wxValidator& validator, const wxString& name) override;

  wxDECLARE_DYNAMIC_CLASS(CPresetCtrl);
  wxDECLARE_EVENT_TABLE();
};

class CMediaCtrlMainWindow : public treelist::MarkedListMainWindow {
 public:
  using MarkedListMainWindow::MarkedListMainWindow;

 protected:
  bool IsMarked(const treelist::Item* item) const override;

  wxDECLARE_DYNAMIC_CLASS(CMediaCtrlMainWindow);
  wxDECLARE_EVENT_TABLE();
};

class CPresetCtrlMainWindow : public treelist::MarkedListMainWindow {
 public:
  using MarkedListMainWindow::MarkedListMainWindow;

 protected:
  bool IsMarked(const treelist::Item* item) const override;

  wxDECLARE_DYNAMIC_CLASS(CPresetCtrlMainWindow);
  wxDECLARE_EVENT_TABLE();
};

}  // namespace ADVCTRLSNEW
