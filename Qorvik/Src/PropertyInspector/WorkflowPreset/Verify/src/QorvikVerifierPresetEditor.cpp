/*
 * Implements the preset editor dialog: a name field, a Delta E list, a criteria tree and a row
 * with two buttons. The constructor lays these out and binds both button clicks, and the
 * destructor removes the same bindings. Cancelling closes the dialog with code 5101, whether it
 * was shown modally or not.
 */
#include "PresetEditor/QorvikVerifierPresetEditor.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "CustomControl/AnalyticControls.h"
#include "TreeListView/ADVCTRLS/CVerifierTreelistctrl.h"
#include "Verify/CriteriaTree.h"

CQorvikVerifierPresetEditor::CQorvikVerifierPresetEditor(wxWindow* parent, wxWindowID id, const wxString& title,
                                                         const wxPoint& pos, const wxSize& size, long style)
    : wxVarnockDialog(parent, id, title, pos, size, style, "wxVarnockDialog") {
  auto* const top = new wxBoxSizer(wxVERTICAL);
  m_nameLabel = new wxStaticText(this, 1000, "Target tolrence");
  top->Add(m_nameLabel, 0, wxLEFT | wxRIGHT | wxTOP, 8);
  m_name = new wxTextCtrl(this, 1001, wxEmptyString);
  m_name->SetMinSize(wxSize(370, -1));
  top->Add(m_name, 0, wxALL, 8);
  auto* const grid = new wxFlexGridSizer(0, 2, 2, 8);
  m_deltaELabel = new wxStaticText(this, 1002, "Delta E Format");
  grid->Add(m_deltaELabel, 0, wxALIGN_CENTER_VERTICAL, 0);
  // The grid fills its two columns left to right, so this empty cell pushes the list onto the next
  // row, under its caption.
  grid->AddSpacer(0);
  m_deltaE = GetAnalyticControlFactory()->CreateChoice(this, 1003, wxDefaultPosition, wxDefaultSize,
                                                       "Delta E Format|Tab:Verify|Pane:Verify Control Bar", 0);
  m_deltaE->SetMinSize(wxSize(110, -1));
  grid->Add(m_deltaE, 0, wxALIGN_CENTER_VERTICAL, 0);
  top->Add(grid, 0, wxLEFT | wxRIGHT | wxBOTTOM, 8);
  m_tree = new ADVCTRLS::CVerifierTreelistctrl(this, 1004, wxDefaultPosition, wxDefaultSize, CriteriaTreeStyle(),
                                               wxDefaultValidator, "CVerifierTreelistctrl");
  top->Add(m_tree, 1, wxLEFT | wxRIGHT | wxEXPAND, 8);
  auto* const buttons = new wxBoxSizer(wxHORIZONTAL);
  // Takes the free width and pushes the buttons right; it works only because the row is added with
  // wxEXPAND.
  buttons->AddStretchSpacer(1);
  m_cancel = new wxButton(this, 5101, "Cancel");
  buttons->Add(m_cancel, 0, wxRIGHT, 8);
  m_save = new wxButton(this, 1005, "kCreate");
  buttons->Add(m_save, 0, 0, 0);
  top->Add(buttons, 0, wxALL | wxEXPAND, 8);
  SetSizer(top);
  SetMinSize(wxSize(550, 600));
  // Must match the Cancel button's id, so that Escape acts as a click on it and runs
  // OnCancelClicked.
  SetEscapeId(5101);
  m_save->Bind(wxEVT_BUTTON, &CQorvikVerifierPresetEditor::OnSaveClicked, this);
  m_cancel->Bind(wxEVT_BUTTON, &CQorvikVerifierPresetEditor::OnCancelClicked, this);
}

// Runs before the base class destroys the child windows, so both button pointers are still valid
// here.
CQorvikVerifierPresetEditor::~CQorvikVerifierPresetEditor() {
  m_save->Unbind(wxEVT_BUTTON, &CQorvikVerifierPresetEditor::OnSaveClicked, this);
  m_cancel->Unbind(wxEVT_BUTTON, &CQorvikVerifierPresetEditor::OnCancelClicked, this);
}

// Cancel ends the editor with its own code, without asking.
void CQorvikVerifierPresetEditor::OnCancelClicked(wxCommandEvent&) {
  // EndModal may only be called while a modal loop is running; otherwise the code is stored and
  // the window hidden, which does not destroy it.
  if (IsModal()) {
    EndModal(5101);
  } else {
    SetReturnCode(5101);
    Hide();
  }
}
