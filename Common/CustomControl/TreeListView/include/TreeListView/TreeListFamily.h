#pragma once
// What tells one tree-list family from another: the class names its messages give, the
// statics it shares among its windows and the features one family has and the other lacks.
// The two families never share these.
#include <wx/event.h>

#include "TreeListView/ColumnInfo.h"

namespace treelist {

class MainWindow;

struct Family {
  // The main window's class name, as the failure messages give it.
  const char* mainWindowClass;
  // The main window whose children are being sorted; sorting is not re-entrant within a family.
  // GUI thread only.
  MainWindow* sorting = nullptr;
  // What a column access out of range answers.
  ColumnInfo invalidColumn;
  // The family's own events the rows send: a button released over them, vertical scrolling;
  // wxEVT_NULL where the family sends none.
  wxEventType buttonUpEvent = wxEVT_NULL;
  wxEventType scrolledToEndEvent = wxEVT_NULL;
  wxEventType scrolledEvent = wxEVT_NULL;
  // The check column's toggle event; wxEVT_NULL for a family without check columns.
  wxEventType toggledEvent = wxEVT_NULL;

  // Later additions of the current family.
  bool selectAll = true;         // Ctrl+A and SelectAll
  bool cellNavigation = true;    // Tab moves the editor from cell to cell
  bool keepsTallerLine = true;   // a line height set before stays when the font needs less
  bool skipsMovesWhileEditing = true;
  bool deletesOpenEditor = true;  // the main window's destructor deletes an open editor
  // The height margin of a row below 30 pixels.
  int rowMargin = 6;
  // Features of the older family: hidden items (under the style bit), disabled items.
  bool hiddenItems = false;
  bool disabledItems = false;
};

// The style bit under which the older family leaves hidden items out.
constexpr long kHiddenItems = 0x8000;

}  // namespace treelist
