#pragma once
// The pieces the colour-adjustment forms share: a -100..100 slider, its value field and the
// field with its "%" text.
#include <wx/gdicmn.h>

class wxSizer;
class wxSlider;
class wxStaticText;
class wxTextCtrl;
class wxWindow;

namespace color_forms {

wxSlider* NewAdjustmentSlider(wxWindow* parent, int id);
// 36 pixels wide where "-100" fits in that; the toolkit's entry needs more room on some themes.
wxTextCtrl* NewAdjustmentField(wxWindow* parent, int id);
wxSizer* FieldWithPercent(wxTextCtrl* field, wxStaticText* percent);

}  // namespace color_forms
