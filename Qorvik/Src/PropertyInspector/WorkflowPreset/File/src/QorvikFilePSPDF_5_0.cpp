/*
 * Builds the form for PostScript, EPS and PDF handling: the constructor creates the controls with
 * fixed ids, then stacks them in one vertical root sizer, grouped by separator lines. Three sizers
 * are kept as members because two parts of the form can be hidden later: the in-RIP separation row
 * and the dynamic smoothing group. The two Show methods look those parts up in the root sizer, so
 * they work only after the constructor has built it.
 */
#include "File/QorvikFilePSPDF_5_0.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/stattext.h>

#include "CustomControl/AnalyticControls.h"
#include "SpinControl/SpinCtrlDbl.h"

namespace {

// Added behind a control's usage text; NewChoice does this itself, while callers of NewCheckBox
// hand over the finished string.
constexpr const char* kPsPdfPane = "|Tab:File|Pane:PS/EPS/PDF";

// Passes the usage text on unchanged, so a caller that wants the pane name in it has to append it.
wxCheckBox* NewCheckBox(wxWindow* parent, int id, const wxString& label, const wxString& usage) {
  return GetAnalyticControlFactory()->CreateCheckBox(parent, id, label, wxDefaultPosition, wxDefaultSize, 0,
                                                     wxDefaultValidator, wxCheckBoxNameStr, usage);
}

// The factory gets the width and leaves the height to the toolkit. The choice is created without
// entries, so its owner has to fill it before a selection can be made.
wxChoice* NewChoice(wxWindow* parent, int id, int width, const char* usage) {
  return GetAnalyticControlFactory()->CreateChoice(parent, id, wxDefaultPosition, wxSize(width, -1),
                                                   wxString(usage) + kPsPdfPane, 0);
}

// Creates the control in two steps, so the parent and id are given to Create, not to the
// constructor. Both spin controls of the form start with the same arguments.
wxSpinCtrlDbl* NewSpin(wxWindow* parent, wxWindowID id) {
  auto* const spin = new wxSpinCtrlDbl();
  spin->Create(parent, id, "0", wxDefaultPosition, wxSize(75, -1), wxSP_ARROW_KEYS, 0, 100, 0, 0.1, -1,
               "wxSpinCtrlDbl");
  // Repeats the width as a minimum, so the sizers do not squeeze the field below 75 pixels.
  spin->SetMinSize(wxSize(75, -1));
  return spin;
}

// A label and its control side by side; the labels of one column line the controls up.
void AddRow(wxFlexGridSizer* grid, wxWindow* label, wxWindow* control) {
  // Fills two cells, so it suits grids with two columns; the three-column EPS grid adds its cells
  // one by one.
  grid->Add(label, 0, wxALIGN_CENTER_VERTICAL);
  grid->Add(control, 0, wxALIGN_CENTER_VERTICAL);
}

}  // namespace

