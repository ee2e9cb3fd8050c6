/*
 * Creates the controls of the grommet marks panel and arranges them in nested sizers. The
 * constructor makes the controls first and places them afterwards, so the creation order, which
 * wxWidgets uses as the tab order, is independent of the layout. No ranges, stored values or event
 * handlers are set here: QorvikFinishingGrommetMarksProperties fills the public members and
 * catches the events by window id, so the ids 1000 to 1018 must stay in step with its event table
 * and label list.
 */
#include "Finishing/GrommetMarksForm.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/statline.h>
#include <wx/stattext.h>

#include "CustomControl/AnalyticControls.h"
#include "CustomControl/ColorPicker.h"
#include "CustomControl/ControlFactory.h"
#include "FormControls.h"
#include "Preset/Preset_UI.h"
#include "SpinControl/SpinCtrlDbl.h"

namespace {

// Appended to a control's own name to form its analytics name, for example "Grommet
// type|Tab:Finishing|Pane:Grommet".
constexpr const char* kPane = "|Tab:Finishing|Pane:Grommet";
constexpr int kSpinWidth = 75;

// A field with its unit label beside it.
wxBoxSizer* FieldRow(wxWindow* field, wxWindow* unit) {
  auto* const row = new wxBoxSizer(wxHORIZONTAL);
  row->Add(field, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 4);
  row->Add(unit, 0, wxALIGN_CENTER_VERTICAL);
  return row;
}

}  // namespace

CQorvikGrommetMarks::CQorvikGrommetMarks(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                                         long style)
    : wxPanel(parent, id, pos, size, style) {
  // The factory result may be null, so each later use tests it; without it the panel simply starts
  // with the checkbox row.
  m_presetUI = GetControlFactory()->CreatePresetUI(this, 1000);
  if (m_presetUI) m_presetUI->SetMinSize(wxSize(323, -1));
  m_limitToCollection = GetAnalyticControlFactory()->CreateCheckBox(
      this, 1001, "Limit to collection", wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator, wxCheckBoxNameStr,
      wxString("Limit to Collection") + kPane);
  m_typeText = new wxStaticText(this, 1002, "Type");
  m_typeChoice = GetAnalyticControlFactory()->CreateChoice(this, 1003, wxDefaultPosition, wxDefaultSize,
                                                           wxString("Grommet type") + kPane, 0);
  m_thicknessText = new wxStaticText(this, 1004, "Line thickness");
  m_diameterText = new wxStaticText(this, 1005, "Diameter");
  m_colourText = new wxStaticText(this, 1006, "Color");
  m_thickness = finishing_form::NewSpin(this, 1007, kSpinWidth);
  // This text and the other two unit texts last only until InitializeDataMembers replaces them
  // with the name of the display unit.
  m_thicknessUnit = new wxStaticText(this, 1008, "mm");
  m_diameter = finishing_form::NewSpin(this, 1009, kSpinWidth);
  m_diameterUnit = new wxStaticText(this, 1010, "inch");
  m_colourPicker = GetControlFactory()->CreateColorPicker(this, 1011, wxDefaultPosition, wxSize(20, 20));
  m_colourLine = new wxStaticLine(this, 1012);
  m_marginText = new wxStaticText(this, 1013, "Margin");
  m_margin = finishing_form::NewSpin(this, 1014, kSpinWidth);
  m_marginUnit = new wxStaticText(this, 1015, "mm");
  m_marginPicture = new wxStaticBitmap(this, 1016, wxNullBitmap);
  m_buttonLine = new wxStaticLine(this, 1017);
  m_adjustButton = GetAnalyticControlFactory()->CreateFlatButton(this, 1018, "Adjust Grommets", wxDefaultPosition,
                                                                 wxDefaultSize, wxString("Adjust Grommets") + kPane);

  auto* const root = new wxBoxSizer(wxVERTICAL);
  if (m_presetUI) root->Add(m_presetUI, 0, wxEXPAND | wxALL, 5);
  root->Add(m_limitToCollection, 0, wxALL, 5);
  auto* const typeRow = new wxBoxSizer(wxHORIZONTAL);
  typeRow->Add(m_typeText, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 10);
  // Proportion 1 gives the choice the width left over by its caption, which works because the row
  // itself is added with wxEXPAND.
  typeRow->Add(m_typeChoice, 1, wxALIGN_CENTER_VERTICAL);
  root->Add(typeRow, 0, wxEXPAND | wxALL, 5);
  // Two rows of three columns, filled row by row: the three captions go in first, then the three
  // fields land beneath them in the same order.
  auto* const grid = new wxFlexGridSizer(2, 3, 4, 16);
  grid->Add(m_thicknessText);
  grid->Add(m_diameterText);
  grid->Add(m_colourText);
  grid->Add(FieldRow(m_thickness, m_thicknessUnit));
  grid->Add(FieldRow(m_diameter, m_diameterUnit));
  grid->Add(m_colourPicker, 0, wxALIGN_CENTER_VERTICAL);
  root->Add(grid, 0, wxALL, 5);
  root->Add(m_colourLine, 0, wxEXPAND | wxALL, 5);
  auto* const marginGroup = new wxBoxSizer(wxHORIZONTAL);
  auto* const marginColumn = new wxBoxSizer(wxVERTICAL);
  marginColumn->Add(m_marginText, 0, wxBOTTOM, 4);
  marginColumn->Add(FieldRow(m_margin, m_marginUnit));
  marginGroup->Add(marginColumn, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 16);
  marginGroup->Add(m_marginPicture, 0, wxALIGN_CENTER_VERTICAL);
  root->Add(marginGroup, 0, wxALL, 5);
  root->Add(m_buttonLine, 0, wxEXPAND | wxALL, 5);
  root->Add(m_adjustButton, 0, wxALL, 5);
  // The panel takes ownership of the root sizer and, through it, of the nested ones, so none is
  // deleted by hand.
  SetSizer(root);
  Layout();
  root->Fit(this);
}
