/*
 * Builds the controls and the layout of the contour cutting panel: a two-column table with the
 * material and the media sizes, then the check box, the contour grid with its two buttons, and a
 * closing line. The value texts start empty, for other code to fill. Controls belong to the panel
 * as their parent window, and the nested sizers to the outermost one, which SetSizer hands to the
 * panel at the end.
 */
#include "CounterCuttingDlg/QorvikContourCuttingPanel.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/statline.h>

#include "CustomControl/AnalyticControls.h"
#include "CustomControl/Grid.h"
#include "CustomControl/Labels.h"

namespace {

constexpr int kPanelWidth = 410;

CTransparentStaticText* NewText(wxWindow* parent, wxWindowID id, const wxString& label) {
  return new CTransparentStaticText(parent, id, label);
}

// Value, a stretching gap and the unit name.
wxSizer* ValueWithUnit(CTransparentStaticText* value, CTransparentStaticText* unit) {
  auto* const row = new wxFlexGridSizer(1, 3, 0, 0);
  // Column 1, counted from zero, is the gap: extra width goes there, so the value stays at the
  // left and the unit at the right.
  row->AddGrowableCol(1);
  row->Add(value, 0, wxALIGN_CENTER_VERTICAL);
  row->Add(5, 0, 1, wxEXPAND);
  row->Add(unit, 0, wxALIGN_CENTER_VERTICAL);
  return row;
}

}  // namespace

QorvikContourCuttingPanel::QorvikContourCuttingPanel(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                                     const wxSize& size, long style, const wxString& name)
    : wxPanel(parent, id, pos, size, style, name) {
  // Equal limits pin the width at 410, while -1 leaves the height free.
  SetMinSize(wxSize(kPanelWidth, -1));
  SetMaxSize(wxSize(kPanelWidth, -1));
  auto* const top = new wxBoxSizer(wxVERTICAL);

  // With zero rows given, the sizer starts a new row after every two items, so the order of the
  // Add calls decides the cell: label first, then value.
  auto* const values = new wxFlexGridSizer(0, 2, 6, 10);
  values->AddGrowableCol(1);
  m_materialLabel = NewText(this, 16142, "Material");
  values->Add(m_materialLabel, 0, wxALIGN_CENTER_VERTICAL);
  // The name and the choice share one cell; added separately they would shift every later label
  // into the wrong column.
  auto* const material = new wxBoxSizer(wxHORIZONTAL);
  m_mediaName = NewText(this, 16143, wxEmptyString);
  material->Add(m_mediaName, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 5);
  m_cutMaterial = GetAnalyticControlFactory()->CreateChoice(this, 16188, wxDefaultPosition, wxDefaultSize,
                                                            "Cut Material | Tab:Finishing | Pane : Cut Marks", 0);
  m_cutMaterial->SetMinSize(wxSize(300, -1));
  material->Add(m_cutMaterial, 1, wxALIGN_CENTER_VERTICAL);
  values->Add(material, 1, wxEXPAND);

  m_thicknessLabel = NewText(this, 16144, "Thickness");
  m_thickness = NewText(this, 16145, wxEmptyString);
  m_thicknessUnit = NewText(this, 16146, wxEmptyString);
  m_widthLabel = NewText(this, 16147, "Width");
  m_width = NewText(this, 16148, wxEmptyString);
  m_widthUnit = NewText(this, 16149, wxEmptyString);
  m_heightLabel = NewText(this, 16150, "Height");
  m_height = NewText(this, 16151, wxEmptyString);
  m_heightUnit = NewText(this, 16152, wxEmptyString);
  const struct {
    CTransparentStaticText* label;
    CTransparentStaticText* value;
    CTransparentStaticText* unit;
  } rows[] = {{m_thicknessLabel, m_thickness, m_thicknessUnit},
              {m_widthLabel, m_width, m_widthUnit},
              {m_heightLabel, m_height, m_heightUnit}};
  // Each pass adds exactly two items, one full table row.
  for (const auto& row : rows) {
    values->Add(row.label, 0, wxALIGN_CENTER_VERTICAL);
    values->Add(ValueWithUnit(row.value, row.unit), 1, wxEXPAND);
  }
  top->Add(values, 0, wxEXPAND | wxTOP, 5);
  top->Add(0, 18);

  m_extractContour = GetAnalyticControlFactory()->CreateCheckBox(
      this, 16153, "Extract contour from EPS/PDF", wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator,
      wxCheckBoxNameStr, "Extract Contour Path from EPS/PDF|Tab:Finishing|Pane:Marks");
  top->Add(m_extractContour, 0, wxBOTTOM, 10);
  m_contourColorHeading = NewText(this, 16154, "CONTOUR COLOR");
  top->Add(m_contourColorHeading, 0, wxBOTTOM, 5);
  // wxWANTS_CHARS lets the grid receive Enter and Tab, which dialog navigation would otherwise
  // take.
  m_contourGrid = new EzGrid(this, 16155, wxDefaultPosition, wxDefaultSize, wxWANTS_CHARS);
  m_contourGrid->SetMinSize(wxSize(335, 160));
  m_contourGrid->SetMaxSize(wxSize(335, 160));
  // The buttons sit below the grid's right edge.
  auto* const table = new wxBoxSizer(wxVERTICAL);
  table->Add(m_contourGrid, 0, wxBOTTOM, 5);

  auto* const buttons = new wxBoxSizer(wxHORIZONTAL);
  // The stretch pushes both buttons to the right. The row ends at the grid's edge because the
  // table is added to the panel without wxEXPAND and so keeps the grid's width.
  buttons->AddStretchSpacer();
  m_add = new wxButton(this, 10010, "+");
  m_add->SetMinSize(wxSize(50, -1));
  buttons->Add(m_add, 0, wxRIGHT, 5);
  m_delete = new wxButton(this, 10011, "-");
  m_delete->SetMinSize(wxSize(50, -1));
  m_delete->SetMaxSize(wxSize(50, -1));
  buttons->Add(m_delete, 0);
  table->Add(buttons, 0, wxEXPAND);
  top->Add(table, 0, wxBOTTOM, 10);

  m_bottomLine = new wxStaticLine(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxLI_HORIZONTAL);
  top->Add(m_bottomLine, 0, wxEXPAND);
  SetSizer(top);
  Layout();
}
