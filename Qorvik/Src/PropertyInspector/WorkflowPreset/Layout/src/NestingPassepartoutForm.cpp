/*
 * Builds the nesting settings panel: fill thresholds, a time limit, optimisation and orientation
 * lists, page scaling, spacing and the gaps around the nest. The constructor does all the work in
 * two passes, first creating the controls as children of the panel and then arranging them in
 * nested sizers. It connects no events and loads no settings, so whoever owns the panel fills the
 * lists and reads the values through the member pointers. The child windows belong to the panel
 * and are destroyed with it.
 */
#include "Layout/NestingPassepartoutForm.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "CustomControl/AnalyticControls.h"
#include "CustomControl/Labels.h"
#include "HelperClass/UiResources.h"
#include "LayoutFormParts.h"
#include "SpinControl/SpinCtrlDbl.h"

namespace {

// Built in two steps, with an empty object first and the window in Create; the control can't be
// used between the two. It starts at 0, runs from 0 to 100 and steps by 0.1.
wxSpinCtrlDbl* NewSpin(wxWindow* parent, wxWindowID id) {
  auto* const spin = new wxSpinCtrlDbl();
  spin->Create(parent, id, "0", wxDefaultPosition, wxSize(75, -1), wxSP_ARROW_KEYS, 0, 100, 0, 0.1, -1,
               "wxSpinCtrlDbl");
  return spin;
}

// Wrap(-1) turns line wrapping off. The default width of -1 sizes the text to its label, while a
// given width such as 60 keeps room for a longer unit name.
CTransparentStaticText* NewUnit(wxWindow* parent, wxWindowID id, const wxString& label, int width = -1) {
  auto* const text = new CTransparentStaticText(parent, id, label, wxDefaultPosition, wxSize(width, -1));
  text->Wrap(-1);
  return text;
}

// A plain text field with no validator or range, so its content is a string that the reader has to
// convert and check.
wxTextCtrl* NewLevel(wxWindow* parent, wxWindowID id, const wxString& value) {
  return new wxTextCtrl(parent, id, value, wxDefaultPosition, wxSize(40, -1));
}

}  // namespace

