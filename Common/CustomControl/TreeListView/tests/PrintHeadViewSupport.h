/*
 * Builds a view in a test frame and lets a test fill, show, click and capture it. HeadData and
 * GroupData are canned row records: their state getters return what the constructor stored, so the
 * test decides which states and warnings the view is told about. ViewFrame's constructor makes the
 * control, its columns and the root; the test then adds Group rows, puts Head rows below them and
 * calls Show. Cell, Click and Capture come after that, because they rely on row positions that the
 * layout has settled.
 */
#pragma once
// The print-head and vision-test views as the management client sets them up: thirteen
// columns under a group header, group rows holding head rows, the rows' records built here.
#include <string>
#include <vector>

#include "ListTestSupport.h"
#include "TreeListView/CTreeListPrintHeadView.h"
#include "TreeListView/PrintHeadViewData.h"

namespace headview {

using namespace ADVCTRLSNEW;
using layertest::PixelAt;

constexpr int kColumns = 13;
constexpr int kColumnWidth = 48;
constexpr int kRowHeight = 24;
// Without a full-row fill, so that the group rows' borders stay in sight.
constexpr long kStyle = wxTR_HIDE_ROOT | wxTR_EDIT_LABELS | wxTR_HAS_BUTTONS | wxTR_NO_LINES;

struct HeadData : CPrintHeadViewItemData {
  HeadData(int state2, int state7, int state12, bool warning2 = false, bool warning7 = false)
      : state2(state2), state7(state7), state12(state12), warning2(warning2), warning7(warning7) {}
  bool ShowsWarningInColumn2() const override { return warning2; }
  bool ShowsWarningInColumn7() const override { return warning7; }
  int GetColumn2State() const override { return state2; }
  int GetColumn7State() const override { return state7; }
  int GetColumn12State() const override { return state12; }
  int state2, state7, state12;
  bool warning2, warning7;
};

struct GroupData : CPrintHeadViewRootItemData {
  explicit GroupData(int column, int lamp1 = 1, int lamp2 = 0) : column(column), lamp1(lamp1), lamp2(lamp2) {}
  wxString GetSummaryText1() const override { return "Head A"; }
  wxString GetSummaryText2() const override { return "Ink"; }
  wxString GetSummaryText3() const override { return "Ready"; }
  int GetLamp1State() const override { return lamp1; }
  int GetLamp2State() const override { return lamp2; }
  int GetSummaryColumn() const override { return column; }
  int column, lamp1, lamp2;
};

// One view in a frame; the columns' menu indexes are their positions unless given.
template <class View, class RowWindow>
struct ViewFrame {
  explicit ViewFrame(wxPoint at = wxPoint(20, 20), std::vector<int> menuIndexes = {}, long style = kStyle)
      : frame(wxSize(kColumns * kColumnWidth + 40, 300), at) {
    view = new View();
    view->Create(frame.Panel(), 1700, wxDefaultPosition, wxDefaultSize, style, wxDefaultValidator, "CTreelistctrl");
    view->SetSize(wxSize(kColumns * kColumnWidth + 20, 280));
    for (int i = 0; i < kColumns; ++i) {
      treelist::ColumnInfo column(wxString::Format("C%d", i), kColumnWidth, wxALIGN_CENTER_VERTICAL);
      // A non-empty menuIndexes needs 13 entries, as operator[] does not check its range.
      column.SetMenuIndex(menuIndexes.empty() ? i : menuIndexes[static_cast<size_t>(i)]);
      view->AddColumn(column);
    }
    view->SetLineHeight(kRowHeight);
    view->SetHighlightColour(wxColour(212, 225, 245));
    // Same colour as the focused highlight, so a selected row looks alike with or without the
    // focus.
    view->SetHighlightUnfocusedColour(wxColour(212, 225, 245));
    root = view->AddRoot("Root");
  }
  // Gives null when the main window is not a RowWindow, so View and RowWindow must be paired as in
  // the two aliases below.
  RowWindow* Rows() const { return dynamic_cast<RowWindow*>(view->GetMainWindow()); }
  wxTreeItemId Group(const wxString& text, wxTreeItemData* data = nullptr) {
    const wxTreeItemId group = view->AppendItem(root, text, -1, -1, data);
    return group;
  }
  wxTreeItemId Head(const wxTreeItemId& parent, const std::vector<wxString>& texts, wxTreeItemData* data = nullptr) {
    const wxTreeItemId head = view->AppendItem(parent, texts.empty() ? wxString() : texts[0], -1, -1, data);
    // The text at 0 went in with AppendItem; the rest go to the column of their position, and an
    // empty list leaves a row without text.
    for (std::size_t i = 1; i < texts.size(); ++i) view->SetItemText(head, static_cast<int>(i), texts[i]);
    return head;
  }
  void Show() {
    Rows()->ExpandAll(root);
    frame.Show();
    Settle();
  }
  // Needed again after rows change once the view is shown: it waits until the layout is no longer
  // dirty, then forces a repaint.
  void Settle() {
    uitest::PumpUntil([this] { return !view->GetMainWindow()->IsDirty(); });
    view->Refresh();
    uitest::PumpPaints(view);
  }
  wxImage Capture() const { return uitest::Capture(view->GetMainWindow()); }
  // A cell in the rows' window coordinates (nothing is scrolled).
  wxRect Cell(const wxTreeItemId& row, int column) const {
    // Column 3 starts at x = 144. The y comes from the last layout, so it is stale until Settle
    // has run.
    return wxRect(column * kColumnWidth, treelist::ItemOf(row)->GetY(), kColumnWidth, kRowHeight);
  }
  void Click(wxPoint at) const { uitest::Click(view->GetMainWindow(), at); }

  uitest::TestFrame frame;
  View* view;
  wxTreeItemId root;
};

using HeadViewFrame = ViewFrame<CTreeListPrintHeadView, CPrintHeadViewMainWindow>;
using VisionViewFrame = ViewFrame<CTreeListVisionTestView, CVisionTestViewMainWindow>;

}  // namespace headview
