/*
 * Builds the slider, the value field and the field-with-percent row that adjustment forms place in
 * their own sizers.
 */
#include "AdjustmentRows.h"

#include <algorithm>

#include <wx/sizer.h>
#include <wx/slider.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace color_forms {

wxSlider* NewAdjustmentSlider(wxWindow* parent, int id) {
  return new wxSlider(parent, id, 0, -100, 100, wxDefaultPosition, wxSize(235, -1), wxSL_HORIZONTAL);
}

wxTextCtrl* NewAdjustmentField(wxWindow* parent, int id) {
  auto* const field = new wxTextCtrl(parent, id, "0", wxDefaultPosition, wxSize(36, -1));
  // Adds the entry's own borders to the measured width of "-100", the longest value in range, so
  // that it is not cut off.
  const int needed = field->GetSizeFromTextSize(field->GetTextExtent("-100").x).x;
  field->SetMinSize(wxSize(std::max(36, needed), -1));
  return field;
}

wxSizer* FieldWithPercent(wxTextCtrl* field, wxStaticText* percent) {
  auto* const row = new wxBoxSizer(wxHORIZONTAL);
  row->Add(field, 0, wxALIGN_CENTER_VERTICAL);
  row->Add(percent, 0, wxALIGN_CENTER_VERTICAL | wxLEFT, 3);
  return row;
}

}  // namespace color_forms
