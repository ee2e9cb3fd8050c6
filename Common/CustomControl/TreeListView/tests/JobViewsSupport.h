#pragma once
// The card and job lists' tests: a shown list of one view class under a hidden root, the
// fonts the views paint with, and where ink of a colour lies in a capture.
#include <climits>
#include <functional>
#include <type_traits>
#include <vector>

#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/font.h>

#include "ListTestSupport.h"
#include "TreeListView/CTreeListFilterCtrl.h"

namespace viewtest {

using namespace ADVCTRLSNEW;

// A control for a main window no control of the library makes: the factory makes Rows.
template <class Rows>
class RowsCtrl : public CTreelistctrl {
 public:
  treelist::MainWindow* CreateMainWindow(wxWindow*, wxWindowID id, const wxPoint& position, const wxSize& size,
                                         long style, const wxValidator& validator, const wxString& name) override {
    return new Rows(this, id, position, size, style, validator, name);
  }
};

// Hidden root, no lines, full-row highlight.
constexpr long kListStyle = wxTR_HIDE_ROOT | wxTR_NO_LINES | wxTR_FULL_ROW_HIGHLIGHT;

template <class Ctrl, class View>
struct ViewList {
  ViewList(wxSize size, wxPoint at, int lineHeight, int columnWidth = 100, long style = kListStyle)
      : frame(size + wxSize(20, 20), at) {
    control = new Ctrl();
    control->Create(frame.Panel(), 1700, wxDefaultPosition, wxDefaultSize, style, wxDefaultValidator,
                    "CTreelistctrl");
    control->SetSize(size);
    // A filter list holds filter columns only.
    if constexpr (std::is_base_of_v<CTreeListFilterCtrl, Ctrl>)
      control->AddColumn(CFilterTreeListColumnInfo("Job", columnWidth, wxALIGN_CENTER_VERTICAL));
    else
      control->AddColumn(treelist::ColumnInfo("Job", columnWidth, wxALIGN_CENTER_VERTICAL));
    control->SetLineHeight(lineHeight);
    root = control->AddRoot("Root");
  }
  wxTreeItemId Add(wxTreeItemData* data, const wxString& text = "") {
    const wxTreeItemId item = control->AppendItem(root, text, -1, -1, data);
    items.push_back(item);
    return item;
  }
  void Show() {
    frame.Show();
    Settle();
  }
  void Settle() { layertest::SettleList(*control); }
  View* Rows() const { return dynamic_cast<View*>(control->GetMainWindow()); }
  treelist::Item* Row(std::size_t index) const { return treelist::ItemOf(items[index]); }
  wxImage Capture() const { return uitest::Capture(control->GetMainWindow()); }

  uitest::TestFrame frame;
  Ctrl* control;
  wxTreeItemId root;
  std::vector<wxTreeItemId> items;
};

inline wxBitmap Square(const wxColour& colour, int side = 16) {
  wxBitmap bitmap(side, side);
  wxMemoryDC dc(bitmap);
  dc.SetBackground(wxBrush(colour));
  dc.Clear();
  return bitmap;
}

inline wxFont TahomaFont(int points, bool bold) {
  return wxFont(points, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, bold ? wxFONTWEIGHT_BOLD : wxFONTWEIGHT_NORMAL, false,
                "Tahoma");
}

inline wxSize TextExtent(wxWindow* window, const wxFont& font, const wxString& text) {
  wxClientDC dc(window);
  dc.SetFont(font);
  return dc.GetTextExtent(text);
}

// The box around the pixels of the rectangle that match; empty when none does.
inline wxRect InkBounds(const wxImage& image, const wxRect& rect, const std::function<bool(const wxColour&)>& ink) {
  int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
  for (int y = rect.y; y < rect.GetBottom() + 1; ++y)
    for (int x = rect.x; x < rect.GetRight() + 1; ++x) {
      if (x < 0 || y < 0 || x >= image.GetWidth() || y >= image.GetHeight()) continue;
      if (!ink(layertest::PixelAt(image, x, y))) continue;
      left = std::min(left, x);
      top = std::min(top, y);
      right = std::max(right, x);
      bottom = std::max(bottom, y);
    }
  if (left == INT_MAX) return wxRect();
  return wxRect(wxPoint(left, top), wxPoint(right, bottom));
}

inline bool Dark(const wxColour& colour) { return colour.Red() < 110 && colour.Green() < 110 && colour.Blue() < 110; }

inline bool Bluish(const wxColour& colour) { return colour.Blue() > 150 && colour.Red() < 110 && colour.Green() < 110; }
inline bool Reddish(const wxColour& colour) { return colour.Red() > 150 && colour.Blue() < 110 && colour.Green() < 110; }

inline std::function<bool(const wxColour&)> Exactly(const wxColour& wanted) {
  return [wanted](const wxColour& colour) { return colour == wanted; };
}

// The highlight the job-view tests give their lists and look for.
const wxColour kHighlight(212, 225, 245);

}  // namespace viewtest
