#pragma once
// The window and sizer makers the hand-kept special settings form is written with. Every
// window they make is a child of the form; choices, ellipsis labels and mark buttons come from
// the plain control factory, so none of them reports to usage analytics.
#include <wx/bitmap.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/statline.h>
#include <wx/textctrl.h>

#include "CustomControl/Button.h"
#include "CustomControl/ChoiceEllipsis.h"
#include "CustomControl/Labels.h"
#include "MediaPresetPrinter/SpecialPageForm.h"
#include "SpinControl/SpinCtrlDbl.h"

namespace special_page_form {

// A transparent label wrapped at wrapWidth (-1: not wrapped).
CTransparentStaticText* NewLabel(wxWindow* parent, int id, const wxString& text, const wxSize& size,
                                 int wrapWidth);
wxStaticText* NewPlainLabel(wxWindow* parent, int id, const wxString& text, const wxSize& size, int wrapWidth);
CLabelWithEllipsis* NewEllipsisLabel(wxWindow* parent, int id, const wxString& text);
// An empty choice.
wxChoice_Ellipsis* NewChoice(wxWindow* parent, int id, const wxSize& size);
// A whole-number range spin stepped by tenths.
wxSpinCtrlDbl* NewSpin(wxWindow* parent, int id, const wxString& valueText, const wxSize& size, int minimum,
                       int maximum, int initial);
// A 20 x 20 button showing the mark picture on white.
CImageButton* NewMarkButton(wxWindow* parent, int id, const wxBitmap& mark);
wxTextCtrl* NewText(wxWindow* parent, int id, const wxSize& size, unsigned long maxLength);
// growableCol -1: none.
wxFlexGridSizer* NewGrid(int cols, int vgap, int hgap, int growableCol);
// The section titles' font: the normal GUI font's size, nothing else of it.
void SetTitleFont(wxWindow* window);

}  // namespace special_page_form
