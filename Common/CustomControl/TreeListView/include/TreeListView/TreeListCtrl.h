#pragma once
// The multi-column tree list: a column header above scrolled rows. The control creates and
// lays out the two windows and forwards its operations to them.
#include <cstdint>

#include <wx/control.h>
#include <wx/treebase.h>

#include "TreeListView/ColumnInfo.h"
#include "custom_control/Automation.h"

class wxSizeEvent;

namespace treelist {

class HeaderWindow;
class MainWindow;

class TreeListCtrl : public AUTLTreeListCtrlT<TreeListCtrl, wxControl> {
 public:
  TreeListCtrl() = default;
  ~TreeListCtrl() override;

  // Own virtual operations, in the order subclasses know them.
  virtual bool Create(wxWindow* parent, wxWindowID id = -1, const wxPoint& position = wxDefaultPosition,
                      const wxSize& size = wxDefaultSize, long style = 0,
                      const wxValidator& validator = wxDefaultValidator, const wxString& name = "wxNewTreeListCtrl2") = 0;
  void AddColumn(const ColumnInfo& column);
  virtual void AddColumn(const wxString& text, int width = 100, int alignment = 0, int image = -1, bool shown = true,
                         bool editable = false);
  virtual void InsertColumn(int before, const wxString& text, int width = 100, int alignment = 0, int image = -1,
                            bool shown = true, bool editable = false);
  virtual wxString OnGetItemText(wxTreeItemData* data, long column) const;
  virtual int OnCompareItems(const wxTreeItemId& first, const wxTreeItemId& second);

  HeaderWindow* GetHeaderWindow() const { return m_headerWindow; }
  MainWindow* GetMainWindow() const { return m_mainWindow; }
  int GetHeaderHeight() const { return m_headerHeight; }

  const ColumnInfo& GetColumn(int column) const;
  int GetColumnCount() const;
  void SetColumn(int column, const ColumnInfo& info);
  int GetMainColumn() const;
  void SetHeaderHeight(int height);
  void UpdateHeaderHeight();
  // Header above rows; the controls with more header bands lay them out too.
  virtual void LayoutHeaderAndRows();
  void SetToolTip(const wxString& text);

  wxTreeItemId AddRoot(const wxString& text, int image = -1, int selectedImage = -1, wxTreeItemData* data = nullptr);
  wxTreeItemId AppendItem(const wxTreeItemId& parent, const wxString& text, int image = -1, int selectedImage = -1,
                          wxTreeItemData* data = nullptr);
  void DeleteChildren(const wxTreeItemId& item);
  wxTreeItemId GetRootItem() const;
  wxTreeItemId GetFirstChild(const wxTreeItemId& item, wxTreeItemIdValue& cookie) const;
  wxTreeItemId GetNextChild(const wxTreeItemId& item, wxTreeItemIdValue& cookie) const;
  wxString GetItemText(const wxTreeItemId& item, int column) const;
  void SetItemText(const wxTreeItemId& item, int column, const wxString& text);
  wxTreeItemData* GetItemData(const wxTreeItemId& item) const;
  void SetItemToolTip(const wxTreeItemId& item, const wxString& text);
  wxTreeItemId GetSelection() const;
  std::size_t GetSelections(wxArrayTreeItemIds& selections) const;
  void UnselectAll();
  void SortChildren(const wxTreeItemId& item);

  // The tree-view queries of automation tools; item handles are looked up among this tree's rows.
  AutomationReply MSWWindowProc(std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam) override;

  // Window overrides.
  long GetWindowStyleFlag() const override;
  void Refresh(bool eraseBackground = true, const wxRect* rect = nullptr) override;
  bool SetBackgroundColour(const wxColour& colour) override;
  bool SetForegroundColour(const wxColour& colour) override;
  void SetFocus() override;
  bool SetFont(const wxFont& font) override;

 protected:
  wxSize DoGetBestSize() const override { return wxSize(200, 200); }
  // The first steps of every creation: the control window itself, with the style the rows get.
  bool CreateControl(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size, long style,
                     const wxValidator& validator, const wxString& name);
  static long MainWindowStyle(long style);
  // Keeps the two windows the creation made.
  void AttachWindows(MainWindow* mainWindow, HeaderWindow* headerWindow);
  // Deletes the rows while the most derived control is still whole, so that its handlers see
  // every delete event.
  void DeleteAllItems();
  void OnSize(wxSizeEvent& event);

 private:
  HeaderWindow* m_headerWindow = nullptr;
  MainWindow* m_mainWindow = nullptr;
  int m_headerHeight = 0;

  wxDECLARE_EVENT_TABLE();
};

}  // namespace treelist
