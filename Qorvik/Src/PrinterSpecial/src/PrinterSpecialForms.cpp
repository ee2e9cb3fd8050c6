/*
 * Builds the two panels that the fixed option tabs place inside themselves: one with four labelled
 * spin fields, one with a single field, each between two radio buttons. The constructors create
 * the controls with fixed ids, arrange them in nested sizers and fit the panel to the result. They
 * read no settings; the owning tab sets ranges, values and translated labels afterwards. Event
 * tables and label tables elsewhere refer to the ids, so a changed id must be changed there too.
 */
#include "PrinterSpecial/PrinterSpecialForms.h"

#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/stattext.h>

#include "CustomControl/ControlFactory.h"
#include "CustomControl/EllipsizedRadioButton.h"
#include "CustomControl/Labels.h"
#include "SpinControl/SpinCtrlDbl.h"

namespace {

// Creates the field in two steps, default constructor and then Create, with a placeholder range of
// 0 to 100 and a step of 0.1. The tabs replace both with the printer's limits before the user sees
// a value.
wxSpinCtrlDbl* NewSpin(wxWindow* parent, wxWindowID id, const wxSize& size, long style) {
  auto* const spin = new wxSpinCtrlDbl();
  spin->Create(parent, id, "0", wxDefaultPosition, size, style, 0, 100.0, 0, 0.1, -1, "wxSpinCtrlDbl");
  return spin;
}

// The label belongs to its parent window, so the returned pointer must not be deleted.
wxStaticText* NewText(wxWindow* parent, wxWindowID id, const wxString& label, const wxSize& size = wxDefaultSize) {
  auto* const text = new wxStaticText(parent, id, label, wxDefaultPosition, size);
  text->Wrap(-1);  // never wrapped
  return text;
}

}  // namespace

Special_Cutter_Parameters_5_0::Special_Cutter_Parameters_5_0(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                                             const wxSize& size, long style)
    : wxPanel(parent, id, pos, size, style) {
  m_title = NewText(this, 1001, "Cutters Parameters");
  m_line = new wxStaticLine(this, 1002, wxDefaultPosition, wxSize(20, -1), wxLI_HORIZONTAL);
  // The style 0 has no wxRB_GROUP, here and on the second radio, so neither starts a group of its
  // own and selecting one clears the other.
  m_atRip = new CEllipsizedRadioButton(this, 1003, "Control Cutters Parameters at RIP", wxDefaultPosition,
                                       wxDefaultSize, 0, wxDefaultValidator, "CEllipsizedRadioButton");
  // The width of 60 is a minimum for the whole label column, since a grid column is as wide as its
  // widest cell. With the border of 10 on both sides the column starts at 80 pixels.
  m_forceLabel = NewText(this, 1004, "Force:", wxSize(60, -1));
  m_force = NewSpin(this, 1005, wxSize(75, -1), wxSP_ARROW_KEYS);
  m_forceUnit = NewText(this, 1006, "F");
  m_velocityLabel = NewText(this, 1007, "Velocity:");
  m_velocity = NewSpin(this, 1008, wxSize(75, -1), wxSP_ARROW_KEYS);
  m_velocityUnit = NewText(this, 1009, "cm/s");
  m_offsetLabel = NewText(this, 1010, "Offset:");
  m_offset = NewSpin(this, 1011, wxSize(75, -1), wxSP_ARROW_KEYS);
  m_offsetUnit = NewText(this, 1012, "mm");
  m_repeatLabel = NewText(this, 1013, "Repeat:");
  m_repeat = NewSpin(this, 1014, wxSize(75, -1), wxSP_ARROW_KEYS);
  m_repeatUnit = NewText(this, 1015, "times");
  m_atPrinter = new CEllipsizedRadioButton(this, 1016, "Control Cutter Parameters  at printer control Panel",
                                           wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator,
                                           "CEllipsizedRadioButton");

  // The arguments are 3 columns, a vertical gap of 7 and no horizontal gap. The number of rows
  // follows from the cells added: 12 cells make 4 rows.
  auto* const grid = new wxFlexGridSizer(3, 7, 0);
  grid->SetFlexibleDirection(wxBOTH);
  grid->SetNonFlexibleGrowMode(wxFLEX_GROWMODE_SPECIFIED);
  const struct {
    wxStaticText* label;
    wxSpinCtrlDbl* spin;
    wxStaticText* unit;
  } rows[] = {{m_forceLabel, m_force, m_forceUnit},
              {m_velocityLabel, m_velocity, m_velocityUnit},
              {m_offsetLabel, m_offset, m_offsetUnit},
              {m_repeatLabel, m_repeat, m_repeatUnit}};
  // The grid fills from left to right, so each pass must add exactly label, field and unit; a
  // skipped cell would shift the ones after it.
  for (const auto& row : rows) {
    grid->Add(row.label, 0, wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT, 10);
    grid->Add(row.spin, 0, wxALIGN_CENTER_VERTICAL | wxALIGN_CENTER_HORIZONTAL | wxLEFT | wxRIGHT, 5);
    grid->Add(row.unit, 0, wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT, 5);
  }

  auto* const inner = new wxBoxSizer(wxVERTICAL);
  inner->Add(m_title, 0, wxALL, 5);
  inner->Add(m_line, 0, wxEXPAND | wxTOP, 5);
  inner->Add(m_atRip, 0, wxEXPAND | wxTOP | wxBOTTOM, 5);
  inner->Add(grid, 0, wxTOP | wxBOTTOM | wxRIGHT, 5);
  inner->Add(m_atPrinter, 0, wxEXPAND | wxBOTTOM, 5);
  auto* const outer = new wxBoxSizer(wxVERTICAL);
  outer->Add(inner, 0, wxEXPAND | wxBOTTOM, 10);
  // The panel owns the outer sizer from here on, and the outer one owns those nested in it.
  SetSizer(outer);
  Layout();
  outer->Fit(this);
}

