/*
 * Builds the step-and-repeat panel: it creates the child controls, stacks them in nested box
 * sizers and sizes the panel to fit. The constructor works in two passes, first making the
 * controls in an order that fixes tab sequence and radio grouping, then placing them. Nothing here
 * reads job data or binds events; QorvikStepAndRepeatProperties, which owns the panel, reaches the
 * controls through the member pointers and the numeric window ids. Spin ranges, empty icons and
 * many labels set here are starting values that the owner's Init replaces. Some sizers are kept as
 * members so that the owner can hide rows or lay out part of the panel again.
 */
#include "Layout/StepAndRepeatForm.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/statline.h>
#include <wx/stattext.h>

#include "CustomControl/AnalyticControls.h"
#include "CustomControl/ControlFactory.h"
#include "CustomControl/Labels.h"
#include "HelperClass/UiResources.h"
#include "Preset/Preset_UI.h"
#include "SpinControl/SpinCtrlDbl.h"

namespace {

// Suffix for the action names of choices and check boxes: "Drop size" becomes "Drop
// size|Tab:Layout|Pane:Step and Repeat". The leading bar is the separator, so callers pass the
// bare action.
constexpr const char* kPane = "|Tab:Layout|Pane:Step and Repeat";

// Default construction followed by Create, because the settings go to Create. The start value 0,
// the range 0 to 100 and the step 0.1 hold only until the owning panel's Init gives the field its
// own range.
wxSpinCtrlDbl* NewSpin(wxWindow* parent, wxWindowID id) {
  auto* const spin = new wxSpinCtrlDbl();
  spin->Create(parent, id, "0", wxDefaultPosition, wxSize(75, -1), wxSP_ARROW_KEYS, 0, 100, 0, 0.1, -1,
               "wxSpinCtrlDbl");
  return spin;
}

// With the default size the label's text decides the width. An explicit size, such as the 60
// pixels of the custom drop unit, sets the width the control starts with.
CTransparentStaticText* NewUnit(wxWindow* parent, wxWindowID id, const wxString& label,
                                const wxSize& size = wxDefaultSize) {
  return new CTransparentStaticText(parent, id, label, wxDefaultPosition, size, 0, "CTransparentStaticText");
}

// The list starts empty; the owner's Init appends the entries, and their order matters there
// because selection indexes are stored in the ticket.
wxChoice* NewChoice(wxWindow* parent, wxWindowID id, int width, const char* action) {
  return GetAnalyticControlFactory()->CreateChoice(parent, id, wxDefaultPosition, wxSize(width, -1),
                                                   wxString(action) + kPane, 0);
}

// The two strings are easy to swap: label is the text on the box, while action only goes into the
// name that ends with kPane.
wxCheckBox* NewCheckBox(wxWindow* parent, wxWindowID id, const wxString& label, const char* action) {
  return GetAnalyticControlFactory()->CreateCheckBox(parent, id, label, wxDefaultPosition, wxDefaultSize, 0,
                                                     wxDefaultValidator, wxCheckBoxNameStr,
                                                     wxString(action) + kPane);
}

// Buttons of one group exclude each other, so with SetValue(true) on each new one the last button
// made in a group ends up selected. A group begins at a button with wxRB_GROUP and runs on through
// the following buttons made without it.
wxRadioButton* NewRadio(wxWindow* parent, wxWindowID id, const wxString& label, const wxSize& size, long style = 0) {
  auto* const radio = new wxRadioButton(parent, id, label, wxDefaultPosition, size, style);
  radio->SetValue(true);
  return radio;
}

wxStaticLine* NewLine(wxWindow* parent, wxWindowID id) {
  return new wxStaticLine(parent, id, wxDefaultPosition, wxDefaultSize, wxLI_HORIZONTAL);
}

// Starts without a picture and therefore without a useful size. The owner sets the bitmap later
// and must lay the panel out again afterwards, as its Init does in its last step.
wxStaticBitmap* NewIcon(wxWindow* parent, wxWindowID id) {
  return new wxStaticBitmap(parent, id, wxNullBitmap);
}

// A row of an icon, a field and, when given, a unit label that takes the rest of the width.
wxBoxSizer* ValueRow(wxWindow* icon, wxWindow* field, int fieldBorder) {
  // The returned row is still open: callers append further fields and the unit label, then add it
  // to a parent sizer, which takes ownership. fieldBorder applies on the left and on the right, so
  // 55 leaves 55 pixels on both sides of the field, beside the 2 pixels around the icon.
  auto* const row = new wxBoxSizer(wxHORIZONTAL);
  row->Add(icon, 0, wxALIGN_CENTER_VERTICAL | wxALL, 2);
  row->Add(field, 0, wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT, fieldBorder);
  return row;
}

}  // namespace

