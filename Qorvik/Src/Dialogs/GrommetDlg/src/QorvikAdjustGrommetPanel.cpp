/*
 * Builds the form in two passes. The constructor first creates the labels, fields and radio
 * buttons as children of the panel, then hands them to nested box sizers, where Row sets a picture
 * before a field and Group sets four rows into two columns. The ids given here are the link to the
 * rest of the dialog: the view finds the labels by them and the subscriber the changed field, so a
 * new id has to be entered there too.
 */
#include "GrommetDlg/QorvikAdjustGrommetPanel.h"

#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/statline.h>

#include "CustomControl/AnalyticControls.h"
#include "CustomControl/ControlFactory.h"
#include "CustomControl/Labels.h"
#include "HelperClass/UiResources.h"
#include "SpinControl/SpinCtrlDblFocus.h"

namespace {

// Created in two steps, default constructor and then Create. The range up to 300 and the step of
// 0.1 hold only until the view's SetupUnitControls sets its own for each field, distances and
// counts alike.
wxSpinCtrlDblFocus* NewField(wxWindow* parent, wxWindowID id) {
  auto* const field = new wxSpinCtrlDblFocus();
  field->Create(parent, id, "0", wxDefaultPosition, wxSize(80, 24), 0, 0, 300, 1.0, 0.1, -1, "wxSpinCtrlDbl");
  return field;
}

// The "mm" is a first text: the view puts the translated name of the display unit over it.
CTransparentStaticText* NewUnit(wxWindow* parent, wxWindowID id) {
  return new CTransparentStaticText(parent, id, "mm");
}

// Picture, field and, when given, the unit text.
wxBoxSizer* Row(wxWindow* parent, const char* picture, wxWindow* field, wxWindow* unit = nullptr) {
  auto* const row = new wxBoxSizer(wxHORIZONTAL);
  row->Add(new wxStaticBitmap(parent, wxID_ANY, LoadIcon(picture, wxBITMAP_TYPE_PNG)), 0,
           wxALIGN_CENTER_VERTICAL | wxRIGHT, 5);
  row->Add(field, 0, wxALIGN_CENTER_VERTICAL);
  // Count fields have no unit, and a distance in the left column is passed without one.
  if (unit) row->Add(unit, 0, wxALIGN_CENTER_VERTICAL | wxLEFT, 5);
  return row;
}

// Two columns of two rows each; the left column keeps 30 pixels from the right one.
wxBoxSizer* Group(wxBoxSizer* leftFirst, wxBoxSizer* leftSecond, wxBoxSizer* rightFirst, wxBoxSizer* rightSecond,
                  int gap) {
  // The rows come in column by column, not line by line: the second argument lands below the
  // first, the third to the right of it. The gap lies between the two rows of a column; space
  // below the whole group is up to the caller.
  auto* const left = new wxBoxSizer(wxVERTICAL);
  left->Add(leftFirst, 0, wxBOTTOM, gap);
  left->Add(leftSecond, 0);
  auto* const right = new wxBoxSizer(wxVERTICAL);
  right->Add(rightFirst, 0, wxBOTTOM, gap);
  right->Add(rightSecond, 0);
  auto* const group = new wxBoxSizer(wxHORIZONTAL);
  group->Add(left, 0, wxRIGHT, 30);
  group->Add(right, 0);
  return group;
}

}  // namespace

