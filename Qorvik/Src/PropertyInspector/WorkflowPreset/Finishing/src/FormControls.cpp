/*
 * Builds and sizes the controls of the finishing forms and converts their lengths between
 * millimetres and the display unit. The unit is read at each call, so ranges and values already in
 * a field need setting again after it changes.
 */
#include "FormControls.h"

#include <algorithm>

#include <wx/sizer.h>
#include <wx/statbmp.h>

#include "HelperClass/UnitConverter.h"
#include "SpinControl/SpinCtrlDbl.h"

namespace finishing_form {

wxStaticBitmap* NewPicture(wxWindow* parent, wxWindowID id) { return new wxStaticBitmap(parent, id, wxNullBitmap); }

wxBoxSizer* Row() { return new wxBoxSizer(wxHORIZONTAL); }
wxBoxSizer* Column() { return new wxBoxSizer(wxVERTICAL); }

void EnableAll(std::initializer_list<wxWindow*> windows, bool enable) {
  for (wxWindow* window : windows) window->Enable(enable);
}

wxSpinCtrlDbl* NewSpin(wxWindow* parent, wxWindowID id, int width) {
  auto* const spin = new wxSpinCtrlDbl();
  spin->Create(parent, id, "0", wxDefaultPosition, wxSize(width, -1), wxSP_ARROW_KEYS, 0, 100, 0, 0.1, -1,
               "wxSpinCtrlDbl");
  spin->SetMinSize(wxSize(width, -1));
  return spin;
}

namespace {

// Dropping the cached best size makes a changed label be measured anew. For a width of 80, a text
// needing 95 gives 95 and one needing 60 gives 80.
void Apply(wxWindow* window, int width) {
  window->SetMinSize(wxDefaultSize);
  window->InvalidateBestSize();
  window->SetMinSize(wxSize(std::max(width, window->GetBestSize().GetWidth()), -1));
}

}  // namespace

void KeepWidth(Widths& widths, wxWindow* window, int width) {
  widths.emplace_back(window, width);
  Apply(window, width);
}

// The list holds plain pointers, so its windows must still exist here.
void FitWidths(const Widths& widths) {
  for (const auto& [window, width] : widths) Apply(window, width);
}

double Shown(double mm) { return GetUnitConverter().ConvertToCurrent(mm, UNIT_MM); }
double Mm(double shown) { return ConvertToMillimetres(shown, GetUnitConverter().GetUnit()); }

void SetRangeMm(wxSpinCtrlDbl* field, double minimumMm, double maximumMm) {
  field->SetRange(Shown(minimumMm), Shown(maximumMm));
}

// Clamps against the field's current limits, so set a new range first: with 0 to 100 in
// millimetres, 120 shows as 100.
void ShowMm(wxSpinCtrlDbl* field, double mm) {
  field->SetValue(std::clamp(Shown(mm), field->GetMin(), field->GetMax()));
}

}  // namespace finishing_form
