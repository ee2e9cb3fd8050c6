/*
 * Builds three panels of wxWidgets controls under a given parent and hands back the sizer that
 * arranges them. Each public function first switches off the sizer flag checks, then nests rows
 * and columns made by the small helpers, and ends in Finish, which attaches the sizer if asked.
 * Controls belong to the parent from creation, while sizers belong to the sizer they are added to.
 * The order of creation also sets the tab order, so moving a call can change keyboard navigation.
 * No values are loaded and no events are bound here; the numeric ids are the link to the calling
 * code.
 */
#include "Resource/GeneratedLayouts.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/slider.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "CustomControl/AnalyticControls.h"
#include "CustomControl/Labels.h"
#include "SpinControl/SpinCtrlDbl.h"

namespace {

// The designer's flags combine alignments the sizers ignore; they are part of the layout.
void AllowDesignerFlags() {
  // The static runs the call once, at the first layout built. The setting is global to wxWidgets,
  // so it affects other sizers in the program too, and it must precede the first Add with
  // conflicting flags, which would otherwise raise an assertion in debug builds.
  static const bool once = (wxSizerFlags::DisableConsistencyChecks(), true);
  (void)once;
}

// Without setSizer the caller owns the returned sizer and must attach it, and callFit has no
// effect. With it the parent owns the sizer, so the caller must not delete it. SetSizeHints comes
// after SetSizer and both fits the parent and sets its minimum size.
wxSizer* Finish(wxWindow* parent, wxSizer* top, bool callFit, bool setSizer) {
  if (setSizer) {
    parent->SetSizer(top);
    if (callFit) top->SetSizeHints(parent);
  }
  return top;
}

wxWindow* Label(wxWindow* parent, int id, const wxString& text, wxSize size = wxDefaultSize) {
  return new CTransparentStaticText(parent, id, text, wxDefaultPosition, size);
}

// A height of -1 leaves the thickness to the platform.
wxStaticLine* Line(wxWindow* parent, int id, int width) {
  return new wxStaticLine(parent, id, wxDefaultPosition, wxSize(width, -1), wxLI_HORIZONTAL);
}

// Slider and text field both start at 0 but are not connected here; keeping them in step is up to
// the caller. A border counts only on the sides named in the flags, so the 10s have no effect and
// just the percent sign gets its 5 pixels on the left.
wxSizer* SliderRow(wxWindow* parent, int sliderId, int textId, int percentId) {
  auto* const row = new wxBoxSizer(wxHORIZONTAL);
  row->Add(new wxSlider(parent, sliderId, 0, 0, 100, wxDefaultPosition, wxSize(320, 20), wxSL_HORIZONTAL), 0,
           wxALIGN_CENTER_VERTICAL, 10);
  row->Add(new wxTextCtrl(parent, textId, "0", wxDefaultPosition, wxSize(40, -1), 0), 0, wxALIGN_CENTER, 10);
  row->Add(new wxStaticText(parent, percentId, "%"), 0, wxALIGN_CENTER | wxLEFT, 5);
  return row;
}

// A flex grid of two columns, the first growable, holding one label.
wxSizer* LabelGrid(wxWindow* parent, int id, const wxString& text, wxSize size, int flags, int border) {
  // Two columns with no gaps; the single label lands in column 0, which takes the spare width.
  auto* const grid = new wxFlexGridSizer(2, 0, 0);
  grid->AddGrowableCol(0);
  grid->Add(Label(parent, id, text, size), 0, flags, border);
  return grid;
}

// Stacks three groups of a label above a slider row, split by fixed spacers. Each group uses four
// consecutive ids in the order label, slider, text, percent sign: 20430 to 20433, then 20434 to
// 20437, then 20438 to 20441.
wxSizer* SettingsColumn(wxWindow* parent) {
  auto* const column = new wxBoxSizer(wxVERTICAL);
  column->Add(20, 1, 0, wxALIGN_CENTER_VERTICAL, 0);
  column->Add(LabelGrid(parent, 20430, "Show missing dots up to", wxSize(325, -1),
                        wxFIXED_MINSIZE | wxALIGN_BOTTOM | wxBOTTOM, 5),
              0, wxALIGN_CENTER_VERTICAL | wxTOP, 10);
  column->Add(SliderRow(parent, 20431, 20432, 20433), 0, wxALIGN_CENTER_VERTICAL, 5);
  column->Add(20, 12, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT | wxTOP | wxBOTTOM, 0);
  column->Add(LabelGrid(parent, 20434, "Define first printable dot up to", wxDefaultSize, 0, 15), 0,
              wxALIGN_CENTER_VERTICAL | wxTOP, 5);
  column->Add(SliderRow(parent, 20435, 20436, 20437), 0, wxALIGN_CENTER_VERTICAL | wxTOP, 5);
  column->Add(20, 12, 0, wxALIGN_CENTER_VERTICAL, 0);
  column->Add(LabelGrid(parent, 20438, "Add noise up to", wxDefaultSize, wxALIGN_BOTTOM, 15), 0,
              wxALIGN_CENTER_VERTICAL | wxTOP, 5);
  column->Add(SliderRow(parent, 20439, 20440, 20441), 0, wxALIGN_CENTER_VERTICAL | wxBOTTOM, 10);
  return column;
}

wxSizer* SmoothingColumn(wxWindow* parent) {
  auto* const column = new wxBoxSizer(wxVERTICAL);
  column->Add(new wxStaticText(parent, 20443, "DYNAMIC SMOOTHING"), 0, wxALIGN_CENTER_VERTICAL | wxTOP | wxBOTTOM, 0);
  wxCheckBox* const smooth = GetAnalyticControlFactory()->CreateCheckBox(
      parent, 20444, "Smooth gradations and compression artefacts", wxDefaultPosition, wxDefaultSize, 0,
      wxDefaultValidator, wxCheckBoxNameStr, "Smooth gradations and compression artefacts");
  wxASSERT_MSG(smooth, "OutputAdvancedSettingsLayout: smooth gradations check box");
  // A null from the factory is reported by the assertion and then skipped, so the rest of the
  // panel still appears. Code that looks up 20444 must allow for its absence.
  if (smooth) column->Add(smooth, 0, wxALIGN_CENTER_VERTICAL | wxTOP, 5);
  column->Add(0, 2, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT | wxTOP | wxBOTTOM, 0);
  auto* const lineRow = new wxBoxSizer(wxHORIZONTAL);
  lineRow->Add(Line(parent, 20445, 380), 0, wxALIGN_CENTER | wxTOP | wxBOTTOM, 5);
  column->Add(lineRow, 0, wxEXPAND | wxALIGN_CENTER_VERTICAL | wxTOP, 5);
  return column;
}

wxSizer* SeparationsColumn(wxWindow* parent) {
  auto* const column = new wxBoxSizer(wxVERTICAL);
  column->Add(new wxStaticText(parent, 20446, "SEPARATIONS"), 0, wxALIGN_CENTER_VERTICAL | wxLEFT | wxTOP, 5);
  auto* const choiceRow = new wxBoxSizer(wxHORIZONTAL);
  wxChoice* const separations = GetAnalyticControlFactory()->CreateChoice(
      parent, 20447, wxDefaultPosition, wxSize(270, -1), "Separations|Tab:Printer|Pane:Print Settings", 0);
  wxASSERT_MSG(separations, "OutputAdvancedSettingsLayout: separations choice");
  // As with the check box, a null choice is left out; the row is still added, only empty.
  if (separations) choiceRow->Add(separations, 0, wxALIGN_CENTER | wxALL, 5);
  column->Add(choiceRow, 0, wxEXPAND | wxALIGN_CENTER_VERTICAL, 0);
  auto* const spacerRow = new wxBoxSizer(wxHORIZONTAL);
  spacerRow->Add(0, 1, 0, 0, 0);
  column->Add(spacerRow, 0, wxALIGN_CENTER | wxALL, 5);
  return column;
}

wxSpinCtrlDbl* Spin(wxWindow* parent, int id) {
  // Two-step creation: the control has no parent or window until Create runs, so nothing may use
  // it in between.
  auto* const spin = new wxSpinCtrlDbl();
  spin->Create(parent, id, "0", wxDefaultPosition, wxSize(100, -1), 0, 0, 100, 0, 0.1, -1, "wxSpinCtrlDbl");
  return spin;
}

// Cells have their margin below and headings above, so a heading adds no bottom margin of its own
// between itself and the cells it names.
const int kCell = wxALIGN_CENTER | wxLEFT | wxRIGHT | wxBOTTOM;
const int kHeading = wxALIGN_CENTER | wxLEFT | wxRIGHT | wxTOP;

wxSizer* HeadingRow(wxWindow* parent, int firstId, const wxString& first, int secondId, const wxString& second) {
  auto* const row = new wxBoxSizer(wxHORIZONTAL);
  row->Add(Label(parent, firstId, first, wxSize(100, -1)), 0, kHeading, 5);
  // Stands in for the unit label or spacer of the row below, so that the second heading lines up
  // with the third cell: 100 + 10 for the first item and 100 + 10 for this one put both at 220
  // pixels, before their own left margin.
  row->Add(100, 1, 0, wxALIGN_CENTER | wxALL, 5);
  row->Add(Label(parent, secondId, second), 0, kHeading, 5);
  return row;
}

}  // namespace

