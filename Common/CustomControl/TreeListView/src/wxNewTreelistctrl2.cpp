/*
 * Fits the shared tree list windows of the treelist namespace out as one concrete control, with
 * its own family record, event types and class names. Create makes the native control first, then
 * the row window, then the header, which takes the rows as its owner, and joins them through
 * AttachWindows. Rows and header hand the same Family() record to their bases, so both work from
 * one set of settings. Two factory methods make the same window classes for a caller that brings
 * its own parent and geometry.
 */
#include "TreeListView/wxNewTreelistctrl2.h"

#include <wx/treectrl.h>

#include "TreeListView/TreeListFamily.h"

namespace ADVCTRLSNEW {

// The function-local static is built at the first call, and later calls return the same object by
// reference. The event types named in it get their numbers during static initialisation, so the
// first call belongs after that.
treelist::Family& Family() {
  static treelist::Family family{"wxNewTreeListMainWindow2", nullptr, treelist::ColumnInfo(),
                                 wxEVT_TREELIST_ITEM_BUTTON_UP, wxEVT_TREELIST_SCROLLED_TO_END,
                                 wxEVT_TREELIST_SCROLLED};
  return family;
}

// Each definition draws a fresh number at run time, so handlers bind by name and the number must
// not be stored. ADVCTRLS defines events of the same names with other numbers; a handler bound to
// one namespace's event does not hear the other's. Three of these types go into the family record
// above.
wxDEFINE_EVENT(wxEVT_TREELIST_ITEM_TOGGLED, wxTreeEvent);
wxDEFINE_EVENT(wxEVT_TREELIST_CELL_CLICKED, wxTreeEvent);
wxDEFINE_EVENT(wxEVT_TREELIST_ITEM_BUTTON_UP, wxTreeEvent);
wxDEFINE_EVENT(wxEVT_TREELIST_CHOICE_EDITED, wxTreeEvent);
wxDEFINE_EVENT(wxEVT_TREELIST_FILTER_CHANGED, wxTreeEvent);
wxDEFINE_EVENT(wxEVT_TREELIST_SCROLLED_TO_END, wxTreeEvent);
wxDEFINE_EVENT(wxEVT_TREELIST_SCROLLED, wxTreeEvent);

// Registered under the bases automation and dynamic casts know them by.
wxIMPLEMENT_DYNAMIC_CLASS(wxNewTreeListCtrl2, wxControl);
wxIMPLEMENT_DYNAMIC_CLASS(wxNewTreeListHeaderWindow2, wxWindow);
wxIMPLEMENT_DYNAMIC_CLASS(wxNewTreeListMainWindow2, wxScrolledWindow);

// wxIMPLEMENT_DYNAMIC_CLASS creates objects through a constructor without arguments. It passes the
// family too, so the base has its record on this path as well.
wxNewTreeListHeaderWindow2::wxNewTreeListHeaderWindow2() : treelist::HeaderWindow(Family()) {}

wxNewTreeListHeaderWindow2::wxNewTreeListHeaderWindow2(wxWindow* parent, wxWindowID id, treelist::MainWindow* owner,
                                                       const wxPoint& position, const wxSize& size, long style,
                                                       const wxString& name)
    : treelist::HeaderWindow(Family(), parent, id, owner, position, size, style, name) {}

wxNewTreeListMainWindow2::wxNewTreeListMainWindow2() : treelist::MainWindow(Family()) {}

wxNewTreeListMainWindow2::wxNewTreeListMainWindow2(treelist::TreeListCtrl* parent, wxWindowID id,
                                                   const wxPoint& position, const wxSize& size, long style,
                                                   const wxValidator& validator, const wxString& name)
    : treelist::MainWindow(Family(), parent, id, position, size, style, validator, name) {}

wxNewTreeListCtrl2::wxNewTreeListCtrl2(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size,
                                       long style, const wxValidator& validator, const wxString& name) {
  // The result is dropped here. A caller that must know of a failure uses the default constructor
  // and calls Create itself.
  Create(parent, id, position, size, style, validator, name);
}

// The rows go while this control is whole, so that its handlers see every delete event.
wxNewTreeListCtrl2::~wxNewTreeListCtrl2() { DeleteAllItems(); }

bool wxNewTreeListCtrl2::Create(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size,
                                long style, const wxValidator& validator, const wxString& name) {
  // The two windows below take this control as parent, so it has to exist first. On failure
  // nothing has been allocated yet.
  if (!CreateControl(parent, id, position, size, style, validator, name)) return false;
  // Created before the header, whose constructor needs it as owner. As child windows, both are
  // destroyed by wxWidgets together with this control.
  auto* const mainWindow = new wxNewTreeListMainWindow2(this, -1, wxPoint(0, 0), size, MainWindowStyle(style),
                                                        validator, "wxNewTreeListMainWindow2");
  auto* const header = new wxNewTreeListHeaderWindow2(this, -1, mainWindow, wxPoint(0, 0), wxDefaultSize,
                                                      wxTAB_TRAVERSAL, "wxTreeListCtrl2columntitles");
  AttachWindows(mainWindow, header);
  UpdateHeaderHeight();
  return true;
}

treelist::MainWindow* wxNewTreeListCtrl2::CreateMainWindow(wxWindow* parent, wxWindowID id, const wxPoint& position,
                                                           const wxSize& size, long style,
                                                           const wxValidator& validator, const wxString& name) {
  // A parent that is no TreeListCtrl turns into a null pointer here, so callers should pass the
  // control itself.
  return new wxNewTreeListMainWindow2(dynamic_cast<treelist::TreeListCtrl*>(parent), id, position, size, style,
                                      validator, name);
}

treelist::HeaderWindow* wxNewTreeListCtrl2::CreateHeaderWindow(wxWindow* parent, wxWindowID id,
                                                               treelist::MainWindow* owner, const wxPoint& position,
                                                               const wxSize& size, long style) {
  return new wxNewTreeListHeaderWindow2(parent, id, owner, position, size, style, "wxTreeListCtrl2columntitles");
}

}  // namespace ADVCTRLSNEW
