// Hand-kept layout of the special settings form: sections 1 to 21, from the print-head control
// bar to the ink usage, and the construction of the whole form.
#include "HelperClass/UiResources.h"
#include "SpecialPageFormParts.h"

using namespace special_page_form;

// Builds the form in one pass. The two outer sizers must exist before the first builder runs,
// because the builders in this file finish by adding their section to m_sectionsSizer. Sections
// therefore stand from top to bottom in the order of these calls, and moving a call moves the
// section on the page. The controls are children of this panel, which deletes them; the members
// just point at them and must not be deleted separately.
CQorvik_SpecialPage_5_0::CQorvik_SpecialPage_5_0(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                                 const wxSize& size, long style)
    : wxPanel(parent, id, pos, size, style) {
  m_mainSizer = new wxBoxSizer(wxVERTICAL);
  m_sectionsSizer = new wxBoxSizer(wxVERTICAL);
  // Proportion 1 hands the spare height of the panel to m_sectionsSizer. The sections in this file
  // join it with proportion 0, so they keep their own height and do not stretch with the window.
  m_mainSizer->Add(m_sectionsSizer, 1, wxALL | wxEXPAND, 1);
  // A blank strip 10 pixels high above the first section. Its flag names no side, so the border of
  // 5 adds nothing.
  m_sectionsSizer->Add(20, 10, 0, wxEXPAND, 5);
  BuildPatchSection();
  BuildNoOptionsSection();
  BuildHeaterSection();
  BuildCalibIntervalSection();
  BuildCuttingSection();
  BuildPaperSection();
  BuildOutputTraySection();
  BuildDuplexSection();
  BuildAutoCorrectionSection();
  BuildDryEndSection();
  BuildDryerSection();
  BuildRtlPreviewSection();
  BuildEplResetSection();
  {
    // One picture for the four mark buttons; each button keeps its own copy.
    const wxBitmap mark = LoadClientToolIcon("PrintModeBitmapsFunc_3.png", wxBITMAP_TYPE_PNG);
    BuildPrintModeSection(mark);
  }
  BuildCalibrateSection();
  BuildPrintSpeedSection();
  BuildBorderlessSection();
  BuildOutputMethodSection();
  BuildGlossyEnhancerSection();
  BuildExtraPassesSection();
  BuildInkUsageSection();
  BuildCmykPassesSection();
  BuildCmykSection();
  BuildWhiteSection();
  BuildClearSection();
  BuildMetallicSection();
  BuildPrimerSection();
  BuildLayersSection();
  BuildCalibValueSection();
  BuildContourCutSection();
  BuildOutputOptimizationSection();
  BuildPrintPositionSection();
  // These host sizers are created empty at this point of the list to hold a place between the
  // sections before and after. What is added to them later appears here and not at the end of the
  // form.
  m_customGuiHostSizer = AddHostSizer(wxRIGHT | wxBOTTOM | wxEXPAND);
  m_headSpeedHostSizer = AddHostSizer(wxRIGHT | wxBOTTOM | wxEXPAND);
  m_pageSpacingHostSizer = AddHostSizer(wxRIGHT | wxBOTTOM | wxEXPAND);
  m_cutterSettingsHostSizer = AddHostSizer(wxRIGHT | wxBOTTOM | wxEXPAND);
  BuildL25500Section();
  BuildRollTapeSection();
  BuildWarmUpSection();
  m_portCustomGuiHostSizer = AddHostSizer(wxRIGHT | wxBOTTOM | wxEXPAND);
  m_trailingSizer = AddHostSizer(wxLEFT | wxRIGHT | wxBOTTOM | wxEXPAND);
  // From here on the panel owns m_mainSizer and, through it, the nested sizers. It is attached
  // after the sections are in place, so that Layout arranges the full form.
  SetSizer(m_mainSizer, true);
  Layout();
  // Fit sets the panel to the smallest size that holds the form, so the size argument of the
  // constructor does not last.
  m_mainSizer->Fit(this);
}

// Appends an empty vertical sizer at the current end of the form and returns it for later filling.
// The border is fixed at 5, and flags decides which sides get it. The returned pointer stays owned
// by m_sectionsSizer, so a caller may add to it but must not delete it.
wxBoxSizer* CQorvik_SpecialPage_5_0::AddHostSizer(int flags) {
  auto* const host = new wxBoxSizer(wxVERTICAL);
  m_sectionsSizer->Add(host, 0, flags, 5);
  return host;
}

// The check box doubles as the section heading, so it gets the title font that other sections give
// to a label. Below the line, box1 stacks the patch size, the distance to the job and the
// placement. box1 and box2 have no member, so code elsewhere reaches their contents through the
// controls and row sizers that do.
void CQorvik_SpecialPage_5_0::BuildPatchSection() {
  m_patchSectionSizer = new wxBoxSizer(wxVERTICAL);
  m_patchHeadControlBarCheck = new wxCheckBox(this, 10000, "Print head control bar");
  m_patchHeadControlBarCheck->SetValue(true);
  SetTitleFont(m_patchHeadControlBarCheck);
  m_patchSectionSizer->Add(m_patchHeadControlBarCheck, 0, 0, 5);
  m_patchLine = new wxStaticLine(this, 10001, wxDefaultPosition, wxSize(20, -1), wxLI_HORIZONTAL);
  m_patchSectionSizer->Add(m_patchLine, 0, wxTOP | wxBOTTOM | wxEXPAND, 5);
  m_patchDefinitionLabel = NewLabel(this, 10002, "Patch definition", wxDefaultSize, -1);
  // The flag names no side, so the border of 15 has no effect; the gap above the label comes from
  // the bottom border of the line.
  m_patchSectionSizer->Add(m_patchDefinitionLabel, 0, wxEXPAND, 15);
  auto* const box1 = new wxBoxSizer(wxVERTICAL);
  auto* const box2 = new wxBoxSizer(wxHORIZONTAL);
  // Starts without a picture; until one is set, the control just keeps its place in front of the
  // first size.
  m_patchSize1Bitmap = new wxStaticBitmap(this, 10003, wxNullBitmap);
  box2->Add(m_patchSize1Bitmap, 0, wxRIGHT | wxALIGN_CENTER, 5);
  // One row carries both patch sizes: spin control and unit of the first, then picture, spin
  // control and unit of the second. Hiding m_patchSize1RowSizer therefore hides both sizes, except
  // for the first picture, which sits in box2.
  m_patchSize1RowSizer = new wxBoxSizer(wxHORIZONTAL);
  m_patchSize1Spin = NewSpin(this, 10004, "0", wxSize(75, -1), 0, 100, 0);
  m_patchSize1RowSizer->Add(m_patchSize1Spin, 0, wxRIGHT | wxTOP | wxBOTTOM | wxALIGN_CENTER, 5);
  m_patchSize1UnitLabel = NewLabel(this, 10005, "inch", wxSize(60, -1), -1);
  m_patchSize1RowSizer->Add(m_patchSize1UnitLabel, 0, wxALL | wxALIGN_CENTER, 5);
  // A spacer of no size still adds its borders: 5 on the left and 5 on the right set the two patch
  // sizes 10 pixels further apart.
  m_patchSize1RowSizer->Add(0, 0, 0, wxALL | wxALIGN_CENTER, 5);
  m_patchSize2Bitmap = new wxStaticBitmap(this, 10006, wxNullBitmap);
  m_patchSize1RowSizer->Add(m_patchSize2Bitmap, 0, wxALL | wxALIGN_CENTER, 5);
  m_patchSize2Spin = NewSpin(this, 10007, "0", wxSize(75, -1), 0, 100, 0);
  m_patchSize1RowSizer->Add(m_patchSize2Spin, 0, wxRIGHT | wxTOP | wxBOTTOM | wxALIGN_CENTER, 5);
  m_patchSize2UnitLabel = NewLabel(this, 10008, "inch", wxSize(60, -1), -1);
  m_patchSize1RowSizer->Add(m_patchSize2UnitLabel, 0, wxALL | wxALIGN_CENTER, 5);
  box2->Add(m_patchSize1RowSizer, 0, wxRIGHT | wxEXPAND, 5);
  box1->Add(box2, 1, wxEXPAND, 5);
  m_patchDistanceLabel = NewLabel(this, 10009, "Distance to job", wxDefaultSize, -1);
  box1->Add(m_patchDistanceLabel, 0, wxRIGHT | wxTOP | wxBOTTOM | wxEXPAND, 5);
  m_patchDistanceRowSizer = new wxBoxSizer(wxHORIZONTAL);
  m_patchDistanceSpin = NewSpin(this, 10010, "0", wxSize(75, -1), 0, 100, 0);
  m_patchDistanceRowSizer->Add(m_patchDistanceSpin, 0, wxRIGHT | wxTOP | wxBOTTOM | wxALIGN_CENTER, 5);
  m_patchDistanceUnitLabel = NewLabel(this, 10011, "inch", wxSize(60, -1), -1);
  m_patchDistanceRowSizer->Add(m_patchDistanceUnitLabel, 0, wxALL | wxALIGN_CENTER, 5);
  box1->Add(m_patchDistanceRowSizer, 0, wxRIGHT | wxBOTTOM | wxEXPAND, 5);
  m_patchPlacementLabel = NewLabel(this, 10012, "Placement", wxDefaultSize, -1);
  box1->Add(m_patchPlacementLabel, 0, wxRIGHT | wxEXPAND, 5);
  m_patchPlacementChoice = NewChoice(this, 10013, wxSize(75, -1));
  box1->Add(m_patchPlacementChoice, 0, wxTOP | wxBOTTOM, 5);
  // box1 asks for spare height with proportion 1, but the section itself is added with 0 below, so
  // there is none to share and the body keeps its natural height.
  m_patchSectionSizer->Add(box1, 1, wxEXPAND, 5);
  m_sectionsSizer->Add(m_patchSectionSizer, 0, wxRIGHT | wxBOTTOM | wxEXPAND, 10);
}