// The controls are children of this panel, which destroys them, and the sizers belong to the tree
// handed to SetSizer at the end, so the member pointers own nothing. The ids from 1000 to 1051 are
// a contract with the owner's event and label tables; an id changed here must be changed there as
// well.
CQorvikStepAndRepeatTab_7_0::CQorvikStepAndRepeatTab_7_0(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                                         const wxSize& size, long style)
    : wxPanel(parent, id, pos, size, style) {
  // The controls in their creation order, which is also the tab order.
  m_presetUI = GetControlFactory()->CreatePresetUI(this, 1000);
  // The preset bar may be null, so it is tested here, again when it is placed, and by the owner
  // before use. Without it the preset row stays empty and takes no height.
  if (m_presetUI) m_presetUI->SetMinSize(wxSize(323, -1));
  m_presetLine = NewLine(this, 1001);
  // Gets its bitmap at once and has no fixed id, unlike the icons from NewIcon, which the owner
  // fills.
  m_infoIcon = new wxStaticBitmap(this, wxID_ANY, LoadIcon("Qorvik_info.png", wxBITMAP_TYPE_PNG));
  // The text comes later from the owner's label table under id 1002. The minimum size reserves 580
  // by 32 pixels, so the row keeps its room while the text is still empty.
  m_restrictionText = NewUnit(this, 1002, wxEmptyString);
  m_restrictionText->SetMinSize(wxSize(580, 32));
  // Opens the method group; 1006 and 1007 join it because they lack wxRB_GROUP. A button with that
  // style made between them would split the group and allow two methods at once.
  m_copiesRadio = NewRadio(this, 1003, "Total number of copies:", wxSize(320, -1), wxRB_GROUP);
  m_totalCopies = NewSpin(this, 1004);
  m_fillLastRow = NewCheckBox(this, 1005, "K_Client_Fill_Last_Row", "Fill last Row");
  m_fillMediaRadio = NewRadio(this, 1006, "Fill Media", wxSize(200, -1));
  m_methodLine = NewLine(this, wxID_ANY);
  m_patternRadio = NewRadio(this, 1007, "Pattern", wxSize(180, -1));
  m_horizontalIcon = NewIcon(this, 1008);
  m_horizontalChoice = NewChoice(this, 1009, 100, "Step and Repeat Horizontal Pattern");
  // The minimum size outweighs the 100 pixels used at creation, so the sizer gives this list at
  // least 211 pixels. The vertical list gets the same width, which keeps both rows aligned.
  m_horizontalChoice->SetMinSize(wxSize(211, -1));
  m_horizontalValue = NewSpin(this, 1010);
  m_horizontalUnit = NewUnit(this, 1011, "inch");
  m_verticalIcon = NewIcon(this, 1012);
  m_verticalChoice = NewChoice(this, 1013, 100, "Step and Repeat Vertical Pattern");
  m_verticalChoice->SetMinSize(wxSize(211, -1));
  m_verticalValue = NewSpin(this, 1014);
  m_verticalUnit = NewUnit(this, 1015, "inch");
  m_patternLine = NewLine(this, 1016);
  m_spaceAroundText = new wxStaticText(this, 1017, "Around Step and Repeat (picture mount)");
  m_gapTopIcon = NewIcon(this, 1018);
  m_gapTop = NewSpin(this, 1019);
  m_gapLeftIcon = NewIcon(this, 1020);
  m_gapLeft = NewSpin(this, 1021);
  // One unit label serves both the top and the left field; m_gapBottomRightUnit does the same for
  // the lower pair and m_spacingUnit for the two spacing fields.
  m_gapTopLeftUnit = NewUnit(this, 1022, "inch");
  m_gapBottomIcon = NewIcon(this, 1023);
  m_gapBottom = NewSpin(this, 1024);
  m_gapRightIcon = NewIcon(this, 1025);
  m_gapRight = NewSpin(this, 1026);
  m_gapBottomRightUnit = NewUnit(this, 1027, "inch");
  m_spaceLine = NewLine(this, 1028);
  m_offsetText = new wxStaticText(this, 1029, "Step Offset");
  m_offsetKindChoice = NewChoice(this, 1030, 115, "Step and Repeat Offset");
  m_offsetPercent = NewSpin(this, 1031);
  m_dropSizeChoice = NewChoice(this, 1032, 80, "Drop size");
  m_customDrop = NewSpin(this, 1033);
  m_customDropUnit = NewUnit(this, 1034, "mm", wxSize(60, -1));
  // Starts a second radio group. Without wxRB_GROUP these two buttons would continue the method
  // group, and picking a direction would clear the chosen method.
  m_offsetHorizontalRadio = NewRadio(this, 1035, wxEmptyString, wxDefaultSize, wxRB_GROUP);
  m_offsetHorizontalIcon = NewIcon(this, 1036);
  m_offsetHorizontalText = new wxStaticText(this, 1037, "(H)", wxDefaultPosition, wxSize(43, -1));
  m_offsetVerticalRadio = NewRadio(this, 1038, wxEmptyString, wxDefaultSize);
  m_offsetVerticalIcon = NewIcon(this, 1039);
  m_offsetVerticalText = new wxStaticText(this, 1040, "Vertical");
  m_offsetLine = NewLine(this, 1041);
  m_flipRotateText = new wxStaticText(this, 1042, "Mirror every 2nd");
  m_flipRotateChoice = NewChoice(this, 1043, 115, "Step and Repeat Flip or Rotate");
  m_mirrorRows = NewCheckBox(this, 1044, "kRow", "Step and Repeat Flip/Rotate Row");
  m_mirrorColumns = NewCheckBox(this, 1045, "kColumn", "Step and Repeat Flip/Rotate Column");
  m_spacingText = new wxStaticText(this, 1046, "Spacing");
  m_rowSpacingIcon = NewIcon(this, 1047);
  m_rowSpacing = NewSpin(this, 1048);
  m_columnSpacingIcon = NewIcon(this, 1049);
  m_columnSpacing = NewSpin(this, 1050);
  m_spacingUnit = NewUnit(this, 1051, "Inch");

  // A negative width means no wrapping, so these headings stay on one line.
  for (wxStaticText* text : {m_spaceAroundText, m_offsetText, m_flipRotateText, m_spacingText}) text->Wrap(-1);
  // A range-for over a braced list needs elements of one type, hence the casts from
  // CTransparentStaticText to its base beside the plain wxStaticText pointers.
  for (wxStaticText* text : {static_cast<wxStaticText*>(m_horizontalUnit), static_cast<wxStaticText*>(m_verticalUnit),
                             static_cast<wxStaticText*>(m_gapTopLeftUnit),
                             static_cast<wxStaticText*>(m_gapBottomRightUnit),
                             static_cast<wxStaticText*>(m_customDropUnit), m_offsetHorizontalText,
                             m_offsetVerticalText, static_cast<wxStaticText*>(m_spacingUnit)})
    text->Wrap(0);

  // 2: the preset bar and its line.
  m_presetRow = new wxBoxSizer(wxHORIZONTAL);
  // Proportion 1 lets the bar take the full width of its row.
  if (m_presetUI) m_presetRow->Add(m_presetUI, 1, wxEXPAND | wxALL, 2);
  m_innerSizer = new wxBoxSizer(wxVERTICAL);
  m_innerSizer->Add(m_presetRow, 0, wxEXPAND);
  m_innerSizer->Add(m_presetLine, 0, wxEXPAND | wxRIGHT, 9);
  m_innerSizer->AddSpacer(8);

  // 3: the method group.
  m_methodSizer = new wxBoxSizer(wxVERTICAL);
  auto* const infoRow = new wxBoxSizer(wxHORIZONTAL);
  infoRow->Add(m_infoIcon, 0, wxALIGN_CENTER_VERTICAL | wxLEFT, 5);
  infoRow->AddSpacer(5);
  infoRow->Add(m_restrictionText, 1, wxALIGN_CENTER_VERTICAL);
  m_methodSizer->Add(infoRow, 0, wxEXPAND | wxBOTTOM, 4);
  auto* const copiesRow = new wxBoxSizer(wxHORIZONTAL);
  copiesRow->Add(m_copiesRadio, 0, wxALIGN_CENTER_VERTICAL | wxLEFT, 5);
  // Add with two numbers inserts an empty spacer; its 20 pixels of height keep the row from
  // getting lower than that.
  copiesRow->Add(40, 20);
  m_methodSizer->Add(copiesRow, 0, wxEXPAND);
  auto* const totalRow = new wxBoxSizer(wxHORIZONTAL);
  totalRow->Add(17, 5);
  // The 17 pixel spacer and the left border of 25 put the field 42 pixels in, while the radio
  // button above starts at 5.
  totalRow->Add(m_totalCopies, 0, wxALIGN_CENTER_VERTICAL | wxLEFT, 25);
  totalRow->AddSpacer(37);
  totalRow->Add(m_fillLastRow, 0, wxALIGN_CENTER_VERTICAL);
  m_methodSizer->Add(totalRow, 0, wxEXPAND | wxTOP | wxBOTTOM, 2);
  m_methodSizer->AddSpacer(4);
  m_methodSizer->Add(m_fillMediaRadio, 0, wxLEFT, 5);
  m_methodSizer->AddSpacer(5);
  m_methodSizer->Add(m_methodLine, 0, wxEXPAND | wxALL, 15);
  m_methodSizer->Add(m_patternRadio, 0, wxLEFT, 5);
  auto* const horizontalRow = ValueRow(m_horizontalIcon, m_horizontalChoice, 5);
  // The value field and its unit follow the pattern list on the same row. The unit has proportion
  // 1 and takes the remaining width; while the owner hides it for a copy count, the sizer skips
  // it.
  horizontalRow->Add(m_horizontalValue, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 5);
  horizontalRow->Add(m_horizontalUnit, 1, wxALIGN_CENTER_VERTICAL | wxRIGHT, 5);
  m_methodSizer->Add(horizontalRow, 0, wxEXPAND | wxLEFT | wxTOP, 5);
  auto* const verticalRow = ValueRow(m_verticalIcon, m_verticalChoice, 5);
  verticalRow->Add(m_verticalValue, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 5);
  verticalRow->Add(m_verticalUnit, 1, wxALIGN_CENTER_VERTICAL | wxRIGHT, 5);
  m_methodSizer->Add(verticalRow, 0, wxEXPAND | wxLEFT | wxTOP, 5);
  m_innerSizer->Add(m_methodSizer, 0, wxEXPAND);

  // 4.
  m_innerSizer->Add(m_patternLine, 0, wxEXPAND | wxALL, 15);
  m_innerSizer->AddSpacer(11);

  // 5: picture mount, step offset, mirror and spacing.
  m_settingsSizer = new wxBoxSizer(wxVERTICAL);
  m_settingsSizer->Add(m_spaceAroundText, 0, wxLEFT | wxBOTTOM, 5);
  auto* const topLeftRow = ValueRow(m_gapTopIcon, m_gapTop, 55);
  // The small spacer separates the two icon and field pairs that share this row; the unit at the
  // end takes what is left.
  topLeftRow->Add(3, 3);
  topLeftRow->Add(m_gapLeftIcon, 0, wxALIGN_CENTER_VERTICAL | wxALL, 2);
  topLeftRow->Add(m_gapLeft, 0, wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT, 5);
  topLeftRow->Add(m_gapTopLeftUnit, 1, wxALIGN_CENTER_VERTICAL | wxRIGHT, 5);
  m_settingsSizer->Add(topLeftRow, 0, wxEXPAND | wxLEFT, 5);
  auto* const bottomRightRow = ValueRow(m_gapBottomIcon, m_gapBottom, 55);
  bottomRightRow->Add(3, 3);
  bottomRightRow->Add(m_gapRightIcon, 0, wxALIGN_CENTER_VERTICAL | wxALL, 2);
  bottomRightRow->Add(m_gapRight, 0, wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT, 5);
  bottomRightRow->Add(m_gapBottomRightUnit, 1, wxALIGN_CENTER_VERTICAL | wxRIGHT, 5);
  m_settingsSizer->Add(bottomRightRow, 0, wxEXPAND | wxLEFT | wxTOP, 5);
  m_settingsSizer->Add(m_spaceLine, 0, wxEXPAND | wxALL, 15);
  m_settingsSizer->AddSpacer(11);

  m_offsetGroupSizer = new wxBoxSizer(wxVERTICAL);
  m_offsetGroupSizer->Add(m_offsetText, 0, wxLEFT | wxBOTTOM, 5);
  auto* const offsetRow = new wxBoxSizer(wxHORIZONTAL);
  offsetRow->Add(m_offsetKindChoice, 0, wxALIGN_CENTER_VERTICAL | wxLEFT, 25);
  offsetRow->AddSpacer(14);
  // The percentage, the drop size and the custom drop are alternatives on one line. Each has its
  // own sizer, so the owner can hide one with ShowItems, including the unit label of the custom
  // drop. A hidden sizer takes no width, so the remaining one moves to the same place. Until the
  // owner first chooses, all three are visible.
  m_offsetPercentRow = new wxBoxSizer(wxHORIZONTAL);
  m_offsetPercentRow->Add(m_offsetPercent, 0, wxALIGN_CENTER_VERTICAL);
  offsetRow->Add(m_offsetPercentRow, 0, wxALIGN_CENTER_VERTICAL);
  m_dropSizeRow = new wxBoxSizer(wxHORIZONTAL);
  m_dropSizeRow->Add(m_dropSizeChoice, 0, wxALIGN_CENTER_VERTICAL);
  offsetRow->Add(m_dropSizeRow, 0, wxALIGN_CENTER_VERTICAL);
  m_customDropRow = new wxBoxSizer(wxHORIZONTAL);
  m_customDropRow->Add(m_customDrop, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 5);
  m_customDropRow->Add(m_customDropUnit, 0, wxALIGN_CENTER_VERTICAL);
  offsetRow->Add(m_customDropRow, 0, wxALIGN_CENTER_VERTICAL);
  m_offsetGroupSizer->Add(offsetRow, 0, wxEXPAND);
  auto* const directionRow = new wxBoxSizer(wxHORIZONTAL);
  directionRow->Add(m_offsetHorizontalRadio, 0, wxALIGN_CENTER_VERTICAL | wxLEFT, 25);
  directionRow->Add(m_offsetHorizontalIcon, 0, wxALIGN_CENTER_VERTICAL | wxALL, 2);
  directionRow->Add(m_offsetHorizontalText, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 70);
  directionRow->Add(m_offsetVerticalRadio, 0, wxALIGN_CENTER_VERTICAL);
  directionRow->Add(m_offsetVerticalIcon, 0, wxALIGN_CENTER_VERTICAL | wxALL, 2);
  directionRow->Add(m_offsetVerticalText, 0, wxALIGN_CENTER_VERTICAL);
  m_offsetGroupSizer->Add(directionRow, 0, wxEXPAND | wxTOP, 5);
  m_settingsSizer->Add(m_offsetGroupSizer, 0, wxEXPAND);
  m_settingsSizer->Add(m_offsetLine, 0, wxEXPAND | wxALL, 15);
  m_settingsSizer->AddSpacer(11);

  auto* const mirrorBlock = new wxBoxSizer(wxVERTICAL);
  mirrorBlock->Add(m_flipRotateText, 0, wxLEFT | wxBOTTOM, 5);
  mirrorBlock->Add(m_flipRotateChoice, 0, wxLEFT, 25);
  mirrorBlock->AddSpacer(6);
  auto* const mirrorRow = new wxBoxSizer(wxHORIZONTAL);
  mirrorRow->Add(m_mirrorRows, 0, wxALIGN_CENTER_VERTICAL | wxLEFT, 25);
  mirrorRow->AddSpacer(99);
  mirrorRow->Add(m_mirrorColumns, 0, wxALIGN_CENTER_VERTICAL);
  mirrorBlock->Add(mirrorRow, 0, wxEXPAND);
  m_settingsSizer->Add(mirrorBlock, 0, wxEXPAND | wxBOTTOM, 8);
  m_settingsSizer->Add(m_spacingText, 0, wxLEFT | wxBOTTOM, 5);
  // Row and column spacing share one row and one unit label, built like the picture mount rows but
  // with a border of 50 around the first field.
  auto* const spacingRow = ValueRow(m_rowSpacingIcon, m_rowSpacing, 50);
  spacingRow->Add(5, 1);
  spacingRow->Add(m_columnSpacingIcon, 0, wxALIGN_CENTER_VERTICAL | wxALL, 2);
  spacingRow->Add(m_columnSpacing, 0, wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT, 5);
  spacingRow->Add(m_spacingUnit, 1, wxALIGN_CENTER_VERTICAL | wxRIGHT, 5);
  m_settingsSizer->Add(spacingRow, 0, wxEXPAND | wxLEFT | wxBOTTOM, 5);
  m_innerSizer->Add(m_settingsSizer, 0, wxEXPAND);

  // 1: the outer sizer.
  m_outerSizer = new wxBoxSizer(wxVERTICAL);
  m_outerSizer->Add(m_innerSizer, 1, wxEXPAND | wxALL, 1);
  // The sizer tree must be complete here: Layout places the controls, and Fit then measures the
  // tree and resizes the panel to its minimum size.
  SetSizer(m_outerSizer);
  Layout();
  m_outerSizer->Fit(this);
}
