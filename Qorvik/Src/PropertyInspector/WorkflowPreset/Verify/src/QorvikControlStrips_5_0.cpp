/*
 * Creates the controls of the control-strip form and stacks them in one vertical sizer: strip 1,
 * the dynamic wedge, a dividing line and strip 2. The parts that come and go sit in sizers of
 * their own, kept as members, and ShowGroup switches such a sizer as a whole. The constructor sets
 * no choice entries, selections or pictures. The panel owns the controls and, through its top
 * sizer, the nested sizers, so the public pointers are for access only and must not be deleted.
 */
#include "Verify/QorvikControlStrips_5_0.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/statline.h>
#include <wx/stattext.h>

#include "CustomControl/AnalyticControls.h"

namespace {

// Analytics texts. A strip's choice and its measurement mode share one text, as do the wedge's
// method and mode; the check boxes, the device and the patch count pass their own.
constexpr const char* kStrip1 = "Control bar 1|Tab:Verify|Pane:Verify Control Bar";
constexpr const char* kStrip2 = "Control bar 2|Tab:Verify|Pane:Verify Control Bar";
constexpr const char* kWedge = "Dynamic Wedge|Tab:Verify|Pane:Verify Control Bar";

// The height of -1 leaves the native height in force; only the width is fixed as a minimum, so
// longer entries do not have to widen the form.
wxChoice* MakeChoice(wxWindow* parent, int id, int minWidth, const char* analytics) {
  wxChoice* const choice =
      GetAnalyticControlFactory()->CreateChoice(parent, id, wxDefaultPosition, wxDefaultSize, analytics, 0);
  choice->SetMinSize(wxSize(minWidth, -1));
  return choice;
}

// The factory takes the analytics text last here, after validator and name, whereas CreateChoice
// takes it before its final argument.
wxCheckBox* MakeCheck(wxWindow* parent, int id, const wxString& label, const char* analytics) {
  return GetAnalyticControlFactory()->CreateCheckBox(parent, id, label, wxDefaultPosition, wxDefaultSize, 0,
                                                     wxDefaultValidator, wxCheckBoxNameStr, analytics);
}

wxStaticLine* MakeLine(wxWindow* parent, int id) {
  return new wxStaticLine(parent, id, wxDefaultPosition, wxSize(370, -1), wxLI_HORIZONTAL);
}

}  // namespace

