#pragma once
// What the finishing page's generated forms share: their double spin fields and the widths they
// give their controls, which stay minimums while a translated text may need more.
#include <utility>
#include <vector>

#include <wx/window.h>

class wxSpinCtrlDbl;

namespace finishing_form {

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

}  // namespace finishing_form
