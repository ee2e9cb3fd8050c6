#pragma once
// A tree list with a filter row: a strip between the column header and the rows holding one
// input control per filter column, under its title; typing reports the column's key and text
// to the owner, which does the filtering.
#include <map>
#include <memory>

#include <wx/window.h>

#include "TreeListView/CTreeListHeaderWindow.h"
#include "TreeListView/CTreelistctrl.h"

class wxArrayString;
class wxListEvent;
class wxSizeEvent;

namespace ADVCTRLSNEW {

class CTreeListFilterWindow;
class CTreeListFilterCtrl;

// Filter control types.
enum FilterCtrlType : int { kFilterText = 0, kFilterChoice = 1, kFilterCombo = 2, kFilterText2 = 3 };

// A column with a filter control; its menu index is the key that ties column and control.
class CFilterTreeListColumnInfo : public wxTreeListColumnInfo2 {
 public:
  explicit CFilterTreeListColumnInfo(const wxString& text = wxEmptyString, int width = 100, int alignment = 0,
                                     int image = -1, bool shown = true, bool editable = false, int filterType = -1)
      : wxTreeListColumnInfo2(text, width, alignment, image, shown, editable), m_filterCtrlType(filterType) {}
  CFilterTreeListColumnInfo(const wxTreeListColumnInfo2& column, int filterType)
      : wxTreeListColumnInfo2(column), m_filterCtrlType(filterType) {}

  wxTreeListColumnInfo2* Clone() const override { return new CFilterTreeListColumnInfo(*this); }
  int GetFilterCtrlType() const { return m_filterCtrlType; }
  void SetFilterCtrlType(int type) { m_filterCtrlType = type; }

 private:
  int m_filterCtrlType;
};

// Holds only filter columns; any other description is ignored.
class CFilterTreeListHeaderWindow : public CTreeListHeaderWindow {
 public:
  CFilterTreeListHeaderWindow() = default;
  CFilterTreeListHeaderWindow(wxWindow* parent, wxWindowID id, treelist::MainWindow* owner, const wxPoint& position,
                              const wxSize& size, long style, const wxString& name);

  void AddColumn(const treelist::ColumnInfo& column) override;
  void InsertColumn(int before, const treelist::ColumnInfo& column) override;
  void RemoveColumn(int column) override;
  // -1 out of range.
  int GetColumnFilterCtrlType(int column) const;
  // Lays the filter controls out first.
  void Refresh(bool eraseBackground = true, const wxRect* rect = nullptr) override;

  void SetFilterWindow(CTreeListFilterWindow* strip) { m_filterWindow = strip; }
  CTreeListFilterWindow* GetFilterWindow() const { return m_filterWindow; }

 private:
  CTreeListFilterWindow* m_filterWindow = nullptr;

  wxDECLARE_DYNAMIC_CLASS(CFilterTreeListHeaderWindow);
};

// The input control of one filter column, a child of the strip; the wrapper does not own it.
class CFilterWindowCtrl {
 public:
  virtual ~CFilterWindowCtrl() = default;
  virtual void SetSize(int width, int height) = 0;
  virtual void Move(int x, int y) = 0;
  virtual void Show(bool show) = 0;
  virtual bool Create(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size) = 0;
  virtual wxString GetValue() const = 0;
  virtual void SetChoices(const wxArrayString& choices) = 0;
  virtual void SetFont(const wxFont& font) = 0;
  virtual void Clear() = 0;
  virtual wxWindow* GetWindow() const = 0;
};

// The wrapper of a filter type; none for an unknown type.
std::unique_ptr<CFilterWindowCtrl> MakeFilterWindowCtrl(int type);

class CTreeListFilterWindow : public wxWindow {
 public:
  CTreeListFilterWindow() = default;
  CTreeListFilterWindow(CTreeListFilterCtrl* owner, wxWindowID id, const wxPoint& position, const wxSize& size,
                        long style, const wxString& name);
  ~CTreeListFilterWindow() override;

  // A second column with the same key gets no control.
  virtual void AddColumnFilter(const CFilterTreeListColumnInfo& column);
  // Destroys the key's control.
  virtual void RemoveColumnFilter(int key);
  // False when the header is not a filter header.
  virtual bool LayoutFilterControls();

  CFilterWindowCtrl* GetFilterCtrl(int key) const;
  int GetXOrigin() const { return m_xOrigin; }

 private:
  void OnPaint(wxPaintEvent& event);
  void OnText(wxCommandEvent& event);
  void OnComboBox(wxCommandEvent&) {}
  void OnColumnEndDrag(wxListEvent& event);

  CTreeListFilterCtrl* m_owner = nullptr;
  treelist::MainWindow* m_mainWindow = nullptr;
  CTreeListHeaderWindow* m_header = nullptr;
  std::map<int, std::unique_ptr<CFilterWindowCtrl>> m_filterCtrls;
  int m_xOrigin = 0;

  wxDECLARE_DYNAMIC_CLASS(CTreeListFilterWindow);
  wxDECLARE_EVENT_TABLE();
};

class CTreeListFilterCtrl : public CTreelistctrl {
 public:
  CTreeListFilterCtrl() = default;

  bool Create(wxWindow* parent, wxWindowID id = -1, const wxPoint& position = wxDefaultPosition,
              const wxSize& size = wxDefaultSize, long style = 0, const wxValidator& validator = wxDefaultValidator,
              const wxString& name = "CTreelistctrl") override;
  treelist::HeaderWindow* CreateHeaderWindow(wxWindow* parent, wxWindowID id, treelist::MainWindow* owner,
                                             const wxPoint& position, const wxSize& size, long style) override;

  CTreeListFilterWindow* GetFilterWindow() const { return m_filterWindow; }
  int GetFilterRowHeight() const { return m_filterRowHeight; }

  // The header, the second band and the rows one below the other; windows not made yet are
  // left out.
  void LayoutHeaderAndRows() override;

 protected:
  void OnSize(wxSizeEvent& event);

 private:
  CTreeListFilterWindow* m_filterWindow = nullptr;
  int m_filterRowHeight = 0;

  wxDECLARE_DYNAMIC_CLASS(CTreeListFilterCtrl);
  wxDECLARE_EVENT_TABLE();
};

}  // namespace ADVCTRLSNEW
