#pragma once
// The program-layer tests' set-ups: a list made as the delete-custom-media dialog makes its
// list, and a header driven with synthesized mouse events.
#include <string>
#include <vector>

#include "TreeListTestSupport.h"
#include "TreeListView/CTreeListHeaderWindow.h"
#include "TreeListView/CTreeListMainWindow.h"
#include "TreeListView/CTreelistctrl.h"
#include "custom_control/ModalSeam.h"

namespace layertest {

using ADVCTRLSNEW::CTreeListHeaderWindow;
using ADVCTRLSNEW::CTreeListMainWindow;
using ADVCTRLSNEW::CTreelistctrl;

inline wxColour PixelAt(const wxImage& image, int x, int y) {
  return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
}

inline treelist::ColumnInfo Column(const wxString& title, int width, int menuIndex, int sortType = 0) {
  treelist::ColumnInfo column(title, width, wxALIGN_CENTER_VERTICAL);
  column.SetMenuIndex(menuIndex);
  column.SetSortType(sortType);
  return column;
}

// A mouse event on a header, the left button held while it is pressed or moved.
inline void SendHeaderMouse(wxWindow* header, wxEventType type, int x, int y = 5) {
  wxMouseEvent event(type);
  event.SetEventObject(header);
  event.SetPosition(wxPoint(x, y));
  event.SetLeftDown(type == wxEVT_LEFT_DOWN || type == wxEVT_MOTION);
  header->ProcessWindowEvent(event);
}

// Pumps until the rows are laid out, then repaints the whole list.
inline void SettleList(treelist::TreeListCtrl& control) {
  EXPECT_TRUE(uitest::PumpUntil([&control] { return !control.GetMainWindow()->IsDirty(); }))
      << "the rows' layout settles";
  control.Refresh();
  uitest::PumpPaints(&control);
}

// A shown program-layer list under a hidden root.
struct LayerList {
  explicit LayerList(wxSize size = wxSize(320, 300), wxPoint position = wxPoint(20, 20), long style = 0x2A25)
      : frame(size, position) {
    control = new CTreelistctrl();
    control->Create(frame.Panel(), 1001, wxDefaultPosition, wxDefaultSize, style, wxDefaultValidator,
                    "CTreelistctrl");
    control->SetSize(size);
  }
  // The delete-custom-media dialog's colours and row height, its one column first.
  void MediaDialogSetup() {
    control->AddColumn(Column("Media name", 300, 0));
    control->SetHeaderBackgroundColour(wxColour(229, 229, 229));
    control->SetHighlightColour(wxColour(212, 225, 245));
    control->SetHighlightUnfocusedColour(wxColour(192, 192, 192));
    control->SetAlternateRowColours(*wxWHITE, wxColour(222, 222, 222));
    control->SetHighlightTextColour(*wxBLACK);
    control->SetLineHeight(30);
  }
  wxTreeItemId Root() {
    if (!root.IsOk()) root = control->AddRoot("Root");
    return root;
  }
  wxTreeItemId Add(const wxString& text, const std::vector<wxString>& more = {}) {
    const wxTreeItemId item = control->AppendItem(Root(), text);
    for (std::size_t i = 0; i < more.size(); ++i) control->SetItemText(item, static_cast<int>(i) + 1, more[i]);
    return item;
  }
  void Show() {
    frame.Show();
    Settle();
  }
  void Settle() { SettleList(*control); }
  CTreeListMainWindow* Rows() const { return dynamic_cast<CTreeListMainWindow*>(control->GetMainWindow()); }
  CTreeListHeaderWindow* Header() const { return dynamic_cast<CTreeListHeaderWindow*>(control->GetHeaderWindow()); }
  // The main-column texts of the rows in order.
  std::vector<std::string> Order(int column = 0) const {
    std::vector<std::string> texts;
    wxTreeItemIdValue cookie;
    for (wxTreeItemId item = control->GetFirstChild(root, cookie); item.IsOk();
         item = control->GetNextChild(root, cookie))
      texts.push_back(control->GetItemText(item, column).utf8_string());
    return texts;
  }
  void HeaderMouse(wxEventType type, int x, int y = 5) { SendHeaderMouse(Header(), type, x, y); }
  void TitleClick(int x) {
    HeaderMouse(wxEVT_LEFT_DOWN, x);
    HeaderMouse(wxEVT_LEFT_UP, x);
  }

  uitest::TestFrame frame;
  CTreelistctrl* control;
  wxTreeItemId root;
};

// Answers every popup menu with one entry (or none) while it lives; counts the popups.
class MenuAnswer {
 public:
  explicit MenuAnswer(int id) {
    m_previous = SetPopupMenuHandler([this, id](wxMenu&) {
      ++popups;
      return id;
    });
  }
  ~MenuAnswer() { SetPopupMenuHandler(m_previous); }
  MenuAnswer(const MenuAnswer&) = delete;
  MenuAnswer& operator=(const MenuAnswer&) = delete;
  int popups = 0;

 private:
  PopupMenuHandler m_previous;
};

}  // namespace layertest
