/*
 * Creates and arranges the controls of the print-settings section and handles no events itself.
 * The owning panel takes the control pointers from here, fills the page choice, sets the copy
 * limits and reacts to events by the ids 1001 to 1009. Those ids also tie the controls to the
 * owner's table of translated labels, so a changed id must be changed there too.
 */
#include "Output/QorvikOutputPrintSettings5_0.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/spinbutt.h>
#include <wx/statline.h>

#include "CustomControl/AnalyticControls.h"
#include "CustomControl/Labels.h"
#include "SpinControl/SpinCtrlDbl.h"

namespace {

// The box starts without text; the owner's label table supplies it by id for 1004, 1005 and 1006.
wxCheckBox* NewCheck(wxWindow* parent, wxWindowID id, const char* analytics) {
  return GetAnalyticControlFactory()->CreateCheckBox(parent, id, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0,
                                                     wxDefaultValidator, wxCheckBoxNameStr, analytics);
}

}  // namespace

CQorvikOutputPrintSettings5_0::CQorvikOutputPrintSettings5_0(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                                             const wxSize& size, long style)
    : wxPanel(parent, id, pos, size, style, wxPanelNameStr) {
  AnalyticControlFactory* const factory = GetAnalyticControlFactory();
  auto* const outer = new wxBoxSizer(wxVERTICAL);
  auto* const inner = new wxBoxSizer(wxVERTICAL);
  auto* const settings = new wxBoxSizer(wxVERTICAL);
  auto* const row = new wxBoxSizer(wxHORIZONTAL);

  auto* const copiesColumn = new wxBoxSizer(wxVERTICAL);
  m_copiesLabel = new CTransparentStaticText(this, 1000, "Copies");
  copiesColumn->Add(m_copiesLabel, 0, 0, 0);
  auto* const copiesRow = new wxBoxSizer(wxHORIZONTAL);
  // Built in two steps: the window does not exist until Create runs, so nothing may use the field
  // in between. The range of 1 to 5000 and the step of 0.1 are only starting values, which the
  // owner replaces.
  m_copies = new wxSpinCtrlDbl();
  m_copies->Create(this, 1001, "1", wxDefaultPosition, wxSize(75, -1), wxSP_ARROW_KEYS, 1, 5000, 1, 0.1, -1,
                   "wxSpinCtrlDbl");
  copiesRow->Add(m_copies, 0, wxALIGN_CENTER, 0);
  // An empty spacer that holds the page column away from the copies field. With its border of 5 on
  // each side it takes 63 + 10 = 73 pixels, so the copies column is at least 75 + 73 = 148 wide.
  copiesRow->Add(63, 20, 0, wxALIGN_CENTER | wxALL, 5);
  copiesColumn->Add(copiesRow, 0, wxBOTTOM, 5);
  row->Add(copiesColumn, 0, 0, 0);

  auto* const pagesColumn = new wxBoxSizer(wxVERTICAL);
  m_pagesLabel = new CTransparentStaticText(this, 1002, "Pages");
  pagesColumn->Add(m_pagesLabel, 0, wxBOTTOM, 1);
  pagesColumn->Add(0, 4);
  // Created without entries; the owner appends them in translated form and widens the control if
  // they need more than these 75 pixels.
  m_pages = factory->CreateChoice(this, 1003, wxDefaultPosition, wxSize(75, -1),
                                  "Pages|Tab:Printer|Pane:Print Settings", 0);
  pagesColumn->Add(m_pages, 0, wxBOTTOM, 1);
  row->Add(pagesColumn, 0, 0, 0);
  settings->Add(row, 0, wxEXPAND, 0);

  auto* const checks = new wxBoxSizer(wxVERTICAL);
  checks->Add(0, 7);
  m_printBeyondPrintableArea =
      NewCheck(this, 1004, "Print jobs that exceed printable area|Tab:Printer|Pane:Print Settings");
  checks->Add(m_printBeyondPrintableArea, 0, 0, 0);
  checks->Add(0, 17);
  auto* const orderRow = new wxBoxSizer(wxHORIZONTAL);
  m_sortCopies = NewCheck(this, 1005, "Sort Copies|Tab:Printer|Pane:Print Settings");
  orderRow->Add(m_sortCopies, 0, 0, 0);
  orderRow->Add(70, 0);
  m_reverseOrder = NewCheck(this, 1006, "Reverse order|Tab:Printer|Pane:Print Settings");
  orderRow->Add(m_reverseOrder, 0, 0, 0);
  checks->Add(orderRow, 0, 0, 0);
  settings->Add(checks, 0, wxEXPAND, 0);
  inner->Add(settings, 0, wxEXPAND | wxBOTTOM, 10);

  inner->Add(0, 3);
  // The 30 is only a minimum width, since wxEXPAND stretches the line across the column.
  m_line = new wxStaticLine(this, 1007, wxDefaultPosition, wxSize(30, -1), wxLI_HORIZONTAL);
  inner->Add(m_line, 0, wxEXPAND, 0);
  inner->Add(0, 8);

  auto* const buttons = new wxBoxSizer(wxHORIZONTAL);
  m_advancedSettings = factory->CreateFlatButton(this, 1008, "Print Advanced Settings", wxDefaultPosition,
                                                 wxDefaultSize, "Print Advanced Settings|Tab:Printer|Pane:Print Settings");
  buttons->Add(m_advancedSettings, 0, wxTOP | wxRIGHT, 5);
  buttons->Add(4, 0, 0, wxALL, 5);
  m_otherSettings = factory->CreateFlatButton(this, 1009, "Print Other Settings", wxDefaultPosition, wxDefaultSize,
                                              "Print Other Settings|Tab:Printer|Pane:Print Settings");
  buttons->Add(m_otherSettings, 0, wxALIGN_CENTER_VERTICAL | wxTOP | wxRIGHT, 5);
  inner->Add(buttons, 0, wxEXPAND, 0);

  outer->Add(inner, 0, wxEXPAND | wxALL, 1);
  SetSizer(outer);
  Layout();
  // Shrinks or grows the panel to the smallest size that holds its content, so the size passed to
  // the constructor does not last.
  outer->Fit(this);
}
