#pragma once
// The print queue and the job browser popup: one job per row, painted as a card with icon,
// name, details and an orange status badge over a tinted list background. The owner attaches
// the item data and sets the tint flags; the views only read them.
#include <wx/bitmap.h>
#include <wx/brush.h>
#include <wx/treebase.h>

#include "TreeListView/CTreeListMainWindow.h"
#include "TreeListView/CTreelistctrl.h"

namespace ADVCTRLSNEW {

class CPrintQueueItemData : public wxTreeItemData {
 public:
  wxBitmap m_icon;
  wxString m_name;
  int m_progress = 0;  // percent; above 0 while the job is in progress
  wxString m_status;
  wxString m_progressLabel;
  wxString m_busyFormat;  // two ints: m_firstValue, m_secondValue
  wxString m_idleFormat;  // one int: m_secondValue
  int m_firstValue = 0;
  int m_secondValue = 0;
};

class CJobBrowserPopupItemData : public wxTreeItemData {
 public:
  wxBitmap m_icon;
  wxString m_name;
  wxString m_value1;
  wxString m_value2;
  wxString m_value3;
  wxString m_status;
  wxString m_label1;
  wxString m_label2;
  wxString m_label3;
};

}  // namespace ADVCTRLSNEW

namespace treelist {

// What both card lists share: the tinted background, the first column kept as wide as the
// window, and the row frame with the card's background; each view paints its card's content.
class CardListMainWindow : public ADVCTRLSNEW::CTreeListMainWindow {
 public:
  explicit CardListMainWindow(int minimumWidth) : m_minimumWidth(minimumWidth) {}
  CardListMainWindow(TreeListCtrl* parent, wxWindowID id, const wxPoint& position, const wxSize& size, long style,
                     const wxValidator& validator, const wxString& name, int minimumWidth);

  // Fits column 0 to the client width, then refreshes.
  void Refresh(bool eraseBackground = true, const wxRect* rect = nullptr) override;
  void DrawSubtree(Item* item, wxDC& dc, int level, int& y, int mainColumnX) override;

  // Both set: yellow list background; else m_greyTint: grey. Set by the owner.
  bool m_yellowTintA = false;
  bool m_yellowTintB = false;
  bool m_greyTint = false;

 protected:
  // Where a card lies in its row: the main column's text start, the row's top and height, the
  // columns' total width and the row-lines offset.
  struct CardFrame {
    int x;
    int y;
    int h;
    int W;
    int f;
  };
  wxColour RowBackground(const Item* item) const override;
  bool FullRowShowsSelection() const override { return false; }
  void DrawCell(Item* item, wxDC& dc, const Cell& cell) override;
  // Fills the card's background (the selection, an alternate row colour or the row's brush).
  void DrawCardBackground(Item* item, wxDC& dc, const CardFrame& card) const;
  virtual void DrawCard(Item* item, wxDC& dc, const CardFrame& card) = 0;

 private:
  void DrawTint(wxDC& dc) const;
  void FitFirstColumn();

  int m_minimumWidth;
  bool m_fitting = false;
};

}  // namespace treelist

namespace ADVCTRLSNEW {

class CPrintQueueMainWindow : public treelist::CardListMainWindow {
 public:
  CPrintQueueMainWindow();
  CPrintQueueMainWindow(treelist::TreeListCtrl* parent, wxWindowID id, const wxPoint& position, const wxSize& size,
                        long style, const wxValidator& validator, const wxString& name);

  // Fills the done part of a card.
  wxBrush m_progressBrush;

 protected:
  void DrawCard(treelist::Item* item, wxDC& dc, const CardFrame& card) override;

  wxDECLARE_DYNAMIC_CLASS(CPrintQueueMainWindow);
};

class CJobBrowserPopupMainWindow : public treelist::CardListMainWindow {
 public:
  CJobBrowserPopupMainWindow();
  CJobBrowserPopupMainWindow(treelist::TreeListCtrl* parent, wxWindowID id, const wxPoint& position,
                             const wxSize& size, long style, const wxValidator& validator, const wxString& name);

 protected:
  void DrawCard(treelist::Item* item, wxDC& dc, const CardFrame& card) override;

  wxDECLARE_DYNAMIC_CLASS(CJobBrowserPopupMainWindow);
};

class CPrintQueuelistctrl : public CTreelistctrl {
 public:
  CPrintQueuelistctrl() = default;
  treelist::MainWindow* CreateMainWindow(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size,
                                         long style, const wxValidator& validator, const wxString& name) override;

  wxDECLARE_DYNAMIC_CLASS(CPrintQueuelistctrl);
};

class CJobBrowserPopuplistctrl : public CTreelistctrl {
 public:
  CJobBrowserPopuplistctrl() = default;
  treelist::MainWindow* CreateMainWindow(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size,
                                         long style, const wxValidator& validator, const wxString& name) override;

  wxDECLARE_DYNAMIC_CLASS(CJobBrowserPopuplistctrl);
};

}  // namespace ADVCTRLSNEW
