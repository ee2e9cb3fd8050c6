#pragma once
// What the older family's tests share: a shown older control in a frame whose rows record the
// editor rectangle they are asked for, synthesized input on the rows and image lists.
#include <string>
#include <vector>

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/imaglist.h>

#include "TreeListTestSupport.h"
#include "TreeListView/ADVCTRLS/wxTreelistctrl2.h"
#include "TreeListView/TreeListFamily.h"

namespace oldtest {

// Square images of one colour each.
inline wxImageList* Images(int size, int count = 4) {
  auto* const images = new wxImageList(size, size, true, count);
  const wxColour colours[] = {*wxRED, *wxGREEN, *wxBLUE, *wxBLACK};
  for (int i = 0; i < count; ++i) {
    wxBitmap bitmap(size, size);
    {
      wxMemoryDC dc(bitmap);
      dc.SetBackground(wxBrush(colours[i % 4]));
      dc.Clear();
    }
    images->Add(bitmap);
  }
  return images;
}

class RecordingRows : public ADVCTRLS::wxTreeListMainWindow2 {
 public:
  using wxTreeListMainWindow2::wxTreeListMainWindow2;
  treelist::EditTextCtrl* CreateEditControl(int x, int y, int width, int height, long style,
                                            const wxString& text) override {
    askedEditor = wxRect(x, y, width, height);
    return wxTreeListMainWindow2::CreateEditControl(x, y, width, height, style, text);
  }
  wxRect askedEditor;
};

// An older control whose rows record what they are asked; otherwise created as the family's own.
class OlderCtrl : public ADVCTRLS::wxTreeListCtrl2 {
 public:
  OlderCtrl(wxWindow* parent, long style, wxSize size) { Create(parent, wxID_ANY, wxPoint(0, 0), size, style); }
  bool Create(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size, long style,
              const wxValidator& validator = wxDefaultValidator, const wxString& name = "wxTreeListCtrl2") override {
    if (!CreateControl(parent, id, position, size, style, validator, name)) return false;
    rows = new RecordingRows(this, -1, wxPoint(0, 0), size, MainWindowStyle(style), validator);
    AttachWindows(rows, new ADVCTRLS::wxTreeListHeaderWindow2(this, -1, rows, wxPoint(0, 0), wxDefaultSize,
                                                              wxTAB_TRAVERSAL));
    UpdateHeaderHeight();
    return true;
  }
  RecordingRows* rows = nullptr;
};

// A shown older control with columns of 100 px under a root, hidden unless told otherwise.
struct OlderTree {
  explicit OlderTree(long style = wxTR_HIDE_ROOT | wxTR_NO_LINES, int columns = 2,
                     wxPoint position = wxPoint(20, 20), wxSize size = wxSize(360, 220))
      : frame(size, position) {
    control = new OlderCtrl(frame.Panel(), style, size);
    control->SetSize(size);
    for (int i = 0; i < columns; ++i) control->AddColumn(wxString::Format("C%d", i), 100);
    root = control->AddRoot("Root");
  }
  wxTreeItemId Add(const wxString& text, wxTreeItemId parent = wxTreeItemId()) {
    return control->AppendItem(parent.IsOk() ? parent : root, text);
  }
  void Show() {
    frame.Show();
    Settle();
  }
  void Settle() {
    uitest::PumpUntil([this] { return !Rows()->IsDirty(); });
    control->Refresh();
    uitest::PumpPaints(control);
  }
  RecordingRows* Rows() const { return control->rows; }
  wxPoint RowPoint(const wxTreeItemId& item, int x = 150) const {
    return wxPoint(x, tltest::I(item)->GetY() + Rows()->GetLineHeight() / 2);
  }
  void Mouse(wxEventType type, wxPoint at) {
    wxMouseEvent event(type);
    event.SetEventObject(Rows());
    event.SetPosition(at);
    event.SetLeftDown(type == wxEVT_LEFT_DOWN);
    event.SetRightDown(type == wxEVT_RIGHT_DOWN);
    Rows()->ProcessWindowEvent(event);
  }
  void Key(int code) {
    wxKeyEvent event(wxEVT_CHAR);
    event.SetEventObject(Rows());
    event.m_keyCode = code;
    Rows()->ProcessWindowEvent(event);
  }

  uitest::TestFrame frame;
  OlderCtrl* control;
  wxTreeItemId root;
};

}  // namespace oldtest
