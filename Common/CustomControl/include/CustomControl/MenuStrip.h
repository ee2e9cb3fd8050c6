#pragma once
// A menu strip: a row of titles, each dropping down its own menu under it while the mouse is
// captured, following the pointer from title to title.
#include <memory>
#include <vector>

#include <wx/dialog.h>
#include <wx/menu.h>
#include <wx/window.h>

// The tree-list header's column menu: a plain menu.
class wxVarnockMenu : public wxMenu {
 public:
  explicit wxVarnockMenu(const wxString& title = wxEmptyString) : wxMenu(title, 0) {}
};

// A dialog with an empty event table of its own, under the popup windows' tables.
class CPlainDialog : public wxDialog {
 public:
  using wxDialog::wxDialog;

  wxDECLARE_EVENT_TABLE();
};

class CMenu;

// The drop-down window of a CMenu: its items one a row, the mouse routed to virtual handlers.
class CMenuPopupWindow : public CPlainDialog {
 public:
  CMenuPopupWindow(wxWindow* owner, CMenu& menu);

  int ItemAt(const wxPoint& point) const;
  int RowHeight() const;

 protected:
  virtual void OnPopupKeyDown(wxKeyEvent& event) { event.Skip(); }
  virtual void OnPopupButtonUp(wxMouseEvent& event);
  virtual void OnPopupButtonDown(wxMouseEvent& event) { event.Skip(); }
  virtual void OnPopupMotion(wxMouseEvent& event);
  virtual void OnPopupLeave(wxMouseEvent& event);
  virtual void OnPopupPaint(wxPaintEvent& event);

 private:
  void OnKeyDown(wxKeyEvent& event) { OnPopupKeyDown(event); }
  void OnButtonUp(wxMouseEvent& event) { OnPopupButtonUp(event); }
  void OnButtonDown(wxMouseEvent& event) { OnPopupButtonDown(event); }
  void OnMotion(wxMouseEvent& event) { OnPopupMotion(event); }
  void OnLeave(wxMouseEvent& event) { OnPopupLeave(event); }
  void OnPaint(wxPaintEvent& event) { OnPopupPaint(event); }
  void OnCaptureLost(wxMouseCaptureLostEvent&) { Hide(); }

  wxWindow* m_owner;
  CMenu& m_menu;
  int m_hot = -1;

  wxDECLARE_EVENT_TABLE();
};

class CMenu : public wxMenu {
 public:
  using wxMenu::wxMenu;
  ~CMenu() override;

  // Shows the items under the owner at the point (owner's client coordinates).
  void Popup(wxWindow* owner, const wxPoint& at);
  void Dismiss();
  bool IsShown() const;

 private:
  CMenuPopupWindow* m_window = nullptr;
};

class CMenuStrip : public wxWindow {
 public:
  CMenuStrip(wxWindow* parent, wxWindowID id, const wxPoint& position = wxDefaultPosition,
             const wxSize& size = wxDefaultSize, int leftPadding = 6, int rightPadding = 6);
  ~CMenuStrip() override;

  // The strip owns the menu.
  void Append(CMenu* menu, const wxString& title);
  int GetItemCount() const { return static_cast<int>(m_items.size()); }
  int GetItemWidth(int index);
  wxRect GetItemRect(int index);
  int GetHotItem() const { return m_hot; }
  wxMenu* GetOpenMenu() const { return m_openMenu; }
  bool IsInMenuMode() const { return m_menuMode; }
  void SetHotItem(int index);
  void ReleaseHot();
  void OpenMenu();

 protected:
  virtual bool MayOpenMenu(int index) const { return index >= 0 && index < GetItemCount(); }
  virtual void PaintStrip(wxDC& dc);

 private:
  struct Item {
    wxString title;
    int textWidth = 0;
    std::unique_ptr<CMenu> menu;
  };

  int ItemAtX(int x);
  void RefreshItem(int index);
  void CloseOpenMenu();
  void OnLeftDown(wxMouseEvent& event);
  void OnMotion(wxMouseEvent& event);
  void OnLeftUp(wxMouseEvent& event);
  void OnKillFocus(wxFocusEvent& event);
  void OnKeyDown(wxKeyEvent&) {}
  void OnPaint(wxPaintEvent& event);
  void OnCaptureLost(wxMouseCaptureLostEvent&) {}

  std::vector<Item> m_items;
  int m_hot = -1;
  wxMenu* m_openMenu = nullptr;
  bool m_menuMode = false;
  int m_leftPadding;
  int m_rightPadding;

  wxDECLARE_EVENT_TABLE();
};