wxSizer* IpAddressRowLayout(wxWindow* parent, bool callFit, bool setSizer) {
  AllowDesignerFlags();
  // Two columns with 5-pixel gaps, filled row by row: the two labels must be added before the two
  // fields so that each field falls under its label. The left border on the second column widens
  // its gap to 10.
  auto* const top = new wxFlexGridSizer(2, 5, 5);
  top->Add(Label(parent, 18555, "IP address:"), 0, wxALIGN_CENTER_VERTICAL, 5);
  top->Add(new wxStaticText(parent, 18556, "kPort:"), 0, wxALIGN_CENTER_VERTICAL | wxLEFT, 5);
  top->Add(new wxTextCtrl(parent, 18557, "", wxDefaultPosition, wxSize(300, -1), 0), 0, wxALIGN_CENTER_VERTICAL, 5);
  top->Add(new wxTextCtrl(parent, 18558, "", wxDefaultPosition, wxSize(90, -1), 0), 0,
           wxALIGN_CENTER_VERTICAL | wxLEFT, 5);
  return Finish(parent, top, callFit, setSizer);
}

wxSizer* OutputAdvancedSettingsLayout(wxWindow* parent, bool callFit, bool setSizer) {
  AllowDesignerFlags();
  auto* const top = new wxBoxSizer(wxVERTICAL);
  auto* const body = new wxBoxSizer(wxVERTICAL);
  top->Add(body, 0, wxEXPAND | wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT, 20);
  const int kRow = wxEXPAND | wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT | wxBOTTOM;
  // An empty sizer takes up no space.
  body->Add(new wxBoxSizer(wxHORIZONTAL), 0, kRow, 0);
  body->Add(0, 10, 0, wxALIGN_CENTER_VERTICAL, 0);
  auto* const titleRow = new wxBoxSizer(wxHORIZONTAL);
  // Indents the title by 5 pixels, matching the left border of 5 given to the settings and
  // smoothing columns. The separations column is added with a border of 0, as its heading has its
  // own 5.
  titleRow->Add(5, 0, 0, wxALIGN_CENTER_VERTICAL, 0);
  titleRow->Add(Label(parent, 20429, "SIMULATE FINAL RUN CHARACTERISTICS"), 0, wxALIGN_CENTER_VERTICAL, 15);
  body->Add(titleRow, 0, kRow, 0);
  body->Add(0, 2, 0, wxALIGN_CENTER_VERTICAL, 0);
  body->Add(SettingsColumn(parent), 0, wxEXPAND | wxALIGN_CENTER_VERTICAL | wxLEFT, 5);
  auto* const lineRow = new wxBoxSizer(wxHORIZONTAL);
  lineRow->Add(Line(parent, 20442, 380), 0, wxALIGN_CENTER | wxTOP, 5);
  body->Add(lineRow, 0, wxEXPAND | wxALIGN_CENTER_VERTICAL | wxLEFT | wxBOTTOM, 5);
  body->Add(SmoothingColumn(parent), 0, wxEXPAND | wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT | wxTOP, 5);
  body->Add(SeparationsColumn(parent), 0, wxALIGN_CENTER_VERTICAL | wxLEFT | wxTOP, 0);
  // Added to top rather than body, so this line lies outside the 20-pixel side margins and can be
  // wider than the 380-pixel lines within them.
  auto* const bottomRow = new wxBoxSizer(wxHORIZONTAL);
  bottomRow->Add(Line(parent, 20428, 430), 0, wxEXPAND | wxALIGN_CENTER_VERTICAL | wxBOTTOM, 10);
  top->Add(bottomRow, 0, wxEXPAND | wxALIGN_CENTER_VERTICAL, 20);
  return Finish(parent, top, callFit, setSizer);
}

