#pragma once
// What the finishing page's forms and panels share: their double spin fields, the widths the forms
// give their controls (minimums while a translated text may need more) and the fields' lengths in
// the display unit.
#include <initializer_list>
#include <utility>
#include <vector>

#include <wx/window.h>

class wxBoxSizer;
class wxSpinCtrlDbl;
class wxStaticBitmap;

namespace finishing_form {

// The marks pane, as the usage names of its controls end.
constexpr const char* kPane = "|Tab:Finishing|Pane:Marks";

// A picture without a bitmap yet.
wxStaticBitmap* NewPicture(wxWindow* parent, wxWindowID id);
wxBoxSizer* Row();     // horizontal
wxBoxSizer* Column();  // vertical
void EnableAll(std::initializer_list<wxWindow*> windows, bool enable);

// Created with the text "0", arrow keys, range 0 to 100, value 0, increment 0.1.
wxSpinCtrlDbl* NewSpin(wxWindow* parent, wxWindowID id, int width);

using Widths = std::vector<std::pair<wxWindow*, int>>;

// Gives the window its width (the text's own width when that is larger) and remembers it.
void KeepWidth(Widths& widths, wxWindow* window, int width);
template <class W>
W* Sized(Widths& widths, W* window, int width) {
  KeepWidth(widths, window, width);
  return window;
}
// Applies the widths again, after labels changed.
void FitWidths(const Widths& widths);

// Millimetres in the display unit and back.
double Shown(double mm);
double Mm(double shown);
// The field's range from millimetre limits.
void SetRangeMm(wxSpinCtrlDbl* field, double minimumMm, double maximumMm);
// Shows a millimetre value, moved into the field's range (the field ignores values outside it).
void ShowMm(wxSpinCtrlDbl* field, double mm);

}  // namespace finishing_form
