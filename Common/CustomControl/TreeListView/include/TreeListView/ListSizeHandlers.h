#pragma once
// What list views attach to their own size and selection events: a column that stretches to
// fill the rows' width, and a selection that never becomes empty.
class wxTreeEvent;

namespace treelist {
class TreeListCtrl;
}

namespace ADVCTRLSNEW {

// Lays the control out; then, with exactly two columns, column 1 takes the rows' width beside
// the main column, less 15 px.
void FillSecondColumn(treelist::TreeListCtrl& control);
// Lays the control out; then the main column takes the rows' whole width, less the slack.
void FillMainColumn(treelist::TreeListCtrl& control, int slack = 0);
// A selection change to no item (a click on empty space) is vetoed; the rest go on.
void KeepSelection(wxTreeEvent& event);

}  // namespace ADVCTRLSNEW
