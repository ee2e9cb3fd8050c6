/*
 * Builds the controls for a workflow's name, description, creation line and file deletion
 * policies, and stacks them in one column. It contains layout only:
 * WorkflowBasicInformationProperties fills the choices, sets the final limits of the day fields
 * and handles the events. The window ids link the controls to that panel's event and label tables,
 * so they must be changed together.
 */
#include "File/QorvikWorkflowBasicInformation.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "CustomControl/AnalyticControls.h"
#include "CustomControl/VarnockTextCtrl.h"
#include "SpinControl/SpinCtrlDbl.h"

namespace {

// Appended to the control names given to the analytic factory, for example "Delete output
// files|Tab:File|Pane:Basic Information".
constexpr const char* kPane = "|Tab:File|Pane:Basic Information";

wxSpinCtrlDbl* NewDaysSpin(wxWindow* parent, wxWindowID id, double maximum) {
  // Created in two steps: the default constructor makes the object and Create makes the window.
  // The parent window then owns it, so callers do not delete it.
  auto* const spin = new wxSpinCtrlDbl();
  spin->Create(parent, id, "0", wxDefaultPosition, wxSize(75, -1), wxSP_ARROW_KEYS, 0, maximum, 0, 0.1, -1,
               "wxSpinCtrlDbl");
  spin->SetMinSize(wxSize(75, -1));
  return spin;
}

// A policy choice, a 25-pixel gap, its days field and the field's unit.
wxBoxSizer* PolicyRow(wxWindow* choice, wxWindow* spin, wxWindow* unit) {
  auto* const row = new wxBoxSizer(wxHORIZONTAL);
  row->Add(choice, 0, wxALIGN_CENTER_VERTICAL);
  row->AddSpacer(25);
  row->Add(spin, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 5);
  row->Add(unit, 0, wxALIGN_CENTER_VERTICAL);
  return row;
}

}  // namespace

CQorvikWorkflowBasicInformation::CQorvikWorkflowBasicInformation(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                                                 const wxSize& size, long style)
    : wxPanel(parent, id, pos, size, style) {
  // Key-like texts here and below are placeholders until the panel sets the translated labels; the
  // creation line is replaced as well.
  m_nameLabel = new wxStaticText(this, 1000, "kName");
  m_name = new VarnockTextCtrl(this, 1001, wxEmptyString, wxDefaultPosition, wxSize(335, -1));
  m_descriptionLabel = new wxStaticText(this, 1002, "kQorvikWDescription");
  m_description = new wxTextCtrl(this, 1003, wxEmptyString, wxDefaultPosition, wxSize(335, 70), wxTE_MULTILINE);
  m_creationLine = new wxStaticText(this, 1004, "Created on 28.03.08");
  m_line = new wxStaticLine(this, 1005, wxDefaultPosition, wxSize(20, -1), wxLI_HORIZONTAL);
  m_sourceFilesLabel = new wxStaticText(this, 1006, "kDeletesourceFiles");
  // Both policy choices start without entries, because the output list depends on the source
  // policy and is rebuilt at run time.
  m_sourceFiles = GetAnalyticControlFactory()->CreateChoice(this, 1007, wxDefaultPosition, wxSize(235, -1),
                                                            wxString("Delete source files") + kPane, 0);
  m_sourceDays = NewDaysSpin(this, 1008, 100);
  m_sourceDaysLabel = new wxStaticText(this, 1009, "kdays");
  m_deleteFromHotFolder = GetAnalyticControlFactory()->CreateCheckBox(
      this, 1010, "kDeleteFromHotFolder", wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator, wxCheckBoxNameStr,
      wxString("Delete Source File from Hot Folder") + kPane);
  m_outputFilesLabel = new wxStaticText(this, 1011, "kDelete&Output&PreviewFiles");
  m_outputFiles = GetAnalyticControlFactory()->CreateChoice(this, 1012, wxDefaultPosition, wxSize(235, -1),
                                                            wxString("Delete output files") + kPane, 0);
  m_outputDays = NewDaysSpin(this, 1013, 365);
  m_outputDaysLabel = new wxStaticText(this, 1014, "kdays");

  auto* const root = new wxBoxSizer(wxVERTICAL);
  // Gives a window a 5-pixel margin at the sides and on top but none below, so gaps between rows
  // do not double. The last row uses wxALL to close the column with a bottom margin.
  const auto add = [root](wxWindow* window, int flags = 0) { root->Add(window, 0, flags | wxLEFT | wxRIGHT | wxTOP, 5); };
  add(m_nameLabel);
  add(m_name);
  add(m_descriptionLabel);
  add(m_description);
  add(m_creationLine);
  add(m_line, wxEXPAND);
  add(m_sourceFilesLabel);
  root->Add(PolicyRow(m_sourceFiles, m_sourceDays, m_sourceDaysLabel), 0, wxLEFT | wxRIGHT | wxTOP, 5);
  add(m_deleteFromHotFolder);
  add(m_outputFilesLabel);
  root->Add(PolicyRow(m_outputFiles, m_outputDays, m_outputDaysLabel), 0, wxALL, 5);
  SetSizer(root);
  Layout();
  root->Fit(this);
}