// Serves both the page spacing and the head speed tab. The texts given here mix the two uses, and
// each tab puts its own in through its label table, using ids 1000, 1001, 1003 and 1004.
Special_PrinterHeadSpeed_5_0::Special_PrinterHeadSpeed_5_0(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                                           const wxSize& size, long style)
    : wxPanel(parent, id, pos, size, style) {
  m_title = GetControlFactory()->CreateLabelWithEllipsis(this, 1000, "Print Head Speed", wxDefaultPosition,
                                                         wxDefaultSize, 0, wxASCII_STR(wxStaticTextNameStr));
  // The line's width of 345 sets the least width of the form, as the sizers around it cannot
  // become narrower than their widest child.
  m_line = new wxStaticLine(this, wxID_ANY, wxDefaultPosition, wxSize(345, -1), wxLI_HORIZONTAL);
  m_atRip = new CEllipsizedRadioButton(this, 1001, "Control Page Spacing at RIP", wxDefaultPosition, wxDefaultSize, 0);
  m_spacing = NewSpin(this, 1002, wxDefaultSize, 0);
  m_unit = new CTransparentStaticText(this, 1003, "inch", wxDefaultPosition, wxSize(70, -1));
  m_unit->Wrap(-1);
  m_atControlPanel =
      new CEllipsizedRadioButton(this, 1004, "Control Page Spacing at Control panel", wxDefaultPosition, wxDefaultSize, 0);

  auto* const row = new wxBoxSizer(wxHORIZONTAL);
  row->Add(m_spacing, 0, wxEXPAND | wxALL, 5);
  row->Add(m_unit, 0, wxTOP | wxLEFT | wxRIGHT, 5);
  auto* const inner = new wxBoxSizer(wxVERTICAL);
  inner->Add(m_title, 0, wxEXPAND | wxALL, 5);
  inner->Add(m_line, 1, wxEXPAND | wxTOP, 5);
  inner->Add(m_atRip, 0, wxEXPAND | wxTOP | wxBOTTOM | wxRIGHT, 5);
  inner->Add(row, 0, wxEXPAND | wxBOTTOM | wxRIGHT, 5);
  inner->Add(m_atControlPanel, 0, wxEXPAND | wxTOP | wxBOTTOM | wxRIGHT, 5);
  auto* const outer = new wxBoxSizer(wxVERTICAL);
  outer->Add(inner, 0, wxEXPAND | wxBOTTOM, 10);
  SetSizer(outer);
  Layout();
  // This fit is based on the texts above. The tabs lay out and fit the form again once they have
  // put in theirs.
  outer->Fit(this);
}
