/*
 * Builds a panel of verification settings, stacked top to bottom in one vertical sizer: print
 * checkboxes, two drop-down lists with captions, a Delta E line and a criteria tree. Everything
 * happens in the constructor, which creates the controls, keeps pointers to them in members and
 * fits the panel around them. Checkboxes, choices and image buttons come from the shared analytic
 * control factory, so each carries an analytics name besides its visible label. No event handlers
 * are bound here.
 */
#include "Verify/QorvikVerifier4_0.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/stattext.h>

#include "CustomControl/AnalyticControls.h"
#include "CustomControl/Button.h"
#include "HelperClass/UiResources.h"
#include "TreeListView/ADVCTRLS/CVerifierTreelistctrl.h"
#include "Verify/CriteriaTree.h"

namespace {

// Suffix appended to a control's analytics name; the leading bar separates the two, as in
// "Characterization Data|Tab:Verify|Pane:Verify Control Bar".
constexpr const char* kPane = "|Tab:Verify|Pane:Verify Control Bar";

// Passes the analytics string on unchanged, without adding kPane, so callers must supply the tab
// and pane parts themselves.
CImageButton* MakeImageButton(wxWindow* parent, int id, const char* name, const char* label, const char* analytics) {
  // The name selects the icon set: "add" loads qorvik_add_active.png, qorvik_add_over.png and
  // qorvik_add_disabled.png, so a new button needs all three images.
  const wxString base = wxString("qorvik_") + name;
  CImageButton* const button = GetAnalyticControlFactory()->CreateImageButton(
      parent, id, LoadIcon(base + "_active.png", wxBITMAP_TYPE_PNG), LoadIcon(base + "_over.png", wxBITMAP_TYPE_PNG),
      LoadIcon(base + "_disabled.png", wxBITMAP_TYPE_PNG), wxDefaultPosition, wxDefaultSize, label, analytics);
  button->SetBackgroundColour(*wxWHITE);
  button->SetNormalBackgroundColour(*wxWHITE);
  button->SetNormalBorderColour(*wxWHITE);
  return button;
}

}  // namespace

CQorvikVerifier4_0::CQorvikVerifier4_0(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                                       long style)
    : wxPanel(parent, id, pos, size, style) {
  AnalyticControlFactory* const factory = GetAnalyticControlFactory();
  // Visible label and analytics name are separate arguments, so rewording a label leaves the
  // reported name unchanged.
  const auto check = [&](int checkId, const char* label, const char* analytics) {
    return factory->CreateCheckBox(this, checkId, label, wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator,
                                   wxCheckBoxNameStr, wxString(analytics) + kPane);
  };
  auto* const top = new wxBoxSizer(wxVERTICAL);
  m_stopPrinting = check(1001, "Stop job printing after first job fails verification",
                         "Stop job printing after first job fails verification");
  top->Add(m_stopPrinting, 0, wxALL, 3);
  m_printLabel = check(1002, "Print lable after varification automatically", "Print label after verification automatically");
  top->Add(m_printLabel, 0, wxALL, 3);
  auto* const passedRow = new wxBoxSizer(wxHORIZONTAL);
  // The 15 pixel spacer indents this checkbox beneath the one above, showing that it refines that
  // option.
  passedRow->Add(15, 20);
  m_printIfPassed = check(1003, "Print only, if varification results passed.", "Print only if verification results passed");
  passedRow->Add(m_printIfPassed, 0, wxALIGN_CENTER_VERTICAL, 0);
  top->Add(passedRow, 0, wxLEFT | wxRIGHT, 3);
  top->Add(new wxStaticLine(this, 1004, wxDefaultPosition, wxSize(210, -1), wxLI_HORIZONTAL), 0, wxALL, 5);

  m_chartLabel = new wxStaticText(this, 1005, "Characterization Data");
  top->Add(m_chartLabel, 0, wxLEFT | wxRIGHT | wxTOP, 3);
  m_chartChoice = factory->CreateChoice(this, 16183, wxDefaultPosition, wxDefaultSize,
                                        wxString("Characterization Data") + kPane, 0);
  m_chartChoice->SetMinSize(wxSize(370, -1));
  top->Add(m_chartChoice, 0, wxALL, 3);
  top->Add(new wxStaticLine(this, 1006, wxDefaultPosition, wxSize(20, -1), wxLI_HORIZONTAL), 0, wxALL, 5);

  m_presetLabel = new wxStaticText(this, 1007, "Preset");
  top->Add(m_presetLabel, 0, wxLEFT | wxRIGHT | wxTOP, 3);
  auto* const presetRow = new wxBoxSizer(wxHORIZONTAL);
  m_presetChoice = factory->CreateChoice(this, 16184, wxDefaultPosition, wxDefaultSize,
                                         wxString("Target tolerances preset") + kPane, 0);
  // This row sets the panel's minimum width: 370 for the list, gaps of 4 and 2 and a border of 3
  // on both sides make 382, plus the two button widths.
  m_presetChoice->SetMinSize(wxSize(370, -1));
  presetRow->Add(m_presetChoice, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 4);
  m_add = MakeImageButton(this, 1008, "add", "Add", "Create Custom Media|Tab:Printer|Pane:Media Settings");
  presetRow->Add(m_add, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 2);
  m_delete = MakeImageButton(this, 1009, "delete", "Delete", "Delete Custom Media|Tab:Printer|Pane:Media Settings");
  presetRow->Add(m_delete, 0, wxALIGN_CENTER_VERTICAL, 0);
  top->Add(presetRow, 0, wxALL, 3);

  auto* const deltaRow = new wxBoxSizer(wxHORIZONTAL);
  m_deltaELabel = new wxStaticText(this, 1010, "Delta E Format");
  deltaRow->Add(m_deltaELabel, 0, wxALIGN_CENTER_VERTICAL, 0);
  deltaRow->Add(50, 0);
  m_deltaEValue = new wxStaticText(this, 1011, "dE 2000");
  deltaRow->Add(m_deltaEValue, 0, wxALIGN_CENTER_VERTICAL, 0);
  top->Add(deltaRow, 0, wxALL, 5);

  m_tree = new ADVCTRLS::CVerifierTreelistctrl(this, 1012, wxDefaultPosition, wxSize(370, 350), CriteriaTreeStyle(),
                                               wxDefaultValidator, "CVerifierTreelistctrl");
  // The tree is the only item with a non-zero proportion, so it takes all spare height when the
  // panel grows.
  top->Add(m_tree, 1, wxALL | wxEXPAND, 3);
  SetSizer(top);
  // Resizes the panel to the sizer's minimum, replacing the size passed to the constructor.
  top->Fit(this);
}
