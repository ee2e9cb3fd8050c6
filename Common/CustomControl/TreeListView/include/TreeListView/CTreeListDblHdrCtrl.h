#pragma once
// A tree list with a header of two rows: group titles above, each spanning a list of the
// ordinary column titles below.
#include <memory>
#include <set>
#include <vector>

#include <wx/bitmap.h>
#include <wx/brush.h>
#include <wx/dynarray.h>
#include <wx/pen.h>
#include <wx/window.h>

#include "TreeListView/CTreeListHeaderWindow.h"
#include "TreeListView/CTreelistctrl.h"

class wxDC;
class wxSizeEvent;

namespace ADVCTRLSNEW {

class CTreeListDblHdrCtrl;
class CTreeListMainWindow;

// A group: the lower columns it spans, by index, its title and the title's alignment.
struct CTreeList2ndHdrColumnInfo {
  wxArrayInt m_lowerColumns;
  wxString m_title;
  int m_alignment = 0;
  int m_extra = 0;  // copied with the group, not interpreted
};

// A title that does not fit a group of the width, shortened from its end with "...".
wxString FitGroupTitle(wxDC& dc, const wxString& title, int width);

class CTreeListUpperHdrWindow : public wxWindow {
 public:
  CTreeListUpperHdrWindow() = default;
  CTreeListUpperHdrWindow(CTreeListDblHdrCtrl* owner, wxWindowID id, const wxPoint& position, const wxSize& size,
                          long style, const wxString& name);
  ~CTreeListUpperHdrWindow() override;

  virtual void AddColumn(const wxString& title, const wxArrayInt& lowerColumns, int alignment, int extra);
  virtual void AddColumn(const CTreeList2ndHdrColumnInfo& group);
  virtual int GetColumnCount() const;
  // Out of range: an empty group.
  virtual const CTreeList2ndHdrColumnInfo& GetColumn(int index) const;
  virtual CTreeList2ndHdrColumnInfo& GetColumn(int index);
  virtual const std::vector<std::unique_ptr<CTreeList2ndHdrColumnInfo>>& GetColumns() const;
  // The widths of the group's lower columns that are shown.
  virtual int GetColumnWidth(int index) const;

 private:
  void OnPaint(wxPaintEvent& event);
  void PaintBackground(wxDC& dc, int left, int limit, int height);
  void PaintGroup(wxDC& dc, const CTreeList2ndHdrColumnInfo& group, int x, int width, int height);

  CTreeListDblHdrCtrl* m_owner = nullptr;
  CTreeListMainWindow* m_mainWindow = nullptr;
  CTreeListHeaderWindow* m_lowerHeader = nullptr;
  std::vector<std::unique_ptr<CTreeList2ndHdrColumnInfo>> m_groups;
  bool m_bitmapScaled = false;
  wxBitmap m_backgroundBitmap;
  wxColour m_gradientStart;
  wxColour m_gradientEnd;
  int m_gradientDirection = wxSOUTH;
  bool m_gradient = false;
  wxPen m_backgroundPen;
  wxBrush m_backgroundBrush;
  bool m_drawSeparators = true;
  wxPen m_separatorPen;

  wxDECLARE_DYNAMIC_CLASS(CTreeListUpperHdrWindow);
  wxDECLARE_EVENT_TABLE();
};

class CTreeListLowerHdrWindow : public CTreeListHeaderWindow {
 public:
  CTreeListLowerHdrWindow() = default;
  CTreeListLowerHdrWindow(wxWindow* parent, wxWindowID id, treelist::MainWindow* owner, const wxPoint& position,
                          const wxSize& size, long style, const wxString& name);

  // Repaints the group row too.
  void Refresh(bool eraseBackground = true, const wxRect* rect = nullptr) override;
  void SetUpperHeader(CTreeListUpperHdrWindow* upper) { m_upperHeader = upper; }
  // The separators right of these columns are drawn 2 pixels wide.
  void SetGroupBoundaries(const std::set<int>& columns) { m_groupBoundaries = columns; }

 protected:
  wxPen SeparatorPen(int column) const override;

 private:
  void OnPaint(wxPaintEvent& event);

  CTreeListUpperHdrWindow* m_upperHeader = nullptr;
  std::set<int> m_groupBoundaries;

  wxDECLARE_DYNAMIC_CLASS(CTreeListLowerHdrWindow);
  wxDECLARE_EVENT_TABLE();
};

class CTreeListDblHdrCtrl : public CTreelistctrl {
 public:
  CTreeListDblHdrCtrl() = default;

  bool Create(wxWindow* parent, wxWindowID id = -1, const wxPoint& position = wxDefaultPosition,
              const wxSize& size = wxDefaultSize, long style = 0, const wxValidator& validator = wxDefaultValidator,
              const wxString& name = "CTreelistctrl") override;
  treelist::HeaderWindow* CreateHeaderWindow(wxWindow* parent, wxWindowID id, treelist::MainWindow* owner,
                                             const wxPoint& position, const wxSize& size, long style) override;

  CTreeListUpperHdrWindow* GetUpperHeader() const { return m_upperHeader; }
  int GetUpperHeaderHeight() const { return m_upperHeaderHeight; }

  // The header, the second band and the rows one below the other; windows not made yet are
  // left out.
  void LayoutHeaderAndRows() override;

 protected:
  void OnSize(wxSizeEvent& event);

 private:
  CTreeListUpperHdrWindow* m_upperHeader = nullptr;
  int m_upperHeaderHeight = 0;

  wxDECLARE_DYNAMIC_CLASS(CTreeListDblHdrCtrl);
  wxDECLARE_EVENT_TABLE();
};

}  // namespace ADVCTRLSNEW
