/*
 * Builds the labels, choices, spin boxes, buttons, text fields and grids of a form, so that each
 * kind gets the same styles and defaults wherever it is used. The helpers keep no state and do not
 * depend on one another. Controls belong to the parent window passed in, while a grid has no owner
 * until the caller gives it to a window or another sizer.
 */
#include "SpecialPageFormParts.h"

#include <wx/settings.h>

#include "CustomControl/ControlFactory.h"

namespace special_page_form {

// wrapWidth is in pixels; a negative value such as -1 turns wrapping off.
CTransparentStaticText* NewLabel(wxWindow* parent, int id, const wxString& text, const wxSize& size,
                                 int wrapWidth) {
  auto* const label = new CTransparentStaticText(parent, id, text, wxDefaultPosition, size, 0,
                                                 "CTransparentStaticText");
  label->Wrap(wrapWidth);
  return label;
}

wxStaticText* NewPlainLabel(wxWindow* parent, int id, const wxString& text, const wxSize& size, int wrapWidth) {
  auto* const label = new wxStaticText(parent, id, text, wxDefaultPosition, size, 0);
  label->Wrap(wrapWidth);
  return label;
}

CLabelWithEllipsis* NewEllipsisLabel(wxWindow* parent, int id, const wxString& text) {
  return GetControlFactory()->CreateLabelWithEllipsis(parent, id, text, wxDefaultPosition, wxDefaultSize, 0,
                                                      wxEmptyString);
}

// The cast is unchecked, so it holds only while the factory creates this exact type.
wxChoice_Ellipsis* NewChoice(wxWindow* parent, int id, const wxSize& size) {
  // The plain factory's choices are ellipsizing choices.
  return static_cast<wxChoice_Ellipsis*>(
      GetControlFactory()->CreateChoice(parent, id, wxDefaultPosition, size, wxEmptyString, 0));
}

// ChangeValue sends no text event, so restoring the text does not trigger handlers as SetValue
// would.
wxSpinCtrlDbl* NewSpin(wxWindow* parent, int id, const wxString& valueText, const wxSize& size, int minimum,
                       int maximum, int initial) {
  auto* const spin = new wxSpinCtrlDbl(parent, id, valueText, wxDefaultPosition, size, wxSP_ARROW_KEYS, minimum,
                                       maximum, initial, "wxSpinCtrlDbl");
  // The control shows its value; a value text of its own is put back over it.
  if (spin->GetTextCtrl()->GetValue() != valueText) spin->GetTextCtrl()->ChangeValue(valueText);
  return spin;
}

// One bitmap serves all three image arguments, so the mark looks the same in each of those states.
CImageButton* NewMarkButton(wxWindow* parent, int id, const wxBitmap& mark) {
  CImageButton* const button = GetControlFactory()->CreateImageButton(
      parent, id, mark, mark, mark, wxDefaultPosition, wxSize(20, 20), wxEmptyString, wxEmptyString);
  // Drawn buttons report no best size of their own: the sizers keep the 20 x 20.
  button->SetInitialSize(wxSize(20, 20));
  button->SetBackgroundColour(*wxWHITE);
  return button;
}

wxTextCtrl* NewText(wxWindow* parent, int id, const wxSize& size, unsigned long maxLength) {
  auto* const text = new wxTextCtrl(parent, id, wxEmptyString, wxDefaultPosition, size, 0);
  // A maximum of 0 means no limit.
  text->SetMaxLength(maxLength);
  return text;
}

// Zero rows lets the sizer derive them from its items: 7 items in 3 columns give 3 rows. A
// negative growableCol leaves every column at its natural width; otherwise it is a zero-based
// index below cols.
wxFlexGridSizer* NewGrid(int cols, int vgap, int hgap, int growableCol) {
  auto* const grid = new wxFlexGridSizer(0, cols, vgap, hgap);
  if (growableCol >= 0) grid->AddGrowableCol(growableCol, 0);
  grid->SetFlexibleDirection(wxBOTH);
  grid->SetNonFlexibleGrowMode(wxFLEX_GROWMODE_SPECIFIED);
  return grid;
}

void SetTitleFont(wxWindow* window) {
  // Only the point size comes from the system GUI font; family, style and weight are reset, and
  // the empty face name leaves the choice to the platform.
  window->SetFont(wxFont(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT).GetPointSize(), wxFONTFAMILY_DEFAULT,
                         wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false, wxEmptyString));
}

}  // namespace special_page_form
