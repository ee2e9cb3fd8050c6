/*
 * Builds the print configuration panel: the media name and its buttons on top, eight filter
 * choices on the left, the resulting calibration and its values on the right, then a warning row
 * and two calibration buttons. The constructor creates the controls and stores them in members,
 * and it passes no entries to the choices. The calibration cascade later fills these choices and
 * value texts and switches the warning row. FitButtons measures the flat buttons again and belongs
 * after a change of their captions.
 */
#include "MediaPresetSettings/MediaPrintConfigurationForm.h"

#include <algorithm>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "CustomControl/AnalyticControls.h"
#include "CustomControl/ControlFactory.h"
#include "CustomControl/Button.h"
#include "HelperClass/UiResources.h"

namespace {

// Common tail of the tracking names: "Ink type" becomes "Ink type|Tab:Media|Pane:Media
// Configuration".
const wxString kConfigurationPane = "|Tab:Media|Pane:Media Configuration";

// Sizes a button to its caption with a floor of 100 x 20: a best size of 160 x 18 gives 160 x 20.
// The old minimum and the cached best size are cleared first, so that the present caption is what
// gets measured.
void FitButton(wxButton* button) {
  button->SetMinSize(wxDefaultSize);
  button->InvalidateBestSize();
  const wxSize best = button->GetBestSize();
  button->SetMinSize(wxSize(std::max(100, best.GetWidth()), std::max(20, best.GetHeight())));
}

// The 100 x 20 passed at creation is only a start; FitButton then widens the button where the
// caption needs more.
wxButton* NewFlatButton(wxWindow* parent, int id, const wxString& text, const char* analytics) {
  wxButton* const button =
      GetAnalyticControlFactory()->CreateFlatButton(parent, id, text, wxDefaultPosition, wxSize(100, 20),
                                                    analytics + kConfigurationPane);
  FitButton(button);
  return button;
}

// Only the width is fixed. The height of -1 leaves the drop-down at its native height.
wxChoice* NewChoice(wxWindow* parent, int id, int width, const wxString& analytics) {
  return GetAnalyticControlFactory()->CreateChoice(parent, id, wxDefaultPosition, wxSize(width, -1),
                                                   analytics + kConfigurationPane, 0);
}

// A row count of 0 lets the grid grow by as many rows as its cells need. No column is growable, so
// a control keeps its own width even when the grid is stretched.
wxFlexGridSizer* NewGrid(int rows, int columns) {
  auto* const grid = new wxFlexGridSizer(rows, columns, 0, 0);
  grid->SetFlexibleDirection(wxBOTH);
  grid->SetNonFlexibleGrowMode(wxFLEX_GROWMODE_SPECIFIED);
  return grid;
}

// One filter row: label, a gap and the choice in a one-column grid.
wxBoxSizer* NewFilterRow(wxStaticText* label, wxChoice* choice, bool leadingGap, bool growGrid) {
  auto* const row = new wxBoxSizer(wxVERTICAL);
  // The first row of the column goes without this gap, so that it starts level with the top of the
  // right column.
  if (leadingGap) row->Add(0, 6, 0, 0, 0);
  row->Add(label, 0, 0, 0);
  row->Add(0, 5, 0, wxEXPAND, 0);
  wxFlexGridSizer* const grid = NewGrid(0, 1);
  grid->Add(choice, 0, wxALL, 0);
  if (growGrid)
    row->Add(grid, 1, wxEXPAND, 0);
  else
    row->Add(grid, 0, 0, 0);
  return row;
}

}  // namespace

