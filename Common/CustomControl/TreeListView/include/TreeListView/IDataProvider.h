#pragma once
// What the owning view of a virtual list gives it: the text of a cell, for the row's item
// data and a column.
#include <wx/string.h>

class wxTreeItemData;

namespace ADVCTRLSNEW {

class IDataProvider {
 public:
  virtual ~IDataProvider() = default;
  // The empty text for item data or a column the provider does not know.
  virtual wxString GetCellText(wxTreeItemData* data, int column) = 0;
};

// What a list answers for a cell: the provider's text, the empty text without a provider.
inline wxString ProvidedCellText(IDataProvider* provider, wxTreeItemData* data, long column) {
  return provider ? provider->GetCellText(data, static_cast<int>(column)) : wxString();
}

}  // namespace ADVCTRLSNEW