QorvikAdjustGrommetPanel::QorvikAdjustGrommetPanel(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                                   const wxSize& size, long style, const wxString& name)
    : wxPanel(parent, id, pos, size, style, name) {
  // Equal minimum and maximum hold the width at 350; with the side margins of 24 that leaves 302
  // for the rows. The dialog's FitToTexts sets both limits again when the texts need more, so
  // changing one of them alone would not widen the form.
  SetMinSize(wxSize(350, -1));
  SetMaxSize(wxSize(350, -1));
  m_title = new CTransparentStaticText(this, 16294, "ADJUST GROMMET");
  m_cornerHeading = GetAnalyticControlFactory()->CreateLabelWithEllipsis(
      this, 16139, "Distance from job corner to first grommet mark (offset)", wxDefaultPosition, wxDefaultSize, 0,
      wxASCII_STR(wxStaticTextNameStr));
  // It shortens itself to the width it gets: its whole text asks for no room.
  m_cornerHeading->SetMinSize(wxSize(0, -1));
  // wxWidgets takes the tab order from the order of creation, so these statements decide how the
  // keyboard moves through the form: down the left column, then down the right one.
  m_leftTop = NewField(this, 16111);
  m_leftBottom = NewField(this, 16112);
  m_rightTop = NewField(this, 16113);
  m_rightTopUnit = NewUnit(this, 16119);
  m_rightBottom = NewField(this, 16114);
  m_rightBottomUnit = NewUnit(this, 16120);
  m_topAndBottom = new CTransparentStaticText(this, 10010, "Top And Bottom");
  m_topLeft = NewField(this, 16115);
  m_bottomLeft = NewField(this, 16116);
  m_topRight = NewField(this, 16117);
  m_topRightUnit = NewUnit(this, 16121);
  m_bottomRight = NewField(this, 16118);
  m_bottomRightUnit = NewUnit(this, 16122);
  // wxRB_GROUP starts a new radio group here. The absolute button is created later without that
  // style and so joins it, which makes the two exclude each other.
  m_relative = new wxRadioButton(this, 10011, "Relative Distributuion / Number of grommets", wxDefaultPosition,
                                 wxDefaultSize, wxRB_GROUP);
  m_countTop = NewField(this, 16123);
  m_countBottom = NewField(this, 16124);
  m_countLeft = NewField(this, 16125);
  m_countRight = NewField(this, 16126);
  m_absolute = new wxRadioButton(this, 10012, "Absolute Distribution / Minimal distance", wxDefaultPosition,
                                 wxDefaultSize, 0);
  m_fixedTop = NewField(this, 16127);
  m_fixedBottom = NewField(this, 16128);
  m_fixedLeft = NewField(this, 16129);
  m_fixedLeftUnit = NewUnit(this, 16131);
  m_fixedRight = NewField(this, 16130);
  m_fixedRightUnit = NewUnit(this, 16132);
  m_line = new wxStaticLine(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxLI_HORIZONTAL);

  // By now the fields exist, so the order in which the compiler evaluates the Row arguments, which
  // C++ leaves open, affects no more than the pictures.
  auto* const inner = new wxBoxSizer(wxVERTICAL);
  inner->AddSpacer(8);
  inner->Add(m_title, 0, wxBOTTOM, 14);
  inner->Add(m_cornerHeading, 0, wxEXPAND | wxBOTTOM, 5);
  inner->Add(Group(Row(this, "grommet-left-top-distance.png", m_leftTop),
                   Row(this, "grommet-left-bottom-distance.png", m_leftBottom),
                   Row(this, "grommet-right-top-distance.png", m_rightTop, m_rightTopUnit),
                   Row(this, "grommet-right-bottom-distance.png", m_rightBottom, m_rightBottomUnit), 10),
             0, wxBOTTOM, 17);
  inner->Add(m_topAndBottom, 0, wxBOTTOM, 5);
  inner->Add(Group(Row(this, "grommet-top-left-distance.png", m_topLeft),
                   Row(this, "grommet-bottom-left-distance.png", m_bottomLeft),
                   Row(this, "grommet-top-right-distance.png", m_topRight, m_topRightUnit),
                   Row(this, "grommet-bottom-right-distance.png", m_bottomRight, m_bottomRightUnit), 10),
             0, wxBOTTOM, 19);
  inner->Add(m_relative, 0, wxBOTTOM, 9);
  inner->Add(Group(Row(this, "grommet-top-number.png", m_countTop),
                   Row(this, "grommet-number-bottom.png", m_countBottom),
                   Row(this, "grommet-number-left.png", m_countLeft),
                   Row(this, "grommet-number-right.png", m_countRight), 10),
             0, wxBOTTOM, 19);
  inner->Add(m_absolute, 0, wxBOTTOM, 9);
  // In this group and the one of the counts the columns are top and bottom on the left, left and
  // right on the right; the units therefore go to the left and right distances.
  inner->Add(Group(Row(this, "grommet-fixed-distance-top.png", m_fixedTop),
                   Row(this, "grommet-fixed-distance-bottom.png", m_fixedBottom),
                   Row(this, "grommet-fixed-distance-left.png", m_fixedLeft, m_fixedLeftUnit),
                   Row(this, "grommet-fixed-distance-right.png", m_fixedRight, m_fixedRightUnit), 5),
             0);

  auto* const top = new wxBoxSizer(wxVERTICAL);
  // The margin belongs to the inner sizer alone, so the line added next runs across the full
  // width.
  top->Add(inner, 0, wxEXPAND | wxLEFT | wxRIGHT, 24);
  top->Add(m_line, 0, wxEXPAND | wxTOP | wxBOTTOM, 10);
  top->AddSpacer(3);
  SetSizer(top);
  Layout();
}