// Creation order gives the tab order, while the sizers alone decide the position. The ids from
// 1000 to 1038 are unique within the panel and 1023 is not used; a new control needs an id of its
// own, or handlers bound by id would mix the two up.
CQorvikMediaPrintConfigration::CQorvikMediaPrintConfigration(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                                             const wxSize& size, long style)
    : wxPanel(parent, id, pos, size, style) {
  const auto Label = [this](int labelId, const wxString& text) { return new wxStaticText(this, labelId, text); };
  m_staticline1 = new wxStaticLine(this, wxID_ANY);
  m_mainSizer = new wxBoxSizer(wxVERTICAL);

  auto* const header = new wxBoxSizer(wxVERTICAL);
  m_mediaIdLabel = Label(1000, "Media ID");
  header->Add(m_mediaIdLabel, 0, wxALL, 0);
  // The header is added to the main sizer without a proportion, so this stretching gap stays at
  // its 5 pixels.
  header->Add(0, 5, 1, wxEXPAND, 5);
  auto* const nameRow = new wxBoxSizer(wxHORIZONTAL);
  m_mediaNameText = new wxTextCtrl(this, 1001, wxEmptyString, wxDefaultPosition, wxSize(235, -1));
  m_mediaNameText->SetMinSize(wxSize(235, -1));
  m_loadFromMisButton = NewFlatButton(this, 1002, "LOAD FROM MIS", "Load from MIS");
  m_mediaMappingButton = NewFlatButton(this, 1003, "MEDIA MAPPING", "Media Mapping");
  m_manageMediaButton = NewFlatButton(this, 1004, "Manage Media", "Manage Media");
  // The one pixel on the left equals the border round the body, so the field lines up with the
  // choices below, which have the same width of 235.
  nameRow->Add(m_mediaNameText, 0, wxLEFT, 1);
  nameRow->Add(31, 0, 0, wxEXPAND, 0);
  nameRow->Add(m_loadFromMisButton, 0, wxALL | wxALIGN_CENTER, 0);
  nameRow->Add(10, 0, 0, wxEXPAND, 5);
  nameRow->Add(m_mediaMappingButton, 0, wxALL | wxALIGN_CENTER, 0);
  nameRow->Add(10, 0, 0, wxEXPAND, 5);
  nameRow->Add(m_manageMediaButton, 0, wxALL | wxALIGN_CENTER, 5);
  header->Add(nameRow, 0, wxEXPAND, 5);
  m_mainSizer->Add(header, 0, wxEXPAND, 0);

  m_mainSizer->Add(0, 15, 0, wxEXPAND, 0);
  m_mainSizer->Add(m_staticline1, 0, wxEXPAND | wxALL, 0);
  m_mainSizer->Add(0, 10, 0, wxEXPAND, 0);

  auto* const body = new wxBoxSizer(wxHORIZONTAL);
  auto* const left = new wxBoxSizer(wxVERTICAL);
  // The rows run in the order in which the cascade narrows the profiles, ink type first and
  // profile type last, so that a change affects the rows beneath it. Each row's sizer is kept in a
  // member, which lets label, gap and choice be handled as one.
  m_inkTypeLabel = Label(1005, "Ink type");
  m_inkTypeChoice = NewChoice(this, 1006, 235, "Ink type");
  m_inkTypeSizer = NewFilterRow(m_inkTypeLabel, m_inkTypeChoice, false, true);
  m_mediaNameLabel = Label(1007, "Media name");
  m_mediaNameChoice = NewChoice(this, 1008, 235, "Media Name");
  m_mediaNameSizer = NewFilterRow(m_mediaNameLabel, m_mediaNameChoice, true, true);
  m_resolutionLabel = Label(1009, "Resolution");
  m_resolutionChoice = NewChoice(this, 1010, 235, "Media Resolution");
  m_resolutionSizer = NewFilterRow(m_resolutionLabel, m_resolutionChoice, true, false);
  m_dotSizeLabel = Label(1011, "Dot size");
  m_dotSizeChoice = NewChoice(this, 1012, 235, "Dot size");
  m_dotSizeSizer = NewFilterRow(m_dotSizeLabel, m_dotSizeChoice, true, true);
  m_colorModeLabel = Label(1013, "Color mode");
  m_colorModeChoice = NewChoice(this, 1014, 235, "Color mode");
  m_colorModeSizer = NewFilterRow(m_colorModeLabel, m_colorModeChoice, true, true);
  m_printModeLabel = Label(1015, "Print mode");
  m_printModeChoice = NewChoice(this, 1016, 235, "Print mode");
  m_printModeSizer = NewFilterRow(m_printModeLabel, m_printModeChoice, true, true);
  m_halftoningLabel = Label(1017, "Halftoning");
  m_halftoningChoice = NewChoice(this, 1018, 235, "Halftoning mode");
  m_halftoningSizer = NewFilterRow(m_halftoningLabel, m_halftoningChoice, true, true);
  m_profileTypeLabel = Label(1019, "Profile Type");
  m_profileTypeChoice = NewChoice(this, 1020, 235, "Profile type");
  m_profileTypeSizer = NewFilterRow(m_profileTypeLabel, m_profileTypeChoice, true, true);
  // The list order is the order on screen. The profile type row follows separately because it
  // alone is expanded to the column's width.
  for (wxBoxSizer* row : {m_inkTypeSizer, m_mediaNameSizer, m_resolutionSizer, m_dotSizeSizer, m_colorModeSizer,
                          m_printModeSizer, m_halftoningSizer})
    left->Add(row, 0, 0, 5);
  left->Add(m_profileTypeSizer, 0, wxEXPAND, 5);
  body->Add(left, 0, wxEXPAND | wxALL, 1);
  body->Add(30, 30, 0, wxEXPAND, 5);

  auto* const right = new wxBoxSizer(wxVERTICAL);
  m_calibrationSizer = new wxBoxSizer(wxVERTICAL);
  m_calibrationLabel = Label(1021, "Resulting Calibration(s)");
  m_calibrationChoice = NewChoice(this, 1022, 355, "Resulting Calibration");
  m_calibrationSizer->Add(m_calibrationLabel, 0, 0, 0);
  m_calibrationSizer->Add(0, 5, 0, wxEXPAND, 0);
  wxFlexGridSizer* const calibrationGrid = NewGrid(1, 2);
  calibrationGrid->Add(m_calibrationChoice, 0, wxALL, 0);
  m_calibrationSizer->Add(calibrationGrid, 1, wxEXPAND, 0);
  right->Add(m_calibrationSizer, 0, wxEXPAND, 0);

  m_iccSizer = new wxBoxSizer(wxVERTICAL);
  m_iccSizer->Add(0, 6);
  auto* const iccRow = new wxBoxSizer(wxHORIZONTAL);
  m_iccLabel = Label(1024, "ICC");
  // Starts empty; ApplyCalibration sets the text and the tooltip once a calibration is applied.
  m_iccValue = Label(1025, wxEmptyString);
  iccRow->Add(m_iccLabel, 0, 0, 5);
  // Wide enough to part the label from its value.
  iccRow->Add(5, 5, 0, wxEXPAND, 0);
  // The value takes the rest of the row, which leaves room for a long profile name.
  iccRow->Add(m_iccValue, 1, 0, 5);
  m_iccSizer->Add(iccRow, 1, wxEXPAND, 5);
  right->Add(m_iccSizer, 0, wxEXPAND, 0);

  // Stacks a caption over its value, with 6 pixels above, 5 between and 4 below. The two blocks
  // are added without a proportion, so the last gap does not stretch.
  const auto ValueBlock = [](wxStaticText* label, wxStaticText* value) {
    auto* const block = new wxBoxSizer(wxVERTICAL);
    block->Add(0, 6);
    block->Add(label, 0, 0, 0);
    block->Add(0, 5, 0, wxEXPAND, 0);
    block->Add(value, 0, wxALL, 0);
    block->Add(0, 4, 1, wxEXPAND, 5);
    return block;
  };
  m_mediaTypeLabel = Label(1026, "Media type");
  m_mediaTypeValue = Label(1027, wxEmptyString);
  m_mediaTypeSizer = ValueBlock(m_mediaTypeLabel, m_mediaTypeValue);
  right->Add(m_mediaTypeSizer, 0, wxEXPAND, 0);
  m_deviceLinkLabel = Label(1028, "Device link profile");
  m_deviceLinkValue = Label(1029, wxEmptyString);
  m_deviceLinkSizer = ValueBlock(m_deviceLinkLabel, m_deviceLinkValue);
  right->Add(m_deviceLinkSizer, 0, wxEXPAND, 5);

  m_printDirectionSizer = new wxBoxSizer(wxVERTICAL);
  m_printDirectionLabel = Label(1030, "Print Direction");
  // The text and the unticked box have to agree at the start: unidirectional, with the box
  // offering the switch.
  m_printDirectionText = Label(1031, "Unidirectional");
  m_printDirectionSwitch = new wxCheckBox(this, 1032, "Switch to bidirectional", wxDefaultPosition, wxSize(250, -1), 0);
  m_printDirectionSwitch->SetValue(false);
  m_printDirectionSizer->Add(m_printDirectionLabel, 0, wxBOTTOM, 5);
  auto* const directionRow = new wxBoxSizer(wxHORIZONTAL);
  directionRow->Add(m_printDirectionText, 0, wxRIGHT | wxALIGN_CENTER, 30);
  directionRow->Add(m_printDirectionSwitch, 0, wxALIGN_CENTER, 5);
  m_printDirectionSizer->Add(directionRow, 1, wxBOTTOM, 10);
  right->Add(m_printDirectionSizer, 0, wxEXPAND, 5);

  m_visualCorrectionSizer = new wxBoxSizer(wxVERTICAL);
  m_visualCorrectionLabel = Label(1033, "Visual Correction Curves");
  m_visualCorrectionChoice = NewChoice(this, 1034, 355, "Visual Correction");
  m_visualCorrectionSizer->Add(0, 6);
  m_visualCorrectionSizer->Add(m_visualCorrectionLabel, 0, 0, 0);
  m_visualCorrectionSizer->Add(0, 5, 0, wxEXPAND, 0);
  wxFlexGridSizer* const visualGrid = NewGrid(0, 1);
  visualGrid->Add(m_visualCorrectionChoice, 0, wxALL, 0);
  m_visualCorrectionSizer->Add(visualGrid, 1, wxEXPAND, 0);
  right->Add(m_visualCorrectionSizer, 0, wxEXPAND, 5);
  body->Add(right, 0, wxEXPAND | wxALL, 1);
  // The body is the only item of the main sizer with a proportion. It takes all the spare height
  // and so keeps the warning and the buttons at the bottom.
  m_mainSizer->Add(body, 1, wxEXPAND, 5);

  m_mainSizer->Add(0, 15, 0, wxEXPAND, 5);
  // ShowWarningRow shows and hides the items of this sizer together and reads the state of the row
  // from the text. Icon and text must therefore both stay in it. Nothing here hides the row, so it
  // starts visible.
  m_warningSizer = new wxBoxSizer(wxHORIZONTAL);
  const wxBitmap exclamation = LoadIcon("Exclamation.png", wxBITMAP_TYPE_PNG);
  // One bitmap serves for all three images of the button, so the picture does not change with its
  // state.
  m_warningIcon = GetControlFactory()->CreateImageButton(this, 1035, exclamation, exclamation, exclamation,
                                                         wxDefaultPosition, wxSize(20, 20), wxEmptyString,
                                                         wxEmptyString);
  // Drawn buttons report no best size of their own: the sizer keeps the 20 x 20.
  m_warningIcon->SetInitialSize(wxSize(20, 20));
  m_warningIcon->SetBackgroundColour(*wxWHITE);
  m_warningText = Label(1036, "Please download a epl and select the required calibration");
  // Reserves room for several lines, so that a longer message fits without moving the controls
  // below.
  m_warningText->SetMinSize(wxSize(600, 80));
  m_warningSizer->Add(m_warningIcon, 0, wxALL, 0);
  m_warningSizer->Add(m_warningText, 0, wxLEFT, 10);
  m_mainSizer->Add(m_warningSizer, 0, wxEXPAND, 0);

  m_staticline2 = new wxStaticLine(this, wxID_ANY);
  m_mainSizer->Add(0, 5, 0, wxEXPAND, 5);
  m_mainSizer->Add(m_staticline2, 0, wxEXPAND | wxALL, 0);
  m_mainSizer->Add(0, 15, 0, wxEXPAND, 5);

  auto* const buttons = new wxBoxSizer(wxHORIZONTAL);
  // This caption is the longest of the five, and the button relies on FitButton to grow past the
  // starting width of 100.
  m_newCalibrationButton = NewFlatButton(this, 1037, "NEW CALIBRATION AND PROFILE...", "New Calibration and Profile");
  m_reCalibrationButton = NewFlatButton(this, 1038, "RE-CALIBRATION...", "Re-Calibration");
  buttons->Add(m_newCalibrationButton, 0, 0, 0);
  buttons->Add(10, 0, 1, wxEXPAND, 5);
  buttons->Add(m_reCalibrationButton, 0, 0, 5);
  // Expanded, so that the stretching gap puts the second button at the right edge.
  m_mainSizer->Add(buttons, 0, wxBOTTOM | wxEXPAND, 1);

  // The panel takes over the sizer tree here. Layout works on the panel's sizer, so it has to come
  // after this call, and Fit then shrinks or grows the panel to the minimum size of its content.
  SetSizer(m_mainSizer);
  Layout();
  m_mainSizer->Fit(this);
}

// Names the same five buttons that NewFlatButton made. A further flat button has to be added here
// too, or it keeps the width of its first caption. The layout runs once, after all the sizes are
// set.
void CQorvikMediaPrintConfigration::FitButtons() {
  for (wxButton* button : {m_loadFromMisButton, m_mediaMappingButton, m_manageMediaButton, m_newCalibrationButton,
                           m_reCalibrationButton})
    FitButton(button);
  Layout();
}