wxSizer* ZccCutterSettingsLayout(wxWindow* parent, bool callFit, bool setSizer) {
  AllowDesignerFlags();
  auto* const top = new wxBoxSizer(wxVERTICAL);
  auto* const rows = new wxBoxSizer(wxVERTICAL);
  top->Add(rows, 0, wxALIGN_CENTER | wxALL, 5);
  // Heading rows get space above and below, value rows only below, which groups each value row
  // with its heading.
  const int kSpaced = wxEXPAND | wxALIGN_CENTER_VERTICAL | wxRIGHT | wxTOP | wxBOTTOM;
  const int kBelow = wxEXPAND | wxALIGN_CENTER_VERTICAL | wxRIGHT | wxBOTTOM;

  rows->Add(HeadingRow(parent, 13636, "Line Length:", 13637, "Bit Diameter:"), 0, kSpaced, 5);
  auto* const sizes = new wxBoxSizer(wxHORIZONTAL);
  sizes->Add(Spin(parent, 13638), 0, kCell, 5);
  // The fixed width of 100 keeps the second spin control under its heading; the last unit label
  // needs none, as nothing follows it.
  sizes->Add(Label(parent, 13639, "mm", wxSize(100, -1)), 0, kCell, 5);
  sizes->Add(Spin(parent, 13640), 0, kCell, 5);
  sizes->Add(Label(parent, 13641, "mm"), 0, kCell, 5);
  rows->Add(sizes, 0, kBelow, 5);

  rows->Add(HeadingRow(parent, 13642, "Grooving Angle:", 13643, "Z-Depth"), 0, kSpaced, 5);
  auto* const angle = new wxBoxSizer(wxHORIZONTAL);
  // The array may be local because wxChoice copies the strings.
  const wxString items[] = {"ChoiceItem"};
  angle->Add(new wxChoice(parent, 13644, wxDefaultPosition, wxSize(100, -1), 1, items), 0, kCell, 5);
  // Takes the place of the unit label in the row above, keeping the columns aligned.
  angle->Add(100, 1, 0, wxALIGN_CENTER | wxALL, 5);
  angle->Add(Spin(parent, 13645), 0, kCell, 5);
  angle->Add(Label(parent, 13646, "mm"), 0, kCell, 5);
  rows->Add(angle, 0, kBelow, 5);

  // The width of 20 is only a minimum; wxEXPAND stretches the line across the rows.
  rows->Add(new wxStaticLine(parent, 13647, wxDefaultPosition, wxSize(20, -1), wxLI_HORIZONTAL), 0,
            wxEXPAND | wxALIGN_CENTER_VERTICAL | wxTOP | wxBOTTOM, 5);

  auto* const buttons = new wxBoxSizer(wxHORIZONTAL);
  buttons->Add(new wxButton(parent, 13648, "Default"), 0, wxALIGN_CENTER | wxALL, 5);
  buttons->Add(125, 1, 0, wxALIGN_CENTER | wxALL, 5);
  // The standard ids let a wxDialog parent handle OK and Cancel by itself, while 13648 needs a
  // handler from the caller.
  buttons->Add(new wxButton(parent, wxID_OK, "OK"), 0, wxALIGN_CENTER | wxALL, 5);
  buttons->Add(new wxButton(parent, wxID_CANCEL, "Cancel"), 0, wxALIGN_CENTER | wxALL, 5);
  rows->Add(buttons, 0, kSpaced, 5);
  return Finish(parent, top, callFit, setSizer);
}
