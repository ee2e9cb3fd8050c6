#pragma once
// Small pieces the custom-GUI tab's source files share.
#include <cstdint>
#include <vector>

#include <wx/string.h>

class CQorvikSpecialCustomGui;
class wxDataViewListCtrlTarvo;
class wxSizer;
class wxSpinCtrlDbl;

namespace CustomGuiDetail {
// The number a control keeps as its client data.
static inline intptr_t ClientInt(void* data) { return reinterpret_cast<intptr_t>(data); }

// The current display unit's number format, and the step (in millimetres) in that unit.
void ApplyLengthSpinUnit(wxSpinCtrlDbl* spin, double stepMm);

// The texts of a data-view list entry: its ID, Label and Default record lists and one row
// record list per sub-item (its Sup/ID).
struct DataViewEntry {
  wxString id;
  wxString label;
  wxString defaults;
  std::vector<wxString> rows;
};
// Builds the list as a child of the tab into the sizer; null, with nothing made, when the
// entry's records do not describe one.
wxDataViewListCtrlTarvo* BuildDataViewList(CQorvikSpecialCustomGui& tab, int windowId, const DataViewEntry& entry,
                                           wxSizer* sizer);
}  // namespace CustomGuiDetail
