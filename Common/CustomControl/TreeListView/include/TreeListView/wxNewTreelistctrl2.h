/*
 * These classes make the shared tree-list bases concrete for one family, and more specialised
 * lists derive from them. The control implements the base's pure virtual Create, while two virtual
 * factories let a subclass substitute its own rows or header. The header factory takes the main
 * window as its owner, so the rows are needed before the header. The aliases give the shared
 * column, item and editor types names inside this namespace.
 */
#pragma once
// The current tree-list family: its control, header and main window, registered under their
// class names, with the family's event types.
#include <wx/event.h>

#include "TreeListView/ColumnInfo.h"
#include "TreeListView/EditTextCtrl.h"
#include "TreeListView/HeaderWindow.h"
#include "TreeListView/MainWindow.h"
#include "TreeListView/TreeListCtrl.h"
#include "TreeListView/TreeListItem.h"

// A forward declaration is enough here, because the event declarations below use the class only as
// a template argument.
class wxTreeEvent;

namespace ADVCTRLSNEW {

using wxTreeListColumnInfo2 = treelist::ColumnInfo;
using wxArrayTreeListColumnInfo = treelist::ColumnArray;
using wxTreeListItem2 = treelist::Item;
using wxEditTextCtrl = treelist::EditTextCtrl;
using wxTreeListRenameTimer = treelist::RenameTimer;

// This family's names and statics.
treelist::Family& Family();

class wxNewTreeListHeaderWindow2 : public treelist::HeaderWindow {
 public:
  // Run-time creation by class name needs a constructor without arguments.
  wxNewTreeListHeaderWindow2();
  wxNewTreeListHeaderWindow2(wxWindow* parent, wxWindowID id, treelist::MainWindow* owner,
                             const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                             long style = 0, const wxString& name = "wxTreeListCtrl2columntitles");

  wxDECLARE_DYNAMIC_CLASS(wxNewTreeListHeaderWindow2);
};

class wxNewTreeListMainWindow2 : public treelist::MainWindow {
 public:
  wxNewTreeListMainWindow2();
  wxNewTreeListMainWindow2(treelist::TreeListCtrl* parent, wxWindowID id = -1,
                           const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                           long style = 0, const wxValidator& validator = wxDefaultValidator,
                           const wxString& name = "wxNewTreeListMainWindow2");

  wxDECLARE_DYNAMIC_CLASS(wxNewTreeListMainWindow2);
};

class wxNewTreeListCtrl2 : public treelist::TreeListCtrl {
 public:
  // Leaves the base's header and rows pointers null until Create has made the windows.
  wxNewTreeListCtrl2() = default;
  // Virtual calls made during this constructor reach this class's own factories, not a subclass's.
  // A subclass with its own windows therefore has to be default-constructed first and then given a
  // separate Create call.
  wxNewTreeListCtrl2(wxWindow* parent, wxWindowID id = -1, const wxPoint& position = wxDefaultPosition,
                     const wxSize& size = wxDefaultSize, long style = 0,
                     const wxValidator& validator = wxDefaultValidator, const wxString& name = "wxNewTreeListCtrl2");
  ~wxNewTreeListCtrl2() override;

  // Default arguments follow the static type of the caller's pointer, so these must stay equal to
  // the base declaration's.
  bool Create(wxWindow* parent, wxWindowID id = -1, const wxPoint& position = wxDefaultPosition,
              const wxSize& size = wxDefaultSize, long style = 0, const wxValidator& validator = wxDefaultValidator,
              const wxString& name = "wxNewTreeListCtrl2") override;
  // The window factories the program layer overrides.
  virtual treelist::MainWindow* CreateMainWindow(wxWindow* parent, wxWindowID id, const wxPoint& position,
                                                 const wxSize& size, long style, const wxValidator& validator,
                                                 const wxString& name);
  virtual treelist::HeaderWindow* CreateHeaderWindow(wxWindow* parent, wxWindowID id, treelist::MainWindow* owner,
                                                     const wxPoint& position, const wxSize& size, long style);

  wxDECLARE_DYNAMIC_CLASS(wxNewTreeListCtrl2);
};

// Sent by the list views and the main windows of this family (wxTreeEvent).
wxDECLARE_EVENT(wxEVT_TREELIST_ITEM_TOGGLED, wxTreeEvent);
// Event type values are assigned at run time, so compare them with if; they can't serve as case
// labels.
wxDECLARE_EVENT(wxEVT_TREELIST_CELL_CLICKED, wxTreeEvent);
wxDECLARE_EVENT(wxEVT_TREELIST_ITEM_BUTTON_UP, wxTreeEvent);
wxDECLARE_EVENT(wxEVT_TREELIST_CHOICE_EDITED, wxTreeEvent);
wxDECLARE_EVENT(wxEVT_TREELIST_FILTER_CHANGED, wxTreeEvent);
wxDECLARE_EVENT(wxEVT_TREELIST_SCROLLED_TO_END, wxTreeEvent);
wxDECLARE_EVENT(wxEVT_TREELIST_SCROLLED, wxTreeEvent);

}  // namespace ADVCTRLSNEW