CQorvik_File_PS_PDF_5_0::CQorvik_File_PS_PDF_5_0(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                                 const wxSize& size, long style)
    : wxPanel(parent, id, pos, size, style) {
  m_abortIfFontMissing = NewCheckBox(this, 1000, "Stop processing if font is missing",
                                     wxString("Stop Process if Font Missing") + kPsPdfPane);
  m_ignoreBlendingSpace =
      NewCheckBox(this, 1001, "Ignore blending color space", wxString("Stop Process if Font Missing") + kPsPdfPane);
  m_pagesAsJobs = NewCheckBox(this, 1002, "Divide MultiPage PDF files into Single Page Jobs",
                              wxString("Divide Multi page PDFs to Single jobs") + kPsPdfPane);
  m_sizeLabel = new wxStaticText(this, 1003, "Use size out of the");
  m_pageBox = NewChoice(this, 1004, 235, "Size Definition");
  m_inRipLabel = new wxStaticText(this, 1005, "In-Rip Seperation");
  m_inRipSeparation = NewChoice(this, 1006, 115, "In RIP Separation");
  m_overprint = NewCheckBox(this, 1007, "Simulating overprinting in composite jobs",
                            wxString("Simulate Overprinting") + kPsPdfPane);
  m_colourSpaceLabel = new wxStaticText(this, 1008, "Working color space");
  m_colourSpace = NewChoice(this, 1009, 115, "Working Color Space");
  // The 20 pixels are just a starting width; the line is added with wxEXPAND and grows to the
  // form's width.
  m_epsLine = new wxStaticLine(this, 1010, wxDefaultPosition, wxSize(20, -1));
  m_epsHeading = new wxStaticText(this, 1011, "EPS job recognition");
  m_waitLabel = new wxStaticText(this, 1012, "kWaitingTimeForJobCompletion", wxDefaultPosition, wxSize(240, -1));
  m_waitTime = NewSpin(this, 1013);
  m_waitUnit = new wxStaticText(this, 1014, "seconds");
  m_resolutionLabel = new wxStaticText(this, 1015, "Default_Resolution");
  m_resolution = NewSpin(this, 1016);
  m_resolutionUnit = new wxStaticText(this, 1017, "dpi");
  m_engineLine = new wxStaticLine(this, 1018);
  m_engineHeading = new wxStaticText(this, 1019, "Print Engine");
  m_pdfEngineLabel = new wxStaticText(this, 1020, "PDF PrintEngine");
  m_pdfEngine = NewChoice(this, 1021, 235, "PDF Print Engine");
  m_imageEngineLabel = new wxStaticText(this, 1022, "Image EPS/PDF print engine");
  m_imageEngine = NewChoice(this, 1023, 235, "Image EPS/PDF Print Engine");
  m_smoothingHeading = new wxStaticText(this, 1024, "Dynamic smoothing");
  m_smoothingLine = new wxStaticLine(this, 1025, wxDefaultPosition, wxSize(20, -1));
  m_dynamicSmoothing = NewCheckBox(this, 1026, "Smooth gradations and compression artefacts",
                                        "Smooth gradations and compression artefacts");

  // The order of the Add calls below sets the order on screen, whatever the order of creation
  // above.
  m_root = new wxBoxSizer(wxVERTICAL);
  for (wxWindow* box : {m_abortIfFontMissing, m_ignoreBlendingSpace, m_pagesAsJobs})
    m_root->Add(box, 0, wxLEFT | wxRIGHT | wxTOP, 5);
  m_root->AddSpacer(11);

  // Two columns, 8 pixels between rows and 10 between columns.
  auto* const boxes = new wxFlexGridSizer(2, 8, 10);
  AddRow(boxes, m_sizeLabel, m_pageBox);
  m_root->Add(boxes, 0, wxLEFT | wxRIGHT, 5);
  // Label and choice share a sizer of their own, so hiding that sizer takes both away together and
  // no stray label is left.
  m_inRipRow = new wxBoxSizer(wxHORIZONTAL);
  m_inRipRow->Add(m_inRipLabel, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 10);
  m_inRipRow->Add(m_inRipSeparation, 0, wxALIGN_CENTER_VERTICAL);
  m_root->Add(m_inRipRow, 0, wxLEFT | wxRIGHT | wxTOP, 5);
  m_root->Add(m_overprint, 0, wxLEFT | wxRIGHT | wxTOP, 5);
  auto* const colourRow = new wxBoxSizer(wxHORIZONTAL);
  colourRow->Add(m_colourSpaceLabel, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 10);
  colourRow->Add(m_colourSpace, 0, wxALIGN_CENTER_VERTICAL);
  m_root->Add(colourRow, 0, wxLEFT | wxRIGHT | wxTOP, 5);

  m_root->Add(m_epsLine, 0, wxEXPAND | wxALL, 5);
  m_root->Add(m_epsHeading, 0, wxLEFT | wxRIGHT, 5);
  // Each row is label, value and unit. Six controls in three columns make two rows, so a control
  // added or left out shifts those after it.
  auto* const eps = new wxFlexGridSizer(3, 8, 5);
  eps->Add(m_waitLabel, 0, wxALIGN_CENTER_VERTICAL);
  eps->Add(m_waitTime, 0, wxALIGN_CENTER_VERTICAL);
  eps->Add(m_waitUnit, 0, wxALIGN_CENTER_VERTICAL);
  eps->Add(m_resolutionLabel, 0, wxALIGN_CENTER_VERTICAL);
  eps->Add(m_resolution, 0, wxALIGN_CENTER_VERTICAL);
  eps->Add(m_resolutionUnit, 0, wxALIGN_CENTER_VERTICAL);
  m_root->Add(eps, 0, wxLEFT | wxRIGHT | wxTOP, 5);

  m_root->Add(m_engineLine, 0, wxEXPAND | wxALL, 5);
  m_root->Add(m_engineHeading, 0, wxLEFT | wxRIGHT, 5);
  auto* const engines = new wxFlexGridSizer(2, 8, 10);
  AddRow(engines, m_pdfEngineLabel, m_pdfEngine);
  AddRow(engines, m_imageEngineLabel, m_imageEngine);
  m_root->Add(engines, 0, wxALL, 5);

  // Heading, line and check box sit in one sizer, so the group can be hidden as a whole.
  m_smoothingGroup = new wxBoxSizer(wxVERTICAL);
  auto* const smoothingHeading = new wxBoxSizer(wxHORIZONTAL);
  smoothingHeading->Add(m_smoothingHeading, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 5);
  // Proportion 1 lets the line fill the width the heading leaves free.
  smoothingHeading->Add(m_smoothingLine, 1, wxALIGN_CENTER_VERTICAL);
  m_smoothingGroup->Add(smoothingHeading, 0, wxEXPAND);
  m_smoothingGroup->Add(m_dynamicSmoothing, 0, wxTOP, 5);
  m_root->Add(m_smoothingGroup, 0, wxEXPAND | wxALL, 5);
  // The panel now owns the root sizer and, through it, the nested ones. The member pointers are
  // for access only and must not be deleted.
  SetSizer(m_root);
  Layout();
  m_root->Fit(this);
}

// Hides or shows every control in the row. A hidden row takes no space at the next layout, but
// this call does not lay out the form, so the caller must do that to close or open the gap.
void CQorvik_File_PS_PDF_5_0::ShowInRipSeparationRow(bool show) { m_root->Show(m_inRipRow, show, true); }

// Works like the row above, and here too the caller has to lay out the form afterwards.
void CQorvik_File_PS_PDF_5_0::ShowDynamicSmoothingGroup(bool show) { m_root->Show(m_smoothingGroup, show, true); }