CQorvikNestingPassepartout_5_0::CQorvikNestingPassepartout_5_0(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                                               const wxSize& size, long style)
    : wxPanel(parent, id, pos, size, style) {
  // Creation order matters apart from the sizers below, because wxWidgets moves the keyboard focus
  // between siblings in the order they were created.
  AnalyticControlFactory* const factory = GetAnalyticControlFactory();
  m_infoIcon = new wxStaticBitmap(this, wxID_ANY, LoadIcon("Qorvik_info.png", wxBITMAP_TYPE_PNG));
  m_info = new CTransparentStaticText(this, 1000, wxEmptyString);
  // The text starts empty and would otherwise take almost no room; the minimum size reserves space
  // for the message and also sets a lower bound on the panel's width.
  m_info->SetMinSize(wxSize(580, 32));
  m_fillHeading = NewText(this, 1001, "Create Nesting,After a minimum of");
  // wxRB_GROUP opens a new group, and m_lineRadio, created later without the flag, joins it.
  // Another radio button created after them without the flag would join too.
  m_sheetRadio = new wxRadioButton(this, 1002, wxEmptyString, wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
  m_sheetLevel = NewLevel(this, 1003, "80");
  m_sheetText = NewText(this, 1004, "% of the sheet is filled", 250);
  m_lineRadio = new wxRadioButton(this, 1005, wxEmptyString);
  m_lineLevel = NewLevel(this, 1006, "80");
  m_lineText = NewText(this, 1007, "% of the line is filled", 250);
  // Makes the line threshold the starting choice; selecting it clears the sheet option, as only
  // one button of a group can be on.
  m_lineRadio->SetValue(true);
  // The last string tags the control with its name, tab and pane. It is separate from the visible
  // label, so changing one leaves the other alone.
  m_periodCheck = factory->CreateCheckBox(this, 1008, "Always nest after", wxDefaultPosition, wxDefaultSize, 0,
                                          wxDefaultValidator, wxCheckBoxNameStr,
                                          "Always Nest after|Tab:Layout|Pane:Nesting");
  m_minutes = NewLevel(this, 1009, wxEmptyString);
  m_minutesText = NewText(this, 1010, "minutes", 200);
  m_separator = new wxStaticLine(this, 1011, wxDefaultPosition, wxSize(40, -1), wxLI_HORIZONTAL);
  m_optimizeText = NewText(this, 1012, "Optimize layout for");
  // No item texts are passed here, and the same goes for the orientation list, so both need
  // filling before a selection makes sense.
  m_optimizeChoice = factory->CreateChoice(this, 1013, wxDefaultPosition, wxSize(235, -1),
                                           "Nesting Optimization|Tab:Layout|Pane:Nesting", 0);
  m_orientationText = NewText(this, 1014, "Orientation");
  m_orientationChoice = factory->CreateChoice(this, 1015, wxDefaultPosition, wxSize(235, -1),
                                              "Nesting Orientation|Tab:Layout|Pane:Nesting", 0);
  m_scalingCheck = factory->CreateCheckBox(this, 1016, "Uniform page scaling:", wxDefaultPosition, wxDefaultSize, 0,
                                           wxDefaultValidator, wxCheckBoxNameStr,
                                           "Uniform Scaling|Tab:Layout|Pane:Nesting");
  m_widthText = NewText(this, 1017, "W:", 16);
  m_scaleWidth = NewSpin(this, 1018);
  m_heightText = NewText(this, 1019, "H:", 16);
  m_scaleHeight = NewSpin(this, 1020);
  m_scaleUnit = NewUnit(this, 1021, "mm");
  m_spacingHeading = NewUnit(this, 1022, "Spacing");
  // Bold() returns a new font and leaves the old one as it was, so it has to be set again. Doing
  // it before the final Fit lets the sizers measure the wider bold text.
  m_spacingHeading->SetFont(m_spacingHeading->GetFont().Bold());
  m_spacingHorizontalIcon = NewIcon(this, 1023);
  m_spacingHorizontal = NewSpin(this, 1024);
  m_spacingVerticalIcon = NewIcon(this, 1025);
  m_spacingVertical = NewSpin(this, 1026);
  m_spacingUnit = NewUnit(this, 1027, "inch", 60);
  m_passepartoutHeading = NewText(this, 1028, "Around nesting(Passepartout):");
  m_gapTopIcon = NewIcon(this, 1029);
  m_gapTop = NewSpin(this, 1030);
  m_gapLeftIcon = NewIcon(this, 1031);
  m_gapLeft = NewSpin(this, 1032);
  m_gapUnit = NewUnit(this, 1033, "inch", 60);
  m_gapBottomIcon = NewIcon(this, 1034);
  m_gapBottom = NewSpin(this, 1035);
  m_gapRightIcon = NewIcon(this, 1036);
  m_gapRight = NewSpin(this, 1037);
  m_gapUnit2 = NewUnit(this, 1027, "inch", 60);

  auto* const inner = new wxBoxSizer(wxVERTICAL);
  auto* const infoRow = new wxBoxSizer(wxHORIZONTAL);
  infoRow->Add(m_infoIcon, 0, wxALIGN_CENTER_VERTICAL);
  infoRow->AddSpacer(5);
  // Proportion 1 gives the text all the width the icon and the gap leave over.
  infoRow->Add(m_info, 1, wxALIGN_CENTER_VERTICAL);
  inner->Add(infoRow, 0, wxEXPAND | wxBOTTOM, 10);

  auto* const fill = new wxBoxSizer(wxVERTICAL);
  fill->Add(m_fillHeading, 0, wxBOTTOM, 4);
  fill->Add(Row({m_sheetRadio, m_sheetLevel, m_sheetText}), 0, wxBOTTOM, 4);
  fill->Add(Row({m_lineRadio, m_lineLevel, m_lineText}), 0, wxBOTTOM, 4);
  fill->Add(m_periodCheck, 0, wxBOTTOM, 4);
  auto* const minutesRow = new wxBoxSizer(wxHORIZONTAL);
  // Indents the minutes field by 20 pixels so that it reads as part of the check box above.
  minutesRow->AddSpacer(20);
  minutesRow->Add(m_minutes, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 5);
  minutesRow->Add(m_minutesText, 0, wxALIGN_CENTER_VERTICAL);
  fill->Add(minutesRow, 0);
  inner->Add(fill, 0, wxALL, 10);
  // wxEXPAND stretches the line across the column, so the width of 40 it was created with is just
  // a minimum.
  inner->Add(m_separator, 0, wxEXPAND | wxALL, 5);

  inner->Add(m_optimizeText, 0, wxALL, 5);
  inner->Add(m_optimizeChoice, 0, wxLEFT | wxRIGHT | wxBOTTOM, 5);
  inner->Add(m_orientationText, 0, wxALL, 5);
  inner->Add(m_orientationChoice, 0, wxLEFT | wxRIGHT | wxBOTTOM, 5);
  inner->Add(m_scalingCheck, 0, wxALL, 5);
  inner->Add(Row({m_widthText, m_scaleWidth, m_heightText, m_scaleHeight, m_scaleUnit}, 1, 42), 0, wxALL, 5);

  inner->Add(m_spacingHeading, 0, wxALL, 5);
  inner->Add(Row({m_spacingHorizontalIcon, m_spacingHorizontal, m_spacingVerticalIcon, m_spacingVertical,
                  m_spacingUnit}, 1, 42),
             0, wxLEFT | wxRIGHT | wxBOTTOM, 5);
  inner->Add(m_passepartoutHeading, 0, wxALL, 5);
  // The four gaps share two rows, top with left and bottom with right, and each row ends in its
  // own unit label.
  inner->Add(Row({m_gapTopIcon, m_gapTop, m_gapLeftIcon, m_gapLeft, m_gapUnit}), 0, wxLEFT | wxRIGHT | wxBOTTOM, 5);
  inner->Add(Row({m_gapBottomIcon, m_gapBottom, m_gapRightIcon, m_gapRight, m_gapUnit2}), 0,
             wxLEFT | wxRIGHT | wxBOTTOM, 5);

  auto* const outer = new wxBoxSizer(wxVERTICAL);
  outer->Add(inner, 1, wxEXPAND | wxALL, 1);
  SetSizer(outer);
  // Must come last: it sizes the panel to the minimum of everything added so far, so a control
  // added later would not be counted.
  outer->Fit(this);
}
