#pragma once
// What tells one tree-list family from another: the class names its messages give and the
// statics it shares among its windows. The two families never share these.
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
  // The family's own events the rows send: a button released over them, vertical scrolling.
  wxEventType buttonUpEvent = wxEVT_NULL;
  wxEventType scrolledToEndEvent = wxEVT_NULL;
  wxEventType scrolledEvent = wxEVT_NULL;
};

}  // namespace treelist