CQorvikControlStrips_5_0::CQorvikControlStrips_5_0(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                                   const wxSize& size, long style)
    : wxPanel(parent, id, pos, size, style) {
  auto* const top = new wxBoxSizer(wxVERTICAL);

  // Strip 1.
  m_strip1Heading = new wxStaticText(this, 1001, "Control bar1");
  top->Add(m_strip1Heading, 0, wxALL, 3);
  m_strip1Choice = MakeChoice(this, 16177, 370, kStrip1);
  top->Add(m_strip1Choice, 0, wxALL, 3);
  m_strip1Cmm = MakeCheck(this, 1002, "Print with color management",
                          "Print with color management 1|Tab:Verify|Pane:Verify Control Bar");
  top->Add(m_strip1Cmm, 0, wxALL, 3);
  // The check box and its warning picture share a row, so the mark stands beside the option it
  // concerns.
  auto* const nesting1Row = new wxBoxSizer(wxHORIZONTAL);
  m_strip1Nesting = MakeCheck(this, 1003, "Use on nesting sheet instead of job sheet",
                              "Use on nesting sheet instead of job sheet 1|Tab:Verify|Pane:Verify Control Bar");
  nesting1Row->Add(m_strip1Nesting, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 5);
  m_strip1Warning = new wxStaticBitmap(this, 1004, wxNullBitmap);
  nesting1Row->Add(m_strip1Warning, 0, wxALIGN_CENTER_VERTICAL, 0);
  top->Add(nesting1Row, 0, wxALL, 3);

  // Everything that belongs to strip 1's device settings goes into this sizer and not straight
  // into top; a control added to top would stay visible when the group is hidden.
  m_strip1DeviceSection = new wxBoxSizer(wxVERTICAL);
  m_strip1DeviceHeading = new wxStaticText(this, 1005, "Measuring device settings:");
  m_strip1DeviceSection->Add(m_strip1DeviceHeading, 0, wxTOP | wxLEFT | wxRIGHT, 3);
  // No member keeps this line, so it is shown and hidden only through the section's sizer.
  m_strip1DeviceSection->Add(MakeLine(this, 1006), 0, wxALL, 3);
  m_strip1ModeLabel = new wxStaticText(this, 1007, "Measurment mode:");
  m_strip1DeviceSection->Add(m_strip1ModeLabel, 0, wxLEFT | wxRIGHT, 3);
  auto* const mode1Row = new wxBoxSizer(wxHORIZONTAL);
  m_strip1Mode = MakeChoice(this, 1008, 370, kStrip1);
  mode1Row->Add(m_strip1Mode, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 5);
  m_strip1Info = new wxStaticBitmap(this, 1026, wxNullBitmap);
  mode1Row->Add(m_strip1Info, 0, wxALIGN_CENTER_VERTICAL, 0);
  m_strip1DeviceSection->Add(mode1Row, 0, wxALL, 3);
  top->Add(m_strip1DeviceSection, 0, wxEXPAND, 0);

  // The dynamic wedge.
  m_wedgeOptions = new wxBoxSizer(wxVERTICAL);
  m_wedgeHeading = new wxStaticText(this, 1010, "Dynamic Wedge Options");
  m_wedgeOptions->Add(m_wedgeHeading, 0, wxTOP | wxLEFT | wxRIGHT, 3);
  m_wedgeOptions->Add(MakeLine(this, 1006), 0, wxALL, 3);
  // Two columns, with the number of rows left open by the 0; gaps are 2 vertically and 6
  // horizontally. Cells fill from left to right in the order of the Add calls, so the six items
  // make three rows: labels, device with patch count, method with in-gamut option. Inserting a
  // single item would shift all that follow.
  auto* const grid = new wxFlexGridSizer(0, 2, 2, 6);
  m_deviceLabel = new wxStaticText(this, 1011, "Measuring device:");
  grid->Add(m_deviceLabel, 0, wxALIGN_BOTTOM, 0);
  m_maximumLabel = new wxStaticText(this, 1012, "Up to:");
  grid->Add(m_maximumLabel, 0, wxALIGN_BOTTOM, 0);
  m_deviceChoice = MakeChoice(this, 16180, 235, "Measuring device|Tab:Verify|Pane:Verify Control Bar");
  grid->Add(m_deviceChoice, 0, wxALIGN_CENTER_VERTICAL, 0);
  auto* const patchRow = new wxBoxSizer(wxHORIZONTAL);
  m_patchChoice = MakeChoice(this, 16178, 75, "Patch count|Tab:Verify|Pane:Verify Control Bar");
  patchRow->Add(m_patchChoice, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 4);
  m_patchesLabel = new wxStaticText(this, 1013, "patches");
  patchRow->Add(m_patchesLabel, 0, wxALIGN_CENTER_VERTICAL, 0);
  grid->Add(patchRow, 0, wxALIGN_CENTER_VERTICAL, 0);
  m_methodChoice = MakeChoice(this, 16182, 235, kWedge);
  grid->Add(m_methodChoice, 0, wxALIGN_CENTER_VERTICAL, 0);
  auto* const gamutRow = new wxBoxSizer(wxHORIZONTAL);
  // The box has no label of its own; the text beside it is a separate control, so disabling or
  // hiding the option has to cover both.
  m_inGamut = MakeCheck(this, 1014, wxEmptyString, "Dynamic Wedge In Gamut|Tab:Verify|Pane:Verify Control Bar");
  gamutRow->Add(m_inGamut, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 2);
  m_inGamutLabel = new wxStaticText(this, 1015, "In-gamut colors only");
  gamutRow->Add(m_inGamutLabel, 0, wxALIGN_CENTER_VERTICAL, 0);
  grid->Add(gamutRow, 0, wxALIGN_CENTER_VERTICAL, 0);
  m_wedgeOptions->Add(grid, 0, wxALL, 3);
  // Nested in the wedge options, so it disappears with them. Showing the options shows their whole
  // content again, this row included; to keep the row hidden, hide it after showing the options.
  m_wedgeModeRow = new wxBoxSizer(wxVERTICAL);
  m_wedgeModeLabel = new wxStaticText(this, 1016, "Measurment mode:");
  m_wedgeModeRow->Add(m_wedgeModeLabel, 0, wxLEFT | wxRIGHT | wxTOP, 3);
  m_wedgeMode = MakeChoice(this, 1017, 370, kWedge);
  m_wedgeModeRow->Add(m_wedgeMode, 0, wxALL, 3);
  m_wedgeOptions->Add(m_wedgeModeRow, 0, wxEXPAND, 0);
  top->Add(m_wedgeOptions, 0, wxEXPAND, 0);

  // Belongs to no group, so it stays between the strips whichever groups are hidden.
  top->Add(MakeLine(this, 1018), 0, wxTOP | wxBOTTOM | wxLEFT, 6);

  // Strip 2.
  m_strip2Heading = new wxStaticText(this, 1019, "Control strips 2: ");
  top->Add(m_strip2Heading, 0, wxALL, 3);
  m_strip2Choice = MakeChoice(this, 16179, 370, kStrip2);
  top->Add(m_strip2Choice, 0, wxALL, 3);
  m_strip2Cmm = MakeCheck(this, 1020, "Print with color management",
                          "Print with color management 2|Tab:Verify|Pane:Verify Control Bar");
  top->Add(m_strip2Cmm, 0, wxALL, 3);
  auto* const nesting2Row = new wxBoxSizer(wxHORIZONTAL);
  m_strip2Nesting = MakeCheck(this, 1021, "Use on nesting sheet instead of job sheet",
                              "Use on nesting sheet instead of job sheet 2|Tab:Verify|Pane:Verify Control Bar");
  nesting2Row->Add(m_strip2Nesting, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 5);
  m_strip2Warning = new wxStaticBitmap(this, 1022, wxNullBitmap);
  nesting2Row->Add(m_strip2Warning, 0, wxALIGN_CENTER_VERTICAL, 0);
  top->Add(nesting2Row, 0, wxALL, 3);

  // Built like strip 1's section but switched independently of it.
  m_strip2DeviceSection = new wxBoxSizer(wxVERTICAL);
  m_strip2DeviceHeading = new wxStaticText(this, 1023, "Measuring device settings:");
  m_strip2DeviceSection->Add(m_strip2DeviceHeading, 0, wxTOP | wxLEFT | wxRIGHT, 3);
  m_strip2DeviceSection->Add(MakeLine(this, 1006), 0, wxALL, 3);
  m_strip2ModeLabel = new wxStaticText(this, 1024, "Measurment mode:");
  m_strip2DeviceSection->Add(m_strip2ModeLabel, 0, wxLEFT | wxRIGHT, 3);
  auto* const mode2Row = new wxBoxSizer(wxHORIZONTAL);
  m_strip2Mode = MakeChoice(this, 1025, 370, kStrip2);
  mode2Row->Add(m_strip2Mode, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 5);
  m_strip2Info = new wxStaticBitmap(this, 1026, wxNullBitmap);
  mode2Row->Add(m_strip2Info, 0, wxALIGN_CENTER_VERTICAL, 0);
  m_strip2DeviceSection->Add(mode2Row, 0, wxALL, 3);
  top->Add(m_strip2DeviceSection, 0, wxEXPAND, 0);

  // From here the panel owns the sizer tree, and ShowGroup can reach it through GetSizer.
  SetSizer(top);
  // Runs last so that the size covers all controls; every group is still visible at this point.
  top->Fit(this);
}

// The recursive search is needed for m_wedgeModeRow, which lies inside m_wedgeOptions and not
// directly in the top sizer. Show only marks the items; the others move into the freed room at the
// next layout of the form.
void CQorvikControlStrips_5_0::ShowGroup(wxSizer* group, bool show) {
  if (GetSizer()) GetSizer()->Show(group, show, true);
}
