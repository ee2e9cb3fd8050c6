/*
 * Builds the cutting tab in one pass: the constructor first creates the controls with fixed window
 * ids, then arranges them from top to bottom in nested sizers. Controls that need a set width go
 * through Sized together with m_widths, and FitLabels later hands that same collection to
 * FitWidths. Controls from the analytic factory also receive a usage string built by Usage. Two
 * blocks, the warning and the distance, keep their sizer in a member so that they can be reached
 * as a whole after construction.
 */
#include "Finishing/ContourCuttingForm.h"

#include <initializer_list>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "CustomControl/AnalyticControls.h"
#include "CustomControl/ControlFactory.h"
#include "CustomControl/Labels.h"
#include "FormControls.h"
#include "HelperClass/UiResources.h"
#include "Preset/Preset_UI.h"
#include "SpinControl/SpinCtrlDbl.h"

using finishing_form::Column;
using finishing_form::kPane;
using finishing_form::NewPicture;
using finishing_form::NewSpin;
using finishing_form::Row;
using finishing_form::Sized;

namespace {

// Used both as the requested size of a choice and as the width given to Sized, so the two can't
// drift apart.
constexpr int kChoiceWidth = 235;
constexpr int kLabelWidth = 120;

// Appends the pane suffix shared through FormControls.h, so a control's usage string names both
// the control and its pane.
wxString Usage(const char* name) { return wxString(name) + kPane; }

// A checked radio button; the first of a group starts the group.
wxRadioButton* NewRadio(wxWindow* parent, wxWindowID id, const wxString& label, bool groupStart) {
  // wxRB_GROUP opens a new group, and later radio buttons without it join that group in creation
  // order. Inserting another radio button between the two of a pair would therefore change which
  // buttons exclude each other.
  auto* const radio =
      new wxRadioButton(parent, id, label, wxDefaultPosition, wxDefaultSize, groupStart ? wxRB_GROUP : 0);
  // Checking a radio button clears the others in its group. As both buttons of a pair pass through
  // here, the one created second ends up selected: "Minimal distance", "Add frame" and
  // "IP-Network" at first display.
  radio->SetValue(true);
  return radio;
}

// Adds one horizontal line of controls to a column, each centred vertically and followed by a 6
// pixel gap. A positive indent becomes a spacer in front: 24 sets the fields of a radio button
// that far to the right of the button itself.
void AddRow(wxBoxSizer* to, std::initializer_list<wxWindow*> windows, int indent = 0) {
  auto* const row = Row();
  if (indent > 0) row->AddSpacer(indent);
  for (wxWindow* window : windows) row->Add(window, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
  to->Add(row, 0, wxLEFT | wxTOP, 4);
}

}  // namespace

// Creation order and layout order are separate here: the first decides tab order and radio groups,
// the second what stands where. Controls are created with this panel as parent, so wxWidgets
// destroys them with it.
CQorvikFinishing_AdvancedCutting_Tab::CQorvikFinishing_AdvancedCutting_Tab(wxWindow* parent, wxWindowID id,
                                                                           const wxPoint& pos, const wxSize& size,
                                                                           long style)
    : wxPanel(parent, id, pos, size, style) {
  IControlFactory* const plain = GetControlFactory();
  IControlFactory* const analytic = GetAnalyticControlFactory();
  // The usage argument goes to the analytic factory and isn't shown as a label; the visible label
  // is a separate control placed in the same row.
  const auto choice = [&](wxWindowID choiceId, const char* usage) {
    return Sized(m_widths,
                 analytic->CreateChoice(this, choiceId, wxDefaultPosition, wxSize(kChoiceWidth, -1), Usage(usage), 0),
                 kChoiceWidth);
  };
  const auto check = [&](wxWindowID checkId, const char* usage) {
    return analytic->CreateCheckBox(this, checkId, "Limit to collection", wxDefaultPosition, wxDefaultSize, 0,
                                    wxDefaultValidator, wxCheckBoxNameStr, Usage(usage));
  };
  // Giving these labels one common width makes the controls behind them start at the same
  // horizontal position.
  const auto label = [&](wxWindowID labelId, const char* text) {
    return Sized(m_widths, new wxStaticText(this, labelId, text), kLabelWidth);
  };

  m_warningPicture = new wxStaticBitmap(this, wxID_ANY, LoadIcon("Error.png", wxBITMAP_TYPE_PNG));
  // With wxST_NO_AUTORESIZE the control keeps its size when its text is replaced later.
  m_warningText = new wxStaticText(this, wxID_ANY,
                                   "The cut marks selected for the workflow are not supported by the output device "
                                   "you are about to connect.",
                                   wxDefaultPosition, wxDefaultSize, wxST_NO_AUTORESIZE);
  m_presetUI = plain->CreatePresetUI(this, 1000);
  // The preset bar may be null, so it is checked here and again before it is added to its row.
  if (m_presetUI) m_presetUI->SetMinSize(wxSize(323, -1));
  m_presetLine = new wxStaticLine(this, 1001);
  m_manufacturerText = label(1002, "Device Manufacturer");
  m_manufacturer = choice(1003, "Cut marks manufacturer");
  m_modelText = label(1004, "Device Type");
  m_model = choice(1005, "Cut marks model");
  m_typeText = label(1006, "Cut marks type");
  m_type = choice(1007, "Cut marks type");
  m_sendToCutServer = check(1008, "Send to Cut Server after Printing");
  m_cutterLine = new wxStaticLine(this, 1009);
  m_distanceText = new wxStaticText(this, 1010, "Cut marks distance to job");
  // Created in two steps, default construction and then Create, because range and step are given
  // here: 0 to 30 in steps of 0.1.
  m_distance = new wxSpinCtrlDbl();
  m_distance->Create(this, 1011, "0", wxDefaultPosition, wxSize(80, -1), wxSP_ARROW_KEYS, 0, 30, 3.0, 0.1, -1,
                     "wxSpinCtrlDbl");
  // Sets the width as a minimum too, so that the sizer doesn't squeeze the field below 80 pixels.
  m_distance->SetMinSize(wxSize(80, -1));
  m_distanceUnit = new wxStaticText(this, 1012, "mm");
  m_distanceLine = new wxStaticLine(this, 1013);
  m_numberOfMarks = NewRadio(this, 1014, "Number of marks (Relative placement):", true);
  m_countXPicture = NewPicture(this, 1015);
  m_countX = NewSpin(this, 1016, 75);
  m_countYPicture = NewPicture(this, 1017);
  m_countY = NewSpin(this, 1018, 75);
  // Passes false for groupStart and so joins the group opened by m_numberOfMarks; the pictures and
  // spin fields created in between don't end a group.
  m_minimalDistance = NewRadio(this, 1019, "Minimal distance (absolute placement):", false);
  m_repeatHorizontalPicture = NewPicture(this, 1020);
  m_repeatHorizontal = NewSpin(this, 1021, 75);
  m_repeatVerticalPicture = NewPicture(this, 1022);
  m_repeatVertical = NewSpin(this, 1023, 75);
  m_repeatUnit = new CTransparentStaticText(this, 1024, "mm");
  m_placementLine = new wxStaticLine(this, 1025);
  m_colourText = label(1026, "Cut mark color");
  m_colour = choice(1027, "Cut marks color");
  m_tintedBackground = check(1028, "Print with tinted background color");
  m_betweenLayoutElements = check(1029, "Print between layout elements");
  m_bleedText = label(1030, "Bleeding");
  m_bleed = NewSpin(this, 1031, 70);
  m_bleedUnit = new CTransparentStaticText(this, 1032, "mm");
  m_cutImage = NewRadio(this, 1033, "Cut image", true);
  m_addFrame = NewRadio(this, 1034, "Add frame", false);
  m_marksLine = new wxStaticLine(this, 1035);
  m_exportPath = NewRadio(this, 1036, "Export path:", true);
  m_folder = Sized(m_widths, new wxStaticText(this, 1037, kFolderPlaceholder), 240);
  // Wrap breaks the text that is set at this moment. A folder label set later has to be wrapped
  // again.
  m_folder->Wrap(300);
  m_choose = new wxButton(this, 1038, "Choose...");
  m_ipNetwork = NewRadio(this, 1039, "IP-Network:", false);
  m_portText = new wxStaticText(this, 1040, "Port:");
  // Starts empty but is given a width of 75, which leaves room for a result text.
  m_testStatus = Sized(m_widths, new CTransparentStaticText(this, 1041, wxEmptyString), 75);
  m_address = new wxTextCtrl(this, 1042, "127.0.0.1", wxDefaultPosition, wxSize(119, -1));
  m_port = new wxTextCtrl(this, 1043, "8080", wxDefaultPosition, wxSize(50, -1));
  m_test = new wxButton(this, 1044, "Test");
  m_outputLine = new wxStaticLine(this, 1045, wxDefaultPosition, wxSize(20, -1));
  m_contourCutting = analytic->CreateFlatButton(this, 1046, "Contour Cutting", wxDefaultPosition, wxDefaultSize,
                                                Usage("Contour Cutting"));
  m_barcode = analytic->CreateFlatButton(this, 1047, "Barcode", wxDefaultPosition, wxDefaultSize, Usage("Barcode"));

  // Only layout from here on. The order of the Add calls is the order on screen.
  auto* const root = Column();
  m_warningRow = Row();
  m_warningRow->Add(m_warningPicture, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
  m_warningRow->Add(m_warningText, 0, wxALIGN_CENTER_VERTICAL);
  root->Add(m_warningRow, 0, wxALL, 5);
  auto* const presetRow = Row();
  // Without a preset bar the row stays in the layout, just empty.
  if (m_presetUI) presetRow->Add(m_presetUI, 1, wxEXPAND);
  root->Add(presetRow, 0, wxEXPAND | wxALL, 5);
  root->Add(m_presetLine, 0, wxEXPAND | wxALL, 5);

  AddRow(root, {m_manufacturerText, m_manufacturer});
  AddRow(root, {m_modelText, m_model});
  AddRow(root, {m_typeText, m_type});
  AddRow(root, {m_sendToCutServer});
  root->Add(m_cutterLine, 0, wxEXPAND | wxALL, 5);

  // A column in spite of its name: it holds the distance row and the line below it, so hiding it
  // also removes the line.
  m_distanceRow = Column();
  AddRow(m_distanceRow, {m_distanceText, m_distance, m_distanceUnit});
  m_distanceRow->Add(m_distanceLine, 0, wxEXPAND | wxALL, 5);
  root->Add(m_distanceRow, 0, wxEXPAND);

  AddRow(root, {m_numberOfMarks});
  AddRow(root, {m_countXPicture, m_countX, m_countYPicture, m_countY}, 24);
  AddRow(root, {m_minimalDistance});
  AddRow(root, {m_repeatHorizontalPicture, m_repeatHorizontal, m_repeatVerticalPicture, m_repeatVertical, m_repeatUnit},
         24);
  root->Add(m_placementLine, 0, wxEXPAND | wxALL, 5);

  AddRow(root, {m_colourText, m_colour});
  AddRow(root, {m_tintedBackground, m_betweenLayoutElements});
  AddRow(root, {m_bleedText, m_bleed, m_bleedUnit, m_cutImage, m_addFrame});
  root->Add(m_marksLine, 0, wxEXPAND | wxALL, 5);

  AddRow(root, {m_exportPath});
  AddRow(root, {m_folder, m_choose}, 24);
  AddRow(root, {m_ipNetwork, m_portText, m_testStatus});
  AddRow(root, {m_address, m_port, m_test}, 24);
  root->Add(m_outputLine, 0, wxEXPAND | wxALL, 5);

  auto* const buttons = Row();
  buttons->SetMinSize(wxSize(200, -1));
  buttons->Add(m_contourCutting, 0, wxRIGHT, 10);
  buttons->Add(m_barcode);
  root->Add(buttons, 0, wxALL, 5);

  // SetSizer gives the panel ownership of the whole sizer tree. It has to come before Layout,
  // which uses the panel's sizer; Fit then shrinks or grows the panel to the minimum size of its
  // content.
  SetSizer(root);
  Layout();
  root->Fit(this);
}

// Works on the widths gathered by the constructor, so a control that was not passed through Sized
// is not covered.
void CQorvikFinishing_AdvancedCutting_Tab::FitLabels() { finishing_form::FitWidths(m_widths); }