// A section without title or line: just one message for devices that have no special options. The
// constructor builds it together with the real sections, so the message and the options exist side
// by side until one of them is hidden.
void CQorvik_SpecialPage_5_0::BuildNoOptionsSection() {
  m_noOptionsSectionSizer = new wxBoxSizer(wxVERTICAL);
  m_noOptionsBodySizer = new wxBoxSizer(wxVERTICAL);
  m_noOptionsMessageLabel = NewLabel(this, 10014, "No Special options available for this device", wxDefaultSize, -1);
  m_noOptionsBodySizer->Add(m_noOptionsMessageLabel, 0, wxEXPAND, 5);
  m_noOptionsSectionSizer->Add(m_noOptionsBodySizer, 0, wxBOTTOM | wxEXPAND, 5);
  m_sectionsSizer->Add(m_noOptionsSectionSizer, 0, wxRIGHT | wxBOTTOM | wxEXPAND, 10);
}

// Offers two ways of control: by the RIP, with the temperature rows below it, or by the printer
// panel. The grid takes three headings, each followed by its temperature rows: two for the
// pre-heater, one for the print heater and two for the drying heater. Nothing in this method
// enables or disables the rows when the radio buttons change.
void CQorvik_SpecialPage_5_0::BuildHeaterSection() {
  m_heaterSectionSizer = new wxBoxSizer(wxVERTICAL);
  m_heaterTitleLabel = NewPlainLabel(this, 10015, "Heater", wxDefaultSize, 0);
  SetTitleFont(m_heaterTitleLabel);
  m_heaterSectionSizer->Add(m_heaterTitleLabel, 0, 0, 5);
  m_heaterLine = new wxStaticLine(this, 10016, wxDefaultPosition, wxSize(20, -1), wxLI_HORIZONTAL);
  m_heaterSectionSizer->Add(m_heaterLine, 0, wxTOP | wxBOTTOM | wxEXPAND, 5);
  // wxRB_GROUP starts a new group. The printer panel button further down is created without the
  // flag and so joins this group, which makes the two exclusive. Another radio button created in
  // between without the flag would join as well.
  m_heaterByRipRadio = new wxRadioButton(this, 10017, "Control Heater Temperature by Rip", wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
  m_heaterByRipRadio->SetValue(true);
  m_heaterSectionSizer->Add(m_heaterByRipRadio, 0, wxTOP | wxBOTTOM, 5);
  // Despite its name this grid holds the rows of the pre-heater, print heater and drying heater
  // alike. Hiding or moving it affects the whole temperature block.
  m_heaterPreHeaterGrid = NewGrid(1, 2, 0, 0);
  m_heaterPreHeaterRowSizer = new wxBoxSizer(wxHORIZONTAL);
  // The 15 pixel spacer indents the heading under the radio button; the rows below repeat it to
  // line up.
  m_heaterPreHeaterRowSizer->Add(15, 20, 0, wxALIGN_CENTER, 5);
  m_heaterPreHeaterLabel = NewLabel(this, 10018, "Pre-Heater", wxDefaultSize, 0);
  m_heaterPreHeaterRowSizer->Add(m_heaterPreHeaterLabel, 0, wxLEFT | wxRIGHT | wxTOP | wxEXPAND, 5);
  m_heaterPreHeaterGrid->Add(m_heaterPreHeaterRowSizer, 0, wxRIGHT, 5);
  m_heaterPreHeaterTempRowSizer = new wxBoxSizer(wxHORIZONTAL);
  m_heaterPreHeaterTempIndentSizer = new wxBoxSizer(wxHORIZONTAL);
  m_heaterPreHeaterTempIndentSizer->Add(15, 20, 0, wxALIGN_CENTER, 5);
  m_heaterPreHeaterTempRowSizer->Add(m_heaterPreHeaterTempIndentSizer, 0, wxEXPAND, 5);
  m_heaterPreHeaterTempLabel = NewEllipsisLabel(this, 10019, "Media temperature");
  // A minimum of 150 aligns the spin controls of the five temperature rows: 15 for the indent, 5
  // border, 150 label and 5 border place each of them 175 pixels from the left. A change here has
  // to be made in the other four rows too.
  m_heaterPreHeaterTempLabel->SetMinSize(wxSize(150, -1));
  m_heaterPreHeaterTempRowSizer->Add(m_heaterPreHeaterTempLabel, 0, wxLEFT | wxTOP | wxEXPAND, 5);
  m_heaterPreHeaterTempSpin = NewSpin(this, 10020, "0", wxSize(75, -1), 0, 100, 0);
  m_heaterPreHeaterTempRowSizer->Add(m_heaterPreHeaterTempSpin, 0, wxLEFT | wxEXPAND, 5);
  // The u escape takes exactly four hex digits, so this reads as the degree sign followed by the
  // letter C. An x escape would swallow the C as another digit.
  m_heaterPreHeaterTempUnitLabel = NewLabel(this, 10021, wxString(L"\u00B0C"), wxDefaultSize, 0);
  m_heaterPreHeaterTempRowSizer->Add(m_heaterPreHeaterTempUnitLabel, 0, wxLEFT | wxALIGN_CENTER, 5);
  m_heaterPreHeaterTempRowSizer->Add(20, 20, 0, wxALIGN_CENTER, 5);
  m_heaterPreHeaterOffCheck = new wxCheckBox(this, 10022, "Heater Off");
  m_heaterPreHeaterOffCheck->SetValue(true);
  m_heaterPreHeaterTempRowSizer->Add(m_heaterPreHeaterOffCheck, 0, wxEXPAND, 5);
  m_heaterPreHeaterGrid->Add(m_heaterPreHeaterTempRowSizer, 0, wxEXPAND, 5);
  // The ink temperature follows without a heading of its own, so on screen it belongs to the
  // pre-heater. Its row has to come right after the media temperature to stay in that group.
  m_heaterInkTempRowSizer = new wxBoxSizer(wxHORIZONTAL);
  m_heaterInkTempIndentSizer = new wxBoxSizer(wxHORIZONTAL);
  m_heaterInkTempIndentSizer->Add(15, 20, 0, wxALIGN_CENTER, 5);
  m_heaterInkTempRowSizer->Add(m_heaterInkTempIndentSizer, 0, wxALIGN_CENTER | wxFIXED_MINSIZE, 5);
  m_heaterInkTempLabel = NewEllipsisLabel(this, 10023, "Ink Temperature");
  m_heaterInkTempLabel->SetMinSize(wxSize(150, -1));
  m_heaterInkTempRowSizer->Add(m_heaterInkTempLabel, 0, wxLEFT | wxTOP | wxEXPAND, 5);
  m_heaterInkTempSpin = NewSpin(this, 10024, "0", wxSize(75, -1), 0, 100, 0);
  m_heaterInkTempRowSizer->Add(m_heaterInkTempSpin, 0, wxLEFT | wxALIGN_CENTER, 5);
  m_heaterInkTempUnitLabel = NewLabel(this, 10025, wxString(L"\u00B0C"), wxDefaultSize, 0);
  m_heaterInkTempRowSizer->Add(m_heaterInkTempUnitLabel, 0, wxLEFT | wxALIGN_CENTER, 5);
  m_heaterInkTempRowSizer->Add(20, 20, 0, wxALIGN_CENTER, 5);
  m_heaterInkHeaterOffCheck = new wxCheckBox(this, 10026, "Heater Off");
  m_heaterInkHeaterOffCheck->SetValue(true);
  m_heaterInkTempRowSizer->Add(m_heaterInkHeaterOffCheck, 0, wxALIGN_CENTER, 5);
  m_heaterPreHeaterGrid->Add(m_heaterInkTempRowSizer, 0, wxTOP | wxBOTTOM | wxEXPAND, 5);
  // The next heading goes in as an item of its own. Grid cells fill in the order of the Add calls,
  // so an item inserted earlier pushes the later headings and values back by a cell.
  m_heaterPrintHeaterRowSizer = new wxBoxSizer(wxHORIZONTAL);
  m_heaterPrintHeaterRowSizer->Add(15, 20, 0, wxALIGN_CENTER, 5);
  m_heaterPrintHeaterLabel = NewLabel(this, 10027, "Print Heater", wxDefaultSize, -1);
  m_heaterPrintHeaterRowSizer->Add(m_heaterPrintHeaterLabel, 0, wxLEFT | wxRIGHT | wxEXPAND, 5);
  m_heaterPreHeaterGrid->Add(m_heaterPrintHeaterRowSizer, 0, wxRIGHT | wxTOP | wxEXPAND, 5);
  m_heaterPrintHeaterTempRowSizer = new wxBoxSizer(wxHORIZONTAL);
  m_heaterPrintHeaterTempIndentSizer = new wxBoxSizer(wxHORIZONTAL);
  m_heaterPrintHeaterTempIndentSizer->Add(15, 20, 0, wxALIGN_CENTER, 5);
  m_heaterPrintHeaterTempRowSizer->Add(m_heaterPrintHeaterTempIndentSizer, 0, wxEXPAND | wxFIXED_MINSIZE, 5);
  m_heaterPrintHeaterTempLabel = NewEllipsisLabel(this, 10028, "Heater Temperature");
  m_heaterPrintHeaterTempLabel->SetMinSize(wxSize(150, -1));
  m_heaterPrintHeaterTempRowSizer->Add(m_heaterPrintHeaterTempLabel, 0, wxLEFT | wxTOP | wxEXPAND, 5);
  m_heaterPrintHeaterTempSpin = NewSpin(this, 10029, "0", wxSize(75, -1), 0, 100, 9);
  m_heaterPrintHeaterTempRowSizer->Add(m_heaterPrintHeaterTempSpin, 0, wxLEFT | wxALIGN_CENTER, 5);
  m_heaterPrintHeaterTempUnitLabel = NewLabel(this, 10030, wxString(L"\u00B0C"), wxDefaultSize, 0);
  m_heaterPrintHeaterTempRowSizer->Add(m_heaterPrintHeaterTempUnitLabel, 0, wxLEFT | wxALIGN_CENTER, 5);
  m_heaterPrintHeaterTempRowSizer->Add(20, 20, 0, wxALIGN_CENTER, 5);
  m_heaterPrintHeaterOffCheck = new wxCheckBox(this, 10031, "Heater Off");
  m_heaterPrintHeaterOffCheck->SetValue(true);
  m_heaterPrintHeaterTempRowSizer->Add(m_heaterPrintHeaterOffCheck, 0, wxALIGN_CENTER, 5);
  m_heaterPreHeaterGrid->Add(m_heaterPrintHeaterTempRowSizer, 0, wxRIGHT | wxBOTTOM | wxEXPAND, 5);
  // Two rows follow this heading, plane and blower, and both repeat the indent and the label width
  // of the rows above.
  m_heaterDryingHeaterRowSizer = new wxBoxSizer(wxHORIZONTAL);
  m_heaterDryingHeaterRowSizer->Add(15, 20, 0, wxALIGN_CENTER, 5);
  m_heaterDryingHeaterLabel = NewLabel(this, 10032, "Drying Heater", wxDefaultSize, -1);
  m_heaterDryingHeaterRowSizer->Add(m_heaterDryingHeaterLabel, 0, wxLEFT | wxRIGHT | wxEXPAND, 5);
  m_heaterPreHeaterGrid->Add(m_heaterDryingHeaterRowSizer, 0, wxRIGHT | wxTOP | wxEXPAND, 5);
  m_heaterPlaneTempRowSizer = new wxBoxSizer(wxHORIZONTAL);
  m_heaterPlaneTempIndentSizer = new wxBoxSizer(wxHORIZONTAL);
  m_heaterPlaneTempIndentSizer->Add(15, 20, 0, wxALIGN_CENTER, 5);
  m_heaterPlaneTempRowSizer->Add(m_heaterPlaneTempIndentSizer, 0, wxTOP | wxEXPAND | wxFIXED_MINSIZE, 5);
  m_heaterPlaneTempLabel = NewEllipsisLabel(this, 10033, "Plane temperature");
  m_heaterPlaneTempLabel->SetMinSize(wxSize(150, -1));
  // Here the gap before the spin control comes from the right border of the label instead of a
  // left border of the control; the sum is the same 5 pixels.
  m_heaterPlaneTempRowSizer->Add(m_heaterPlaneTempLabel, 0, wxLEFT | wxRIGHT | wxEXPAND, 5);
  m_heaterPlaneTempSpin = NewSpin(this, 10034, "0", wxSize(75, -1), 0, 100, 0);
  m_heaterPlaneTempRowSizer->Add(m_heaterPlaneTempSpin, 0, wxALIGN_CENTER, 5);
  m_heaterPlaneTempUnitLabel = NewLabel(this, 10035, wxString(L"\u00B0C"), wxDefaultSize, 0);
  m_heaterPlaneTempRowSizer->Add(m_heaterPlaneTempUnitLabel, 0, wxLEFT | wxALIGN_CENTER, 5);
  m_heaterPlaneTempRowSizer->Add(20, 20, 0, wxALIGN_CENTER, 5);
  // This box is left at its default, unchecked, while the other four Heater Off boxes in the
  // section are set to checked.
  m_heaterDryingHeaterOffCheck = new wxCheckBox(this, 10036, "Heater Off");
  m_heaterPlaneTempRowSizer->Add(m_heaterDryingHeaterOffCheck, 0, wxALIGN_CENTER, 5);
  m_heaterPreHeaterGrid->Add(m_heaterPlaneTempRowSizer, 0, wxRIGHT | wxEXPAND, 5);
  m_heaterBlowerTempRowSizer = new wxBoxSizer(wxHORIZONTAL);
  m_heaterBlowerTempIndentSizer = new wxBoxSizer(wxHORIZONTAL);
  m_heaterBlowerTempIndentSizer->Add(15, 20, 0, wxALIGN_CENTER, 5);
  m_heaterBlowerTempRowSizer->Add(m_heaterBlowerTempIndentSizer, 0, wxALIGN_CENTER | wxFIXED_MINSIZE, 5);
  m_heaterBlowerTempLabel = NewEllipsisLabel(this, 10037, "Blower Temperature");
  m_heaterBlowerTempLabel->SetMinSize(wxSize(150, -1));
  m_heaterBlowerTempRowSizer->Add(m_heaterBlowerTempLabel, 0, wxLEFT | wxEXPAND, 5);
  m_heaterBlowerTempSpin = NewSpin(this, 10038, "0", wxSize(75, -1), 0, 100, 0);
  m_heaterBlowerTempRowSizer->Add(m_heaterBlowerTempSpin, 0, wxLEFT | wxALIGN_CENTER, 5);
  m_heaterBlowerTempUnitLabel = NewLabel(this, 10039, wxString(L"\u00B0C"), wxDefaultSize, 0);
  m_heaterBlowerTempRowSizer->Add(m_heaterBlowerTempUnitLabel, 0, wxLEFT | wxALIGN_CENTER, 5);
  m_heaterBlowerTempRowSizer->Add(20, 20, 0, wxALIGN_CENTER, 5);
  m_heaterBlowerOffCheck = new wxCheckBox(this, 10040, "Heater Off");
  m_heaterBlowerOffCheck->SetValue(true);
  m_heaterBlowerTempRowSizer->Add(m_heaterBlowerOffCheck, 0, wxALIGN_CENTER, 5);
  m_heaterPreHeaterGrid->Add(m_heaterBlowerTempRowSizer, 0, wxRIGHT | wxTOP | wxEXPAND, 5);
  m_heaterSectionSizer->Add(m_heaterPreHeaterGrid, 0, wxEXPAND, 5);
  m_heaterByPrinterPanelRadio = new wxRadioButton(this, 10041, "Control Heater Temperature by Printer Panel", wxDefaultPosition, wxDefaultSize, 0);
  // Selecting this button clears the one for the RIP, which was set to true above, so the form
  // starts with control by the printer panel.
  m_heaterByPrinterPanelRadio->SetValue(true);
  m_heaterSectionSizer->Add(m_heaterByPrinterPanelRadio, 0, wxEXPAND, 5);
  // The button sits in its own sizer below a 5 pixel spacer, so button and gap can be shown or
  // hidden together.
  m_heaterResetDefaultSizer = new wxBoxSizer(wxVERTICAL);
  m_heaterResetDefaultSizer->Add(20, 5, 0, 0, 5);
  m_heaterResetDefaultButton = new wxButton(this, 10042, "Reset to default");
  m_heaterResetDefaultSizer->Add(m_heaterResetDefaultButton, 0, 0, 5);
  m_heaterSectionSizer->Add(m_heaterResetDefaultSizer, 0, 0, 5);
  m_sectionsSizer->Add(m_heaterSectionSizer, 0, wxRIGHT | wxBOTTOM | wxEXPAND, 10);
}

// Asks for an interval first and then for a day and a time. No entries are passed to the four
// choices, so they have to be filled before the user can pick a value. The grid takes the Day and
// Time headings first and the two fields after them, and that order is what matches a field with
// its heading.
void CQorvik_SpecialPage_5_0::BuildCalibIntervalSection() {
  m_calibIntervalSectionSizer = new wxBoxSizer(wxVERTICAL);
  m_calibIntervalTitleLabel = NewLabel(this, 10043, "Automatic caliberation interval", wxDefaultSize, -1);
  SetTitleFont(m_calibIntervalTitleLabel);
  m_calibIntervalSectionSizer->Add(m_calibIntervalTitleLabel, 0, wxEXPAND, 5);
  m_calibIntervalLine = new wxStaticLine(this, 10044, wxDefaultPosition, wxSize(20, -1), wxLI_HORIZONTAL);
  m_calibIntervalSectionSizer->Add(m_calibIntervalLine, 0, wxTOP | wxBOTTOM | wxEXPAND, 5);
  m_calibIntervalIntervalLabel = NewLabel(this, 10045, "Caliberation interval", wxDefaultSize, -1);
  m_calibIntervalSectionSizer->Add(m_calibIntervalIntervalLabel, 0, wxTOP | wxBOTTOM, 5);
  m_calibIntervalIntervalChoice = NewChoice(this, 10046, wxDefaultSize);
  m_calibIntervalSectionSizer->Add(m_calibIntervalIntervalChoice, 0, wxTOP | wxBOTTOM, 5);
  m_calibIntervalScheduleGrid = NewGrid(2, 0, 10, -1);
  m_calibIntervalDayLabel = NewLabel(this, 10047, "Day", wxDefaultSize, 0);
  m_calibIntervalScheduleGrid->Add(m_calibIntervalDayLabel, 0, wxRIGHT | wxTOP, 5);
  m_calibIntervalTimeLabel = NewLabel(this, 10048, "Time", wxDefaultSize, 0);
  m_calibIntervalScheduleGrid->Add(m_calibIntervalTimeLabel, 0, wxRIGHT | wxTOP, 5);
  m_calibIntervalDayChoice = NewChoice(this, 10049, wxSize(80, -1));
  m_calibIntervalScheduleGrid->Add(m_calibIntervalDayChoice, 0, wxTOP | wxBOTTOM, 5);
  // Grouping hour and minute into one sizer keeps them in one cell; added singly, the two choices
  // and their unit labels would occupy four cells and break the match with the headings.
  m_calibIntervalTimeRowSizer = new wxBoxSizer(wxHORIZONTAL);
  m_calibIntervalHourChoice = NewChoice(this, 10050, wxSize(60, -1));
  m_calibIntervalTimeRowSizer->Add(m_calibIntervalHourChoice, 0, wxRIGHT, 5);
  m_calibIntervalHourUnitLabel = NewLabel(this, 10051, "Hours", wxDefaultSize, 0);
  m_calibIntervalTimeRowSizer->Add(m_calibIntervalHourUnitLabel, 0, wxRIGHT | wxTOP | wxBOTTOM | wxALIGN_CENTER, 5);
  m_calibIntervalMinuteChoice = NewChoice(this, 10052, wxSize(60, -1));
  m_calibIntervalTimeRowSizer->Add(m_calibIntervalMinuteChoice, 0, wxLEFT | wxRIGHT, 5);
  m_calibIntervalMinuteUnitLabel = NewLabel(this, 10053, "minutes", wxDefaultSize, 0);
  m_calibIntervalTimeRowSizer->Add(m_calibIntervalMinuteUnitLabel, 0, wxRIGHT | wxTOP | wxBOTTOM | wxALIGN_CENTER, 5);
  m_calibIntervalScheduleGrid->Add(m_calibIntervalTimeRowSizer, 0, 0, 5);
  m_calibIntervalSectionSizer->Add(m_calibIntervalScheduleGrid, 0, wxEXPAND, 5);
  // There is no right border here, unlike the sections before and after, so the line of this
  // section reaches 10 pixels further to the right.
  m_sectionsSizer->Add(m_calibIntervalSectionSizer, 0, wxBOTTOM | wxEXPAND, 10);
}

// Mode, method and the vertical line box share m_cuttingModeSizer, so hiding that sizer empties
// the section down to its title and line. To drop just the method, its label and its choice have
// to be hidden as a pair.
void CQorvik_SpecialPage_5_0::BuildCuttingSection() {
  m_cuttingSectionSizer = new wxBoxSizer(wxVERTICAL);
  m_cuttingTitleLabel = NewLabel(this, 10054, "Cutting", wxDefaultSize, 0);
  SetTitleFont(m_cuttingTitleLabel);
  m_cuttingSectionSizer->Add(m_cuttingTitleLabel, 0, wxEXPAND, 5);
  m_cuttingLine = new wxStaticLine(this, 10055, wxDefaultPosition, wxSize(20, -1), wxLI_HORIZONTAL);
  m_cuttingSectionSizer->Add(m_cuttingLine, 0, wxTOP | wxEXPAND, 5);
  m_cuttingModeSizer = new wxBoxSizer(wxVERTICAL);
  m_cuttingModeLabel = NewLabel(this, 10056, "Mode", wxDefaultSize, -1);
  m_cuttingModeSizer->Add(m_cuttingModeLabel, 0, wxEXPAND, 5);
  // The width of 235 recurs in later sections, which keeps their choices the same length; -1
  // leaves the height to the platform.
  m_cuttingModeChoice = NewChoice(this, 10057, wxSize(235, -1));
  m_cuttingModeSizer->Add(m_cuttingModeChoice, 0, wxTOP | wxBOTTOM, 5);
  m_cuttingMethodLabel = NewLabel(this, 10058, "Method", wxDefaultSize, 0);
  m_cuttingModeSizer->Add(m_cuttingMethodLabel, 0, wxTOP | wxEXPAND, 5);
  m_cuttingMethodChoice = NewChoice(this, 10059, wxSize(235, -1));
  m_cuttingModeSizer->Add(m_cuttingMethodChoice, 0, wxTOP | wxBOTTOM, 5);
  m_cuttingVerticalLineCheck = new wxCheckBox(this, 10060, "Print vertical line");
  m_cuttingVerticalLineCheck->SetValue(true);
  m_cuttingModeSizer->Add(m_cuttingVerticalLineCheck, 0, wxTOP | wxBOTTOM | wxEXPAND, 5);
  m_cuttingSectionSizer->Add(m_cuttingModeSizer, 0, wxTOP | wxEXPAND, 5);
  m_sectionsSizer->Add(m_cuttingSectionSizer, 0, wxRIGHT | wxBOTTOM | wxEXPAND, 10);
}

// Follows the pattern of the cutting section: title, line, then an inner sizer with the fields.
// The passmask check box shares m_paperSuctionSizer with the suction choice, so hiding that sizer
// removes both; to drop one of them, its own controls have to be hidden.
void CQorvik_SpecialPage_5_0::BuildPaperSection() {
  m_paperSectionSizer = new wxBoxSizer(wxVERTICAL);
  m_paperTitleLabel = NewLabel(this, 10061, "Paper", wxDefaultSize, 0);
  SetTitleFont(m_paperTitleLabel);
  m_paperSectionSizer->Add(m_paperTitleLabel, 0, wxEXPAND, 5);
  m_paperLine = new wxStaticLine(this, 10062, wxDefaultPosition, wxSize(20, -1), wxLI_HORIZONTAL);
  m_paperSectionSizer->Add(m_paperLine, 0, wxBOTTOM | wxEXPAND, 5);
  m_paperSuctionSizer = new wxBoxSizer(wxVERTICAL);
  m_paperSuctionLabel = NewLabel(this, 10063, "Suction", wxDefaultSize, 0);
  m_paperSuctionSizer->Add(m_paperSuctionLabel, 0, wxBOTTOM | wxEXPAND, 5);
  m_paperSuctionChoice = NewChoice(this, 10064, wxSize(235, -1));
  m_paperSuctionSizer->Add(m_paperSuctionChoice, 0, wxTOP | wxBOTTOM, 5);
  m_paperOptimizedPassmaskCheck = new wxCheckBox(this, 10065, "Use Roland optimized passmask");
  m_paperOptimizedPassmaskCheck->SetValue(true);
  m_paperSuctionSizer->Add(m_paperOptimizedPassmaskCheck, 0, wxTOP | wxBOTTOM | wxEXPAND, 5);
  m_paperSectionSizer->Add(m_paperSuctionSizer, 0, wxEXPAND, 5);
  m_sectionsSizer->Add(m_paperSectionSizer, 0, wxRIGHT | wxBOTTOM | wxEXPAND, 10);
}

// The title also serves as the label of the single choice, so there is no further text between
// line and choice. No entries are passed here, and they have to be added before the choice is of
// use.
void CQorvik_SpecialPage_5_0::BuildOutputTraySection() {
  m_outputTraySectionSizer = new wxBoxSizer(wxVERTICAL);
  m_outputTrayTitleLabel = NewLabel(this, 10066, "Output tray", wxDefaultSize, -1);
  SetTitleFont(m_outputTrayTitleLabel);
  m_outputTraySectionSizer->Add(m_outputTrayTitleLabel, 0, wxEXPAND, 5);
  m_outputTrayLine = new wxStaticLine(this, 10067, wxDefaultPosition, wxSize(20, -1), wxLI_HORIZONTAL);
  m_outputTraySectionSizer->Add(m_outputTrayLine, 0, wxBOTTOM | wxEXPAND, 5);
  m_outputTrayBodySizer = new wxBoxSizer(wxVERTICAL);
  m_outputTrayChoice = NewChoice(this, 10068, wxSize(235, -1));
  m_outputTrayBodySizer->Add(m_outputTrayChoice, 0, wxTOP | wxBOTTOM, 5);
  m_outputTraySectionSizer->Add(m_outputTrayBodySizer, 0, wxEXPAND, 5);
  m_sectionsSizer->Add(m_outputTraySectionSizer, 0, wxRIGHT | wxBOTTOM | wxEXPAND, 10);
}

// Holds the mode and below it a grid with two adjustments. The grid receives both headings first
// and then both fields, horizontal before vertical each time, so the order of the Add calls is
// what pairs a field with its heading.
void CQorvik_SpecialPage_5_0::BuildDuplexSection() {
  m_duplexSectionSizer = new wxBoxSizer(wxVERTICAL);
  m_duplexTitleLabel = NewLabel(this, 10069, "Duplex", wxDefaultSize, -1);
  SetTitleFont(m_duplexTitleLabel);
  m_duplexSectionSizer->Add(m_duplexTitleLabel, 0, wxRIGHT | wxEXPAND, 5);
  m_duplexLine = new wxStaticLine(this, 10070, wxDefaultPosition, wxSize(20, -1), wxLI_HORIZONTAL);
  m_duplexSectionSizer->Add(m_duplexLine, 0, wxRIGHT | wxBOTTOM | wxEXPAND, 5);
  m_duplexModeSizer = new wxBoxSizer(wxVERTICAL);
  m_duplexModeLabel = NewLabel(this, 10071, "Mode", wxDefaultSize, 0);
  m_duplexModeSizer->Add(m_duplexModeLabel, 0, wxRIGHT | wxEXPAND, 5);
  m_duplexModeChoice = NewChoice(this, 10072, wxSize(235, -1));
  m_duplexModeSizer->Add(m_duplexModeChoice, 0, wxTOP | wxBOTTOM, 5);
  m_duplexAdjustGrid = NewGrid(2, 0, 0, -1);
  m_duplexHorizontalAdjustLabel = NewLabel(this, 10073, "Horizontal Adjustment", wxDefaultSize, -1);
  m_duplexAdjustGrid->Add(m_duplexHorizontalAdjustLabel, 0, wxEXPAND, 5);
  m_duplexVerticalAdjustLabel = NewLabel(this, 10074, "Vertical Adjustment", wxDefaultSize, -1);
  m_duplexAdjustGrid->Add(m_duplexVerticalAdjustLabel, 0, wxEXPAND, 5);
  // Spin control and unit share a row sizer so that they fill one grid cell; added separately they
  // would shift the vertical field out of its place.
  m_duplexHorizontalAdjustRowSizer = new wxBoxSizer(wxHORIZONTAL);
  m_duplexHorizontalAdjustSpin = NewSpin(this, 10075, "0", wxSize(75, -1), 0, 100, 0);
  m_duplexHorizontalAdjustRowSizer->Add(m_duplexHorizontalAdjustSpin, 0, wxRIGHT | wxALIGN_CENTER, 5);
  m_duplexHorizontalAdjustUnitLabel = NewPlainLabel(this, 10076, "mm", wxSize(60, -1), 0);
  m_duplexHorizontalAdjustRowSizer->Add(m_duplexHorizontalAdjustUnitLabel, 0, wxALL | wxALIGN_CENTER, 5);
  m_duplexAdjustGrid->Add(m_duplexHorizontalAdjustRowSizer, 0, wxRIGHT | wxTOP | wxBOTTOM | wxEXPAND, 5);
  m_duplexVerticalAdjustRowSizer = new wxBoxSizer(wxHORIZONTAL);
  m_duplexVerticalAdjustSpin = NewSpin(this, 10077, "0", wxSize(75, -1), 0, 100, 0);
  m_duplexVerticalAdjustRowSizer->Add(m_duplexVerticalAdjustSpin, 0, wxRIGHT | wxALIGN_CENTER, 5);
  m_duplexVerticalAdjustUnitLabel = NewPlainLabel(this, 10078, "mm", wxSize(60, -1), 0);
  m_duplexVerticalAdjustRowSizer->Add(m_duplexVerticalAdjustUnitLabel, 0, wxALL | wxALIGN_CENTER, 5);
  m_duplexAdjustGrid->Add(m_duplexVerticalAdjustRowSizer, 0, wxALL | wxEXPAND, 5);
  // The grid lies inside m_duplexModeSizer, so hiding the mode block takes the adjustments with
  // it, while hiding the grid alone leaves the mode choice in place.
  m_duplexModeSizer->Add(m_duplexAdjustGrid, 0, wxRIGHT | wxTOP | wxBOTTOM | wxEXPAND, 5);
  m_duplexSectionSizer->Add(m_duplexModeSizer, 0, wxRIGHT | wxEXPAND, 5);
  // From this section to the ink usage the outer border is 5, where the sections before it used
  // 10.
  m_sectionsSizer->Add(m_duplexSectionSizer, 0, wxRIGHT | wxBOTTOM | wxEXPAND, 5);
}

void CQorvik_SpecialPage_5_0::BuildAutoCorrectionSection() {
  m_autoCorrectionSectionSizer = new wxBoxSizer(wxVERTICAL);
  m_autoCorrectionTitleLabel = NewLabel(this, 10079, "AutoCorrection", wxDefaultSize, 0);
  SetTitleFont(m_autoCorrectionTitleLabel);
  m_autoCorrectionSectionSizer->Add(m_autoCorrectionTitleLabel, 0, wxRIGHT | wxEXPAND, 5);
  m_autoCorrectionLine = new wxStaticLine(this, 10080, wxDefaultPosition, wxSize(20, -1), wxLI_HORIZONTAL);
  m_autoCorrectionSectionSizer->Add(m_autoCorrectionLine, 0, wxRIGHT | wxBOTTOM | wxEXPAND, 5);
  m_autoCorrectionModeSizer = new wxBoxSizer(wxVERTICAL);
  m_autoCorrectionModeLabel = NewLabel(this, 10081, "Mode", wxDefaultSize, 0);
  m_autoCorrectionModeSizer->Add(m_autoCorrectionModeLabel, 0, wxRIGHT | wxEXPAND, 5);
  m_autoCorrectionModeChoice = NewChoice(this, 10082, wxSize(235, -1));
  m_autoCorrectionModeSizer->Add(m_autoCorrectionModeChoice, 0, wxTOP | wxBOTTOM, 5);
  m_autoCorrectionSectionSizer->Add(m_autoCorrectionModeSizer, 0, wxRIGHT | wxEXPAND, 5);
  // This gap is added to the section sizer and not to m_autoCorrectionModeSizer, so it remains
  // when the mode fields are hidden.
  m_autoCorrectionSectionSizer->Add(20, 5, 0, 0, 5);
  m_sectionsSizer->Add(m_autoCorrectionSectionSizer, 0, wxRIGHT | wxBOTTOM | wxEXPAND, 5);
}

// One choice under a Mode label, in its own inner sizer. An empty choice reports wxNOT_FOUND as
// its selection, so entries have to be added before the value is read.
void CQorvik_SpecialPage_5_0::BuildDryEndSection() {
  m_dryEndSectionSizer = new wxBoxSizer(wxVERTICAL);
  m_dryEndTitleLabel = NewLabel(this, 10083, "Dry End of Plot", wxDefaultSize, -1);
  SetTitleFont(m_dryEndTitleLabel);
  m_dryEndSectionSizer->Add(m_dryEndTitleLabel, 0, wxRIGHT | wxEXPAND, 5);
  m_dryEndLine = new wxStaticLine(this, 10084, wxDefaultPosition, wxSize(20, -1), wxLI_HORIZONTAL);
  m_dryEndSectionSizer->Add(m_dryEndLine, 0, wxRIGHT | wxBOTTOM | wxEXPAND, 5);
  m_dryEndModeSizer = new wxBoxSizer(wxVERTICAL);
  m_dryEndModeLabel = NewLabel(this, 10085, "Mode", wxDefaultSize, 0);
  m_dryEndModeSizer->Add(m_dryEndModeLabel, 0, wxRIGHT | wxEXPAND, 5);
  m_dryEndModeChoice = NewChoice(this, 10086, wxSize(235, -1));
  m_dryEndModeSizer->Add(m_dryEndModeChoice, 0, wxTOP | wxBOTTOM, 5);
  // In this section the closing gap lies in the mode sizer and goes away together with the mode
  // fields.
  m_dryEndModeSizer->Add(20, 5, 0, 0, 5);
  m_dryEndSectionSizer->Add(m_dryEndModeSizer, 0, wxRIGHT | wxEXPAND, 5);
  m_sectionsSizer->Add(m_dryEndSectionSizer, 0, wxRIGHT | wxBOTTOM | wxEXPAND, 5);
}

// Adds a time to the mode choice. Label, spin control and unit lie within m_dryerModeSizer, but
// the label is outside m_dryerTimeRowSizer. To take away the time alone, both m_dryerTimeLabel and
// the row have to be hidden.
void CQorvik_SpecialPage_5_0::BuildDryerSection() {
  m_dryerSectionSizer = new wxBoxSizer(wxVERTICAL);
  m_dryerTitleLabel = NewLabel(this, 10087, "Dryer", wxDefaultSize, 0);
  SetTitleFont(m_dryerTitleLabel);
  m_dryerSectionSizer->Add(m_dryerTitleLabel, 0, wxRIGHT | wxEXPAND, 5);
  m_dryerLine = new wxStaticLine(this, 10088, wxDefaultPosition, wxSize(20, -1), wxLI_HORIZONTAL);
  m_dryerSectionSizer->Add(m_dryerLine, 0, wxRIGHT | wxBOTTOM | wxEXPAND, 5);
  m_dryerModeSizer = new wxBoxSizer(wxVERTICAL);
  m_dryerModeLabel = NewLabel(this, 10089, "Mode", wxDefaultSize, 0);
  m_dryerModeSizer->Add(m_dryerModeLabel, 0, wxRIGHT | wxEXPAND, 5);
  m_dryerModeChoice = NewChoice(this, 10090, wxSize(235, -1));
  m_dryerModeSizer->Add(m_dryerModeChoice, 0, wxTOP | wxBOTTOM, 5);
  m_dryerTimeLabel = NewLabel(this, 10091, "Dryer Time", wxDefaultSize, -1);
  m_dryerModeSizer->Add(m_dryerTimeLabel, 0, wxRIGHT | wxTOP | wxEXPAND, 5);
  m_dryerTimeRowSizer = new wxBoxSizer(wxHORIZONTAL);
  m_dryerTimeSpin = NewSpin(this, 10092, "0", wxSize(75, -1), 0, 100, 0);
  m_dryerTimeRowSizer->Add(m_dryerTimeSpin, 0, wxRIGHT | wxALIGN_CENTER, 5);
  m_dryerTimeUnitLabel = NewLabel(this, 10093, "Minutes", wxDefaultSize, -1);
  m_dryerTimeRowSizer->Add(m_dryerTimeUnitLabel, 0, wxLEFT | wxALIGN_CENTER, 5);
  m_dryerModeSizer->Add(m_dryerTimeRowSizer, 0, wxTOP | wxBOTTOM | wxEXPAND, 5);
  m_dryerModeSizer->Add(20, 5, 0, 0, 5);
  m_dryerSectionSizer->Add(m_dryerModeSizer, 0, wxRIGHT | wxEXPAND, 5);
  m_sectionsSizer->Add(m_dryerSectionSizer, 0, wxRIGHT | wxBOTTOM | wxEXPAND, 5);
}

// A single check box under title and line, added straight to the section sizer without an inner
// one. No handler is bound here, so a change of the box has to be picked up through its member or
// its id 10096.
void CQorvik_SpecialPage_5_0::BuildRtlPreviewSection() {
  m_rtlPreviewSectionSizer = new wxBoxSizer(wxVERTICAL);
  m_rtlPreviewTitleLabel = NewLabel(this, 10094, "RTL preview creation", wxDefaultSize, -1);
  SetTitleFont(m_rtlPreviewTitleLabel);
  m_rtlPreviewSectionSizer->Add(m_rtlPreviewTitleLabel, 0, wxRIGHT | wxEXPAND, 5);
  m_rtlPreviewLine = new wxStaticLine(this, 10095, wxDefaultPosition, wxSize(20, -1), wxLI_HORIZONTAL);
  m_rtlPreviewSectionSizer->Add(m_rtlPreviewLine, 0, wxRIGHT | wxBOTTOM | wxEXPAND, 5);
  m_rtlPreviewCreateGifPreviewsCheck = new wxCheckBox(this, 10096, "Create GIF previews of RTL files");
  m_rtlPreviewCreateGifPreviewsCheck->SetValue(true);
  m_rtlPreviewSectionSizer->Add(m_rtlPreviewCreateGifPreviewsCheck, 0, wxRIGHT | wxBOTTOM | wxEXPAND, 5);
  m_sectionsSizer->Add(m_rtlPreviewSectionSizer, 0, wxRIGHT | wxBOTTOM | wxEXPAND, 5);
}

// This reset button carries the same text as the one in the heater section; the ids 10042 and
// 10099 tell the two apart in event handling.
void CQorvik_SpecialPage_5_0::BuildEplResetSection() {
  m_eplResetSectionSizer = new wxBoxSizer(wxVERTICAL);
  m_eplResetTitleLabel = NewLabel(this, 10097, "Reset to EPL values", wxDefaultSize, -1);
  SetTitleFont(m_eplResetTitleLabel);
  m_eplResetSectionSizer->Add(m_eplResetTitleLabel, 0, wxRIGHT | wxEXPAND, 5);
  m_eplResetLine = new wxStaticLine(this, 10098, wxDefaultPosition, wxSize(20, -1), wxLI_HORIZONTAL);
  m_eplResetSectionSizer->Add(m_eplResetLine, 0, wxRIGHT | wxBOTTOM | wxEXPAND, 5);
  m_eplResetButton = new wxButton(this, 10099, "Reset to default");
  m_eplResetSectionSizer->Add(m_eplResetButton, 0, wxRIGHT | wxTOP, 5);
  // wxTOP puts 5 pixels above this section in addition to the 5 below the section before it, so
  // the two lie 10 apart.
  m_sectionsSizer->Add(m_eplResetSectionSizer, 0, wxRIGHT | wxTOP | wxBOTTOM | wxEXPAND, 5);
}

// Stacks four fields of the same shape: a label, and below it a row with a 235 wide choice and a
// mark button. The picture comes in by reference, as the constructor loads it once for the four
// buttons. A further field should repeat the pattern, with the button inside the row sizer so that
// it stays beside its choice.
void CQorvik_SpecialPage_5_0::BuildPrintModeSection(const wxBitmap& mark) {
  m_printModeSectionSizer = new wxBoxSizer(wxVERTICAL);
  m_printModeTitleLabel = NewLabel(this, 10100, "Print Mode", wxDefaultSize, -1);
  SetTitleFont(m_printModeTitleLabel);
  m_printModeSectionSizer->Add(m_printModeTitleLabel, 0, wxRIGHT | wxEXPAND, 5);
  m_printModeLine = new wxStaticLine(this, 10098, wxDefaultPosition, wxSize(20, -1), wxLI_HORIZONTAL);
  m_printModeSectionSizer->Add(m_printModeLine, 0, wxRIGHT | wxBOTTOM | wxEXPAND, 5);
  // The four fields lie in a local sizer without a member, so a single field is hidden by its
  // label and its row sizer, which do have members.
  auto* const box1 = new wxBoxSizer(wxVERTICAL);
  m_printModeMediaTypeLabel = NewLabel(this, 10101, "Media Type", wxSize(80, -1), -1);
  box1->Add(m_printModeMediaTypeLabel, 0, wxTOP | wxEXPAND, 5);
  m_printModeMediaTypeRowSizer = new wxBoxSizer(wxHORIZONTAL);
  m_printModeMediaTypeChoice = NewChoice(this, 10102, wxSize(235, -1));
  m_printModeMediaTypeRowSizer->Add(m_printModeMediaTypeChoice, 0, wxTOP | wxBOTTOM, 5);
  m_printModeMediaTypeMarkButton = NewMarkButton(this, 10103, mark);
  m_printModeMediaTypeRowSizer->Add(m_printModeMediaTypeMarkButton, 0, wxALL, 5);
  box1->Add(m_printModeMediaTypeRowSizer, 0, wxEXPAND, 5);
  m_printModeResolutionLabel = NewLabel(this, 10104, "Resolution", wxSize(80, -1), -1);
  box1->Add(m_printModeResolutionLabel, 0, wxTOP | wxEXPAND, 5);
  m_printModeResolutionRowSizer = new wxBoxSizer(wxHORIZONTAL);
  m_printModeResolutionChoice = NewChoice(this, 10105, wxSize(235, -1));
  m_printModeResolutionRowSizer->Add(m_printModeResolutionChoice, 0, wxTOP | wxBOTTOM, 5);
  m_printModeResolutionMarkButton = NewMarkButton(this, 10106, mark);
  m_printModeResolutionRowSizer->Add(m_printModeResolutionMarkButton, 0, wxALL, 5);
  box1->Add(m_printModeResolutionRowSizer, 0, wxEXPAND, 5);
  m_printModePrintModeLabel = NewLabel(this, 10107, "Print Mode", wxSize(80, -1), -1);
  box1->Add(m_printModePrintModeLabel, 0, wxTOP | wxEXPAND, 5);
  m_printModePrintModeRowSizer = new wxBoxSizer(wxHORIZONTAL);
  m_printModePrintModeChoice = NewChoice(this, 10108, wxSize(235, -1));
  m_printModePrintModeRowSizer->Add(m_printModePrintModeChoice, 0, wxTOP | wxBOTTOM, 5);
  m_printModePrintModeMarkButton = NewMarkButton(this, 10109, mark);
  m_printModePrintModeRowSizer->Add(m_printModePrintModeMarkButton, 0, wxALL, 5);
  box1->Add(m_printModePrintModeRowSizer, 0, wxEXPAND, 5);
  m_printModeSmoothingLevelLabel = NewLabel(this, 10110, "Smoothing Level", wxSize(80, -1), -1);
  box1->Add(m_printModeSmoothingLevelLabel, 0, wxTOP | wxEXPAND, 5);
  m_printModeSmoothingLevelRowSizer = new wxBoxSizer(wxHORIZONTAL);
  m_printModeSmoothingLevelChoice = NewChoice(this, 10111, wxSize(235, -1));
  m_printModeSmoothingLevelRowSizer->Add(m_printModeSmoothingLevelChoice, 0, wxTOP | wxBOTTOM, 5);
  m_printModeSmoothingLevelMarkButton = NewMarkButton(this, 10112, mark);
  m_printModeSmoothingLevelRowSizer->Add(m_printModeSmoothingLevelMarkButton, 0, wxALL, 5);
  // The last row asks for spare height with proportion 1, but box1 is added with 0, so the row
  // keeps its natural height like the three above.
  box1->Add(m_printModeSmoothingLevelRowSizer, 1, wxEXPAND, 5);
  m_printModeSectionSizer->Add(box1, 0, wxEXPAND, 5);
  m_sectionsSizer->Add(m_printModeSectionSizer, 0, wxRIGHT | wxTOP | wxBOTTOM | wxEXPAND, 5);
}

// Title, line and one button. No handler is bound here, so a click has to be handled through id
// 10115 or through m_calibrateButton.
void CQorvik_SpecialPage_5_0::BuildCalibrateSection() {
  m_calibrateSectionSizer = new wxBoxSizer(wxVERTICAL);
  m_calibrateTitleLabel = NewLabel(this, 10113, "Launch calibration using selected settings", wxDefaultSize, -1);
  SetTitleFont(m_calibrateTitleLabel);
  m_calibrateSectionSizer->Add(m_calibrateTitleLabel, 0, wxRIGHT | wxEXPAND, 5);
  m_calibrateLine = new wxStaticLine(this, 10114, wxDefaultPosition, wxSize(20, -1), wxLI_HORIZONTAL);
  m_calibrateSectionSizer->Add(m_calibrateLine, 0, wxRIGHT | wxTOP | wxBOTTOM | wxEXPAND, 5);
  m_calibrateButton = new wxButton(this, 10115, "Calibrate");
  m_calibrateSectionSizer->Add(m_calibrateButton, 0, wxRIGHT | wxTOP, 5);
  m_sectionsSizer->Add(m_calibrateSectionSizer, 0, wxRIGHT | wxBOTTOM | wxEXPAND, 5);
}

// Label and spin control are added one under the other, and no unit label is created, unlike the
// spin controls for temperature and dryer time.
void CQorvik_SpecialPage_5_0::BuildPrintSpeedSection() {
  m_printSpeedSectionSizer = new wxBoxSizer(wxVERTICAL);
  m_printSpeedTitleLabel = NewLabel(this, 10116, "Printing speed", wxDefaultSize, -1);
  SetTitleFont(m_printSpeedTitleLabel);
  m_printSpeedSectionSizer->Add(m_printSpeedTitleLabel, 0, wxRIGHT | wxEXPAND, 5);
  m_printSpeedLine = new wxStaticLine(this, 10117, wxDefaultPosition, wxSize(20, -1), wxLI_HORIZONTAL);
  m_printSpeedSectionSizer->Add(m_printSpeedLine, 0, wxRIGHT | wxTOP | wxEXPAND, 5);
  m_printSpeedBodySizer = new wxBoxSizer(wxVERTICAL);
  m_printSpeedLabel = NewLabel(this, 10118, "Speed", wxDefaultSize, 0);
  m_printSpeedBodySizer->Add(m_printSpeedLabel, 0, wxEXPAND, 5);
  m_printSpeedSpin = NewSpin(this, 10119, "0", wxSize(75, -1), 0, 100, 0);
  m_printSpeedBodySizer->Add(m_printSpeedSpin, 0, wxRIGHT | wxTOP | wxBOTTOM, 5);
  m_printSpeedSectionSizer->Add(m_printSpeedBodySizer, 0, wxRIGHT | wxEXPAND, 5);
  // The gap of 5 pixels adds to the bottom border of 5 set on the next line; together they keep
  // the next section 10 pixels away, besides the border of the spin control.
  m_printSpeedSectionSizer->Add(20, 5, 0, 0, 5);
  m_sectionsSizer->Add(m_printSpeedSectionSizer, 0, wxRIGHT | wxBOTTOM | wxEXPAND, 5);
}

// One check box, checked at the start. It is added to m_borderlessBodySizer and not directly to
// the section, so the body can be hidden while title and line remain.
void CQorvik_SpecialPage_5_0::BuildBorderlessSection() {
  m_borderlessSectionSizer = new wxBoxSizer(wxVERTICAL);
  m_borderlessTitleLabel = NewLabel(this, 10120, "Borderless printing", wxDefaultSize, -1);
  SetTitleFont(m_borderlessTitleLabel);
  m_borderlessSectionSizer->Add(m_borderlessTitleLabel, 0, wxRIGHT | wxEXPAND, 5);
  m_borderlessLine = new wxStaticLine(this, 10121, wxDefaultPosition, wxSize(20, -1), wxLI_HORIZONTAL);
  m_borderlessSectionSizer->Add(m_borderlessLine, 0, wxRIGHT | wxTOP | wxEXPAND, 5);
  m_borderlessBodySizer = new wxBoxSizer(wxVERTICAL);
  m_borderlessCheck = new wxCheckBox(this, 10122, "print Borderless");
  m_borderlessCheck->SetValue(true);
  m_borderlessBodySizer->Add(m_borderlessCheck, 0, wxEXPAND, 5);
  m_borderlessSectionSizer->Add(m_borderlessBodySizer, 0, wxRIGHT | wxTOP | wxBOTTOM | wxEXPAND, 5);
  m_borderlessSectionSizer->Add(20, 5, 0, 0, 5);
  m_sectionsSizer->Add(m_borderlessSectionSizer, 0, wxRIGHT | wxBOTTOM | wxEXPAND, 5);
}

// The check box for saving shares m_outputMethodModeSizer with the mode. To show just one of the
// two, the controls have to be hidden singly, the mode label together with its choice.
void CQorvik_SpecialPage_5_0::BuildOutputMethodSection() {
  m_outputMethodSectionSizer = new wxBoxSizer(wxVERTICAL);
  m_outputMethodTitleLabel = NewLabel(this, 10123, "Output method", wxDefaultSize, -1);
  SetTitleFont(m_outputMethodTitleLabel);
  m_outputMethodSectionSizer->Add(m_outputMethodTitleLabel, 0, wxRIGHT | wxEXPAND, 5);
  m_outputMethodLine = new wxStaticLine(this, 10124, wxDefaultPosition, wxSize(20, -1), wxLI_HORIZONTAL);
  m_outputMethodSectionSizer->Add(m_outputMethodLine, 0, wxRIGHT | wxTOP | wxEXPAND, 5);
  m_outputMethodModeSizer = new wxBoxSizer(wxVERTICAL);
  m_outputMethodModeLabel = NewLabel(this, 10125, "Mode", wxDefaultSize, -1);
  m_outputMethodModeSizer->Add(m_outputMethodModeLabel, 0, wxRIGHT | wxEXPAND, 5);
  m_outputMethodModeChoice = NewChoice(this, 10126, wxSize(235, -1));
  m_outputMethodModeSizer->Add(m_outputMethodModeChoice, 0, wxTOP | wxBOTTOM, 5);
  m_outputMethodSaveBeforePrintingCheck = new wxCheckBox(this, 10127, "Save data before printing");
  m_outputMethodSaveBeforePrintingCheck->SetValue(true);
  m_outputMethodModeSizer->Add(m_outputMethodSaveBeforePrintingCheck, 0, wxTOP | wxBOTTOM | wxEXPAND, 5);
  m_outputMethodSectionSizer->Add(m_outputMethodModeSizer, 0, wxEXPAND, 5);
  m_outputMethodSectionSizer->Add(20, 5, 0, 0, 5);
  m_sectionsSizer->Add(m_outputMethodSectionSizer, 0, wxRIGHT | wxBOTTOM | wxEXPAND, 5);
}

// The choice stands directly under the line with no label of its own, so the section title is the
// only text that explains it and has to stay visible with it.
void CQorvik_SpecialPage_5_0::BuildGlossyEnhancerSection() {
  m_glossyEnhancerSectionSizer = new wxBoxSizer(wxVERTICAL);
  m_glossyEnhancerTitleLabel = NewLabel(this, 10128, "Glossy enhancer", wxDefaultSize, -1);
  SetTitleFont(m_glossyEnhancerTitleLabel);
  m_glossyEnhancerSectionSizer->Add(m_glossyEnhancerTitleLabel, 0, wxRIGHT | wxEXPAND, 5);
  m_glossyEnhancerLine = new wxStaticLine(this, 10129, wxDefaultPosition, wxSize(20, -1), wxLI_HORIZONTAL);
  m_glossyEnhancerSectionSizer->Add(m_glossyEnhancerLine, 0, wxRIGHT | wxTOP | wxEXPAND, 5);
  m_glossyEnhancerBodySizer = new wxBoxSizer(wxVERTICAL);
  m_glossyEnhancerModeChoice = NewChoice(this, 10130, wxSize(235, -1));
  m_glossyEnhancerBodySizer->Add(m_glossyEnhancerModeChoice, 0, wxTOP | wxBOTTOM, 5);
  m_glossyEnhancerSectionSizer->Add(m_glossyEnhancerBodySizer, 0, wxEXPAND, 5);
  m_glossyEnhancerSectionSizer->Add(20, 5, 0, 0, 5);
  m_sectionsSizer->Add(m_glossyEnhancerSectionSizer, 0, wxRIGHT | wxBOTTOM | wxEXPAND, 5);
}

// Title and check box show the same words but are two controls: the title is plain text, and
// m_extraPassesEnableCheck carries the state. A change of wording has to be made in both.
void CQorvik_SpecialPage_5_0::BuildExtraPassesSection() {
  m_extraPassesSectionSizer = new wxBoxSizer(wxVERTICAL);
  m_extraPassesTitleLabel = NewLabel(this, 10131, "Extra passes", wxDefaultSize, -1);
  SetTitleFont(m_extraPassesTitleLabel);
  m_extraPassesSectionSizer->Add(m_extraPassesTitleLabel, 0, wxRIGHT | wxEXPAND, 5);
  m_extraPassesLine = new wxStaticLine(this, 10132, wxDefaultPosition, wxSize(20, -1), wxLI_HORIZONTAL);
  m_extraPassesSectionSizer->Add(m_extraPassesLine, 0, wxRIGHT | wxTOP | wxEXPAND, 5);
  m_extraPassesBodySizer = new wxBoxSizer(wxVERTICAL);
  m_extraPassesEnableCheck = new wxCheckBox(this, 10133, "Extra passes");
  m_extraPassesEnableCheck->SetValue(true);
  m_extraPassesBodySizer->Add(m_extraPassesEnableCheck, 0, wxTOP | wxBOTTOM | wxEXPAND, 5);
  m_extraPassesSectionSizer->Add(m_extraPassesBodySizer, 0, wxRIGHT | wxEXPAND, 5);
  m_extraPassesSectionSizer->Add(20, 5, 0, 0, 5);
  m_sectionsSizer->Add(m_extraPassesSectionSizer, 0, wxRIGHT | wxBOTTOM | wxEXPAND, 5);
}

// Label and choice lie in m_inkUsageInkOrderSizer, and the closing gap is outside it, so the gap
// stays when the ink order is hidden.
void CQorvik_SpecialPage_5_0::BuildInkUsageSection() {
  m_inkUsageSectionSizer = new wxBoxSizer(wxVERTICAL);
  m_inkUsageTitleLabel = NewLabel(this, 10134, "Ink usage", wxDefaultSize, -1);
  SetTitleFont(m_inkUsageTitleLabel);
  m_inkUsageSectionSizer->Add(m_inkUsageTitleLabel, 0, wxRIGHT | wxEXPAND, 5);
  m_inkUsageLine = new wxStaticLine(this, 10135, wxDefaultPosition, wxSize(20, -1), wxLI_HORIZONTAL);
  m_inkUsageSectionSizer->Add(m_inkUsageLine, 0, wxRIGHT | wxTOP | wxEXPAND, 5);
  m_inkUsageInkOrderSizer = new wxBoxSizer(wxVERTICAL);
  m_inkUsageInkOrderLabel = NewLabel(this, 10136, "Ink order", wxDefaultSize, -1);
  m_inkUsageInkOrderSizer->Add(m_inkUsageInkOrderLabel, 0, wxRIGHT | wxTOP | wxEXPAND, 5);
  m_inkUsageInkOrderChoice = NewChoice(this, 10137, wxSize(235, -1));
  m_inkUsageInkOrderSizer->Add(m_inkUsageInkOrderChoice, 0, wxTOP | wxBOTTOM, 5);
  m_inkUsageSectionSizer->Add(m_inkUsageInkOrderSizer, 0, wxRIGHT | wxBOTTOM | wxEXPAND, 5);
  m_inkUsageSectionSizer->Add(20, 5, 0, 0, 5);
  m_sectionsSizer->Add(m_inkUsageSectionSizer, 0, wxRIGHT | wxBOTTOM | wxEXPAND, 5);
}
