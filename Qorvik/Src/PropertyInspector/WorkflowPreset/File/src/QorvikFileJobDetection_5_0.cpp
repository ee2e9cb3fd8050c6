/*
 * Builds the job-detection form in one constructor: it first creates the controls with fixed ids,
 * then arranges them in nested sizers from top to bottom. QorvikInputGeneralProperties binds its
 * event handlers and its translated labels by these ids, so an id changed here must change there
 * too. Many texts given here are replaced when that panel translates the form.
 */
#include "File/QorvikFileJobDetection_5_0.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/stattext.h>

#include "CustomControl/AnalyticControls.h"
#include "CustomControl/Labels.h"
#include "CustomControl/VarnockTextCtrl.h"

namespace {

// Appended to a control's usage text, so "Reset" is passed on as "Reset|Tab:File|Pane:Job
// Detection".
constexpr const char* kDetectionPane = "|Tab:File|Pane:Job Detection";

wxCheckBox* NewPaneCheckBox(wxWindow* parent, int id, const wxString& label, const char* usage) {
  return GetAnalyticControlFactory()->CreateCheckBox(parent, id, label, wxDefaultPosition, wxDefaultSize, 0,
                                                     wxDefaultValidator, wxCheckBoxNameStr,
                                                     wxString(usage) + kDetectionPane);
}

// The width is in pixels; -1 leaves the height to the toolkit.
wxButton* NewButton(wxWindow* parent, int id, const wxString& label, int width, const char* usage) {
  return GetAnalyticControlFactory()->CreateFlatButton(parent, id, label, wxDefaultPosition, wxSize(width, -1),
                                                       wxString(usage) + kDetectionPane);
}

}  // namespace

CQorvik_File_JobDetection_5_0::CQorvik_File_JobDetection_5_0(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                                             const wxSize& size, long style)
    : wxPanel(parent, id, pos, size, style) {
  m_heading = new wxStaticText(this, 1000, "Job Detection:");
  m_startStop = NewButton(this, 1001, "Choose", 76, "Choose");
  m_hotFolderLabel = new wxStaticText(this, 1002, "kName");
  // Read-only for the user: the path arrives through the Choose button, and the panel writes it in
  // with ChangeValue.
  m_hotFolder = new VarnockTextCtrl(this, 1003, wxEmptyString, wxDefaultPosition, wxSize(235, -1), wxTE_READONLY);
  m_choose = NewButton(this, 1004, "Choose", 77, "Choose");
  // The fixed width of 235 is a starting point; the panel raises the minimum width when the
  // translated text needs more.
  m_serverOnlyHint = GetControlFactory()->CreateLabelWithEllipsis(
      this, 1005, "(Only configurable on the server machine)", wxDefaultPosition, wxSize(235, -1), 0,
      "CLabelWithEllipsis");
  m_reset = NewButton(this, 1006, "Reset", 77, "Reset");
  m_loadBalancing = NewPaneCheckBox(this, 1007, "kEnableLoadBalancing", "Load balancing");
  m_holdJob = NewPaneCheckBox(this, 1008, "Job on hold", "Job on Hold");
  // The id 1018 is out of step with the neighbouring rows; events and labels find the box by id,
  // so its place in the form does not matter to them.
  m_highPriority = NewPaneCheckBox(this, 1018, "High priority workflow", "Job on Hold");
  m_line1 = new wxStaticLine(this, 1009);
  m_virtualPrinter = NewPaneCheckBox(this, 1010, "kQorvikCreateVirtualPrinter", "Create Virtual Printer");
  m_virtualPrinterName = new VarnockTextCtrl(this, 1011, wxEmptyString, wxDefaultPosition, wxSize(235, -1));
  // The panel's label table has no entry for 1012, so this text stays as written, and
  // UpdateControlStates hides the hint.
  m_offlineHint = new wxStaticText(this, 1012,
                                   "To enable the settings on this tab, click on the green arrow at workflow entry to "
                                   "set the workflow offline.",
                                   wxDefaultPosition, wxSize(360, 40));
  m_line2 = new wxStaticLine(this, 1013, wxDefaultPosition, wxSize(20, -1));
  m_remoteHeading = new wxStaticText(this, 1014, "kRemoteJobImport");
  m_remoteLabel = new wxStaticText(this, 1015, "Use color management settings of the");
  // wxRB_GROUP opens a new group that the next radio button joins, so choosing one clears the
  // other. No radio button may be created between the two.
  m_remoteSettings = new wxRadioButton(this, 1016, "kClrMgmtSettingsOfRemote", wxDefaultPosition, wxDefaultSize,
                                       wxRB_GROUP);
  m_workflowSettings = new wxRadioButton(this, 1017, "kClrMgmtSettingsOfWF");

  auto* const root = new wxBoxSizer(wxVERTICAL);
  auto* const heading = new wxBoxSizer(wxHORIZONTAL);
  // Proportion 1 gives the heading the spare width, which pushes the button to the right edge.
  heading->Add(m_heading, 1, wxALIGN_CENTER_VERTICAL | wxRIGHT, 10);
  heading->Add(m_startStop, 0, wxALIGN_CENTER_VERTICAL);
  root->Add(heading, 0, wxEXPAND | wxALL, 5);
  root->Add(m_hotFolderLabel, 0, wxLEFT | wxRIGHT, 5);
  // Three columns, 4 pixels between rows and no gap between columns; the middle column serves as
  // the gap.
  auto* const grid = new wxFlexGridSizer(3, 4, 0);
  // Adds exactly three cells per call: the left control, a 5-pixel spacer and the right control.
  // The five calls below fill 15 cells, hence five rows.
  const auto row = [grid](wxWindow* left, wxWindow* right) {
    grid->Add(left, 0, wxALIGN_CENTER_VERTICAL);
    grid->AddSpacer(5);
    // Without a right-hand control an empty spacer takes the third cell; leaving it out would move
    // the next row's control up into this one.
    if (right)
      grid->Add(right, 0, wxALIGN_CENTER_VERTICAL);
    else
      grid->AddSpacer(0);
  };
  row(m_hotFolder, m_choose);
  row(m_serverOnlyHint, m_reset);
  row(m_loadBalancing, nullptr);
  row(m_holdJob, nullptr);
  row(m_highPriority, nullptr);
  root->Add(grid, 0, wxALL, 5);
  root->Add(m_line1, 0, wxEXPAND | wxLEFT | wxRIGHT, 5);
  root->Add(m_virtualPrinter, 0, wxLEFT | wxRIGHT | wxTOP, 5);
  root->Add(m_virtualPrinterName, 0, wxLEFT | wxRIGHT | wxTOP, 5);
  root->Add(m_offlineHint, 0, wxLEFT | wxRIGHT | wxTOP, 5);
  root->Add(m_line2, 0, wxEXPAND | wxALL, 5);
  root->Add(m_remoteHeading, 0, wxLEFT | wxRIGHT, 5);
  auto* const remote = new wxBoxSizer(wxHORIZONTAL);
  remote->Add(m_remoteLabel, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 10);
  remote->Add(m_remoteSettings, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 10);
  remote->Add(m_workflowSettings, 0, wxALIGN_CENTER_VERTICAL);
  root->Add(remote, 0, wxALL, 5);
  SetSizer(root);
  Layout();
  // Sizes the form to what the sizers need, after the whole tree is in place.
  root->Fit(this);
}
