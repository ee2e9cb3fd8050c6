#pragma once
// A notebook that draws its tab row itself from bitmaps: per-page images, accelerators, an
// optional check box on each tab, a corner window per page, a spin button that scrolls the row
// when the tabs do not fit, and vetoable page changes. The derived class supplies the bitmaps,
// padding, indent and page border.
#include <string>

#include <wx/bitmap.h>
#include <wx/notebook.h>
#include <wx/vector.h>

#include "custom_control/Automation.h"

class wxCheckBox;
class _NotebookSpinBtn;

// A tab's check box was clicked; the integer is the page index. Sent to the notebook's parent.
wxDECLARE_EVENT(wxEVT_TAB_CHECKBOX_CLICKED, wxCommandEvent);

// How a tab is drawn: its three bitmaps, the gap between image and title, the title colour and
// where the image sits (wxRIGHT puts it at the tab's right end).
struct NotebookTabStyle {
  wxBitmap left;
  wxBitmap middle;
  wxBitmap right;
  int gap = 0;
  wxColour textColour;
  int imageAlignment = 0;
};

class CNOwnerDrawNotebook : public AUTLTabCtrlT<CNOwnerDrawNotebook, wxNotebookBase> {
 public:
  ~CNOwnerDrawNotebook() override;

  bool Create(wxWindow* parent, wxWindowID id, const wxPoint& position = wxDefaultPosition,
              const wxSize& size = wxDefaultSize, long style = 0, const wxString& name = wxNotebookNameStr);

  // What the derived class supplies.
  virtual void InitTabBitmaps() = 0;
  virtual wxSize GetTabPadding() const = 0;
  virtual void DrawPageBorder(wxDC& dc, const wxRect& pageArea) = 0;
  virtual wxSize AdjustSize(const wxSize& size) const = 0;
  virtual wxRect GetBorderDimensions(long borderStyle) const = 0;
  virtual wxSize GetTabIndent() const = 0;
  virtual void SetTabIndent(int x, int y) = 0;
  // "nexttab", "prevtab" (wrapping) and "gototab" with the page number; true.
  virtual bool PerformAction(const wxString& action, int number, const wxString& argument);

  int GetSelection() const override { return m_selection; }
  bool SetPageText(size_t page, const wxString& title) override;
  wxString GetPageText(size_t page) const override;
  int GetPageImage(size_t page) const override;
  bool SetPageImage(size_t page, int image) override;
  void SetPageSize(const wxSize& size) override;
  wxSize CalcSizeFromPage(const wxSize& pageSize) const override;
  bool DeleteAllPages() override;
  // The standard insert gives the tab a check box and no corner window.
  bool InsertPage(size_t index, wxWindow* page, const wxString& title, bool select = false,
                  int image = NO_IMAGE) override;
  bool InsertPage(size_t index, wxWindow* page, const wxString& title, bool select, int image,
                  wxWindow* cornerWindow, bool withCheckBox);
  int SetSelection(size_t page) override;
  // Selects without sending page-change events.
  int ChangeSelection(size_t page) override;
  int HitTest(const wxPoint& point, long* flags = nullptr) const override;
  wxRect GetPageRect() const override;
  void SetPadding(const wxSize& padding) override;
  void SetTabSize(const wxSize& size) override;
  bool HasTabCheckBox(size_t page) const;
  // The check box on the page's tab; null when the tab has none.
  wxCheckBox* GetTabCheckBox(size_t page) const;

  AutomationReply MSWWindowProc(std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam) override;

  // Geometry of the tab row, in client coordinates.
  wxRect GetAllTabsRect() const;
  wxRect GetTabsPart() const;
  wxRect GetPagePart() const;
  wxRect GetTabRect(size_t page) const;
  bool GetVisibleTabRect(size_t page, wxRect& rect) const;
  wxSize CalcTabSize(size_t page) const;
  // The title without its accelerator markers; the marker's position in the title, or -1.
  static int FindAccelIndex(const wxString& title, wxString& label);
  size_t GetFirstVisibleTab() const { return m_firstVisible; }
  size_t GetLastVisibleTab() const { return m_lastVisible; }
  size_t GetLastFullyVisibleTab() const { return m_lastFullyVisible; }
  void ScrollTo(size_t page);
  void ScrollLastTo(size_t page);
  void Relayout();

 protected:
  CNOwnerDrawNotebook() { Init(); }
  void Init();

  wxSize DoGetBestClientSize() const override;
  wxSize DoGetBestSize() const override;
  void DoSetSize(int x, int y, int width, int height, int sizeFlags = wxSIZE_AUTO) override;
  void DoMoveWindow(int x, int y, int width, int height) override;
  wxWindow* DoRemovePage(size_t page) override;

  // Set by InitTabBitmaps: the selected tab's style, every other tab's, and a third kept aside.
  NotebookTabStyle m_selectedStyle;
  NotebookTabStyle m_normalStyle;
  NotebookTabStyle m_thirdStyle;
  bool m_spinAllowed = true;
  wxBitmap m_stripBitmap;
  int m_tabHeight = 0;
  // The strip bitmap sets the strip's height and titles are centred vertically.
  bool m_stripMode = false;
  bool m_turnBitmaps = false;
  bool m_turnStrip = false;

 private:
  enum class Side { Top, Bottom, Left, Right };
  Side TabSide() const;
  bool IsVertical() const;
  bool IsFixedWidth() const;
  int TabLength(size_t page) const;
  wxSize TabSize(size_t page) const;
  int LengthBefore(size_t page) const;
  wxSize StripSize() const;
  void TurnBitmaps();
  void RefreshTab(size_t page, bool forceSelected);
  void RefreshStrip();
  void CalcLastVisibleTab();
  void UpdateSpinBtn();
  void PositionSpinBtn();
  void MovePageArea(size_t page);
  int SwitchTo(size_t page);
  bool SendPageEvent(wxEventType type, int selection, int oldSelection);
  void DrawTabs(wxDC& dc);
  void DoDrawTab(wxDC& dc, const wxRect& rect, size_t page);
  AutomationReply AnswerItemRect(std::uintptr_t page, std::intptr_t lParam) const;

  void OnPaint(wxPaintEvent& event);
  void OnEraseBackground(wxEraseEvent& event);
  void OnFocus(wxFocusEvent& event);
  void OnActivate(wxActivateEvent& event);
  void OnKeyDown(wxKeyEvent& event);
  void OnMouse(wxMouseEvent& event);
  void OnTabCheckBox(wxCommandEvent& event);

  wxArrayString m_titles;
  // The titles as 16-bit text for the tab item answer, valid while the page lives.
  wxVector<std::u16string> m_titles16;
  int m_selection = wxNOT_FOUND;
  _NotebookSpinBtn* m_spin = nullptr;
  int m_offset = 0;
  size_t m_firstVisible = 0;
  size_t m_lastVisible = 0;
  size_t m_lastFullyVisible = 0;
  int m_maxTabWidth = 0;
  wxVector<int> m_tabWidths;
  wxVector<int> m_images;
  wxVector<int> m_accels;
  wxSize m_padding;
  int m_clientWidthSeen = 0;
  wxSize m_initialIndent;
  wxWindow* m_eventTarget = nullptr;
  wxVector<wxWindow*> m_cornerWindows;
  wxVector<wxCheckBox*> m_tabCheckBoxes;

  friend class _NotebookSpinBtn;
  wxDECLARE_EVENT_TABLE();
};
