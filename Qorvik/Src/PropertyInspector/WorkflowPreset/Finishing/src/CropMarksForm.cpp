/*
 * Creates the crop-marks controls and arranges them in groups that can be shown or hidden by type.
 * The constructor makes the controls first, then nests rows and columns: body holds the preset
 * bar, the settings column and the bleed group. Sizers kept in members, such as m_lineGroup and
 * m_fotobaLineGroup, are switched by ShowVisibleGroups and ApplyTypeLayout of the crop-marks
 * panel, while local sizers just place things. Texts and units set here are starting values that
 * the panel replaces. Controls with a set width are registered in m_widths for FitLabels.
 */
#include "Finishing/CropMarksForm.h"

#include <initializer_list>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/statline.h>
#include <wx/stattext.h>

#include "CustomControl/AnalyticControls.h"
#include "CustomControl/ColorPicker.h"
#include "CustomControl/ControlFactory.h"
#include "CustomControl/Labels.h"
#include "FormControls.h"
#include "Preset/Preset_UI.h"
#include "SpinControl/SpinCtrlDbl.h"

using finishing_form::Column;
using finishing_form::kPane;
using finishing_form::NewPicture;
using finishing_form::NewSpin;
using finishing_form::Row;
using finishing_form::Sized;

namespace {

// One width for all spin fields, so that fields standing above each other line up.
constexpr int kSpinWidth = 75;

}  // namespace

// Window ids run upwards with creation order, which is also the tab order. Moving a creation line
// changes keyboard navigation even if the layout below stays the same.
CQorvikCropMarks::CQorvikCropMarks(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                                   long style)
    : wxPanel(parent, id, pos, size, style) {
  IControlFactory* const plain = GetControlFactory();
  IControlFactory* const analytic = GetAnalyticControlFactory();
  m_presetUI = plain->CreatePresetUI(this, 1000);
  // The factory result may be null; the preset row below is added either way and is then empty.
  if (m_presetUI) m_presetUI->SetMinSize(wxSize(323, -1));
  m_presetLine = new wxStaticLine(this, 1001);
  m_limitToCollection =
      analytic->CreateCheckBox(this, 1002, "Limit to collection", wxDefaultPosition, wxDefaultSize, 0,
                               wxDefaultValidator, wxCheckBoxNameStr, wxString("Limit to Collection") + kPane);
  m_typeText = new CTransparentLabel(this, 1003, "Type");
  // The width 235 appears twice, as the requested size and as the width for Sized; change both
  // together.
  m_typeChoice =
      Sized(m_widths, analytic->CreateChoice(this, 1004, wxDefaultPosition, wxSize(235, -1),
                                             wxString("Crop marks type") + kPane, 0),
            235);
  m_warning = NewPicture(this, 1005);
  m_colourText = new CTransparentLabel(this, 1006, "Color");
  // Opens the colour group. m_whiteInk has no group flag and so belongs to it.
  m_lineColour = new wxRadioButton(this, 1007, "Line Color", wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
  m_lineColour->SetValue(true);
  m_whiteInk = new wxRadioButton(this, 1008, "White ink");
  // Setting this button clears m_lineColour in the same group, so white ink is selected until the
  // panel chooses a button for the stored colour.
  m_whiteInk->SetValue(true);
  m_colourPicker = plain->CreateColorPicker(this, 1009, wxDefaultPosition, wxSize(20, 20));
  m_weightText = Sized(m_widths, new CTransparentLabel(this, 1010, "Weight"), 142);
  m_weight = NewSpin(this, 1011, kSpinWidth);
  m_weightUnit = Sized(m_widths, new CTransparentLabel(this, 1012, "mm"), 60);
  m_lengthText = Sized(m_widths, new CTransparentLabel(this, 1013, "Length"), 160);
  m_length = NewSpin(this, 1014, kSpinWidth);
  m_lengthUnit = Sized(m_widths, new CTransparentLabel(this, 1015, "mm"), 60);
  m_verticalText = Sized(m_widths, new CTransparentLabel(this, 1016, "Vertical line thickness:"), 135);
  m_verticalPicture = NewPicture(this, 1017);
  m_vertical = NewSpin(this, 1018, kSpinWidth);
  // The "inch" texts of the vertical, horizontal and top offset units, and the "mm" of the bottom
  // offset unit, last until ShowFotobaUnitNames writes the current unit's name into all four.
  m_verticalUnit = Sized(m_widths, new wxStaticText(this, 1019, "inch"), 42);
  m_horizontalText = Sized(m_widths, new CTransparentLabel(this, 1020, "Horizontal line thickness"), 180);
  m_horizontalPicture = NewPicture(this, 1021);
  m_horizontal = NewSpin(this, 1022, kSpinWidth);
  m_horizontalUnit = Sized(m_widths, new wxStaticText(this, 1023, "inch"), 60);
  m_offsetText = Sized(m_widths, new CTransparentLabel(this, 1024, "Offset"), 125);
  m_offsetTopPicture = NewPicture(this, 1025);
  m_offsetTop = NewSpin(this, 1026, kSpinWidth);
  m_offsetTopUnit = Sized(m_widths, new wxStaticText(this, 1027, "mm"), 36);
  m_offsetBottomPicture = NewPicture(this, 1028);
  m_offsetBottom = NewSpin(this, 1029, kSpinWidth);
  m_offsetBottomUnit = Sized(m_widths, new CTransparentLabel(this, 1030, "mm"), 32);
  m_defaultButton = new wxButton(this, 1031, "Default");
  // These two boxes come from the plain factory with an empty usage string, unlike
  // m_limitToCollection, which passes one to the analytic factory.
  m_singleLine = plain->CreateCheckBox(this, 1032, "Limit to collection", wxDefaultPosition, wxDefaultSize, 0,
                                       wxDefaultValidator, wxCheckBoxNameStr, wxEmptyString);
  m_cutSlug = plain->CreateCheckBox(this, 1033, "Limit to collection", wxDefaultPosition, wxDefaultSize, 0,
                                    wxDefaultValidator, wxCheckBoxNameStr, wxEmptyString);
  m_distanceLine = new wxStaticLine(this, 1034, wxDefaultPosition, wxSize(20, -1));
  m_distanceText = new CTransparentLabel(this, 1035, "Distance to Job");
  m_distancePicture = NewPicture(this, 1036);
  m_distance = NewSpin(this, 1037, kSpinWidth);
  m_distanceUnit = Sized(m_widths, new CTransparentStaticText(this, 1038, "mm"), 60);
  m_bleedLine = new wxStaticLine(this, 1039, wxDefaultPosition, wxSize(20, -1));
  m_bleedText = new CTransparentLabel(this, 1040, "Bleed");
  // wxRB_GROUP starts a second group here, so choosing a bleed mode leaves the colour choice above
  // alone.
  m_cutImage = Sized(m_widths, new wxRadioButton(this, 1041, "Cut image", wxDefaultPosition, wxDefaultSize,
                                                 wxRB_GROUP),
                     140);
  m_cutImage->SetValue(true);
  m_addFrame = new wxRadioButton(this, 1042, "Add frame");
  // Top and bottom are created before left and right, so the tab key goes through the bleed fields
  // in that order.
  m_bleedTopPicture = NewPicture(this, 1043);
  m_bleedBottomPicture = NewPicture(this, 1044);
  m_bleedTop = NewSpin(this, 1045, kSpinWidth);
  m_bleedBottom = NewSpin(this, 1046, kSpinWidth);
  m_bleedLeftPicture = NewPicture(this, 1047);
  m_bleedRightPicture = NewPicture(this, 1048);
  m_bleedLeft = NewSpin(this, 1049, kSpinWidth);
  m_bleedRight = NewSpin(this, 1050, kSpinWidth);
  m_bleedUnitLeft = Sized(m_widths, new CTransparentLabel(this, 1051, "mm"), 44);
  m_bleedUnitRight = Sized(m_widths, new CTransparentLabel(this, 1052, "mm"), 44);
  m_fotobaPicture = NewPicture(this, 1053);

  auto* const root = Column();
  // A single stretching child of root that takes all content below.
  auto* const body = Column();
  root->Add(body, 1, wxEXPAND);

  auto* const presetRow = Row();
  if (m_presetUI) presetRow->Add(m_presetUI, 1, wxEXPAND);
  body->Add(presetRow, 0, wxEXPAND | wxALL, 5);
  body->Add(m_presetLine, 0, wxEXPAND | wxALL, 9);

  auto* const settings = Column();
  body->Add(settings, 1, wxEXPAND | wxLEFT | wxRIGHT, 9);

  auto* const limitRow = Row();
  limitRow->Add(m_limitToCollection, 0, wxALIGN_CENTER_VERTICAL);
  // A spacer of no width and 20 pixels height: in a horizontal row it sets the least height
  // without moving anything sideways.
  limitRow->Add(0, 20);
  settings->Add(limitRow, 0, wxEXPAND);

  auto* const typeRow = Row();
  auto* const typeColumn = Column();
  typeColumn->Add(m_typeText);
  typeColumn->Add(0, 6);
  typeColumn->Add(m_typeChoice);
  typeRow->Add(typeColumn);
  typeRow->Add(10, 0);
  // Aligned to the bottom so that the warning stands beside the choice and not beside the "Type"
  // label above it.
  typeRow->Add(m_warning, 0, wxALIGN_BOTTOM | wxBOTTOM, 4);
  settings->Add(typeRow, 0, wxEXPAND | wxBOTTOM, 8);

  auto* const colourRow = Row();
  auto* const colourColumn = Column();
  colourColumn->Add(0, 2);
  colourColumn->Add(m_colourText);
  colourColumn->Add(m_lineColour, 0, wxTOP, 4);
  colourColumn->Add(0, 7);
  colourColumn->Add(m_whiteInk);
  colourRow->Add(colourColumn);
  colourRow->Add(58, 0);
  auto* const pickerColumn = Column();
  pickerColumn->Add(m_colourPicker);
  // The bottom border lifts the colour picker from the level of the white ink button towards the
  // line colour button.
  colourRow->Add(pickerColumn, 0, wxALIGN_BOTTOM | wxBOTTOM, 20);
  settings->Add(colourRow, 0, wxEXPAND);

  // Weight and length, kept as a member because ShowVisibleGroups hides them for the FOTOBA types,
  // which use the group below instead.
  m_lineGroup = Row();
  auto* const weightColumn = Column();
  weightColumn->Add(0, 16);
  weightColumn->Add(m_weightText);
  auto* const weightRow = Row();
  weightRow->Add(m_weight, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 4);
  // Takes up the slack between field and unit, which pushes the unit to the right edge of the
  // column. This needs the wxEXPAND with which the row is added.
  weightRow->AddStretchSpacer();
  weightRow->Add(m_weightUnit, 0, wxALIGN_CENTER_VERTICAL);
  weightColumn->Add(weightRow, 0, wxEXPAND);
  m_lineGroup->Add(weightColumn, 0, wxRIGHT, 10);
  auto* const lengthColumn = Column();
  lengthColumn->Add(0, 16);
  lengthColumn->Add(m_lengthText);
  auto* const lengthRow = Row();
  lengthRow->Add(m_length, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 4);
  lengthRow->AddStretchSpacer();
  lengthRow->Add(m_lengthUnit, 0, wxALIGN_CENTER_VERTICAL);
  lengthColumn->Add(lengthRow, 0, wxEXPAND);
  m_lineGroup->Add(lengthColumn);
  settings->Add(m_lineGroup, 0, wxEXPAND);

  // Holds the two thickness fields of the FOTOBA types and takes the place of m_lineGroup;
  // ShowVisibleGroups shows exactly one of the two.
  m_fotobaLineGroup = Column();
  auto* const thicknessRow = Row();
  // A member of its own inside the group, since some FOTOBA types have a horizontal but no
  // vertical thickness. It has to be hidden after the group is shown, because ShowItems on the
  // outer sizer reaches the nested ones too.
  m_verticalColumn = Column();
  m_verticalColumn->Add(m_verticalText, 0, wxTOP, 16);
  auto* const verticalRow = Row();
  verticalRow->Add(m_verticalPicture, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 4);
  verticalRow->Add(m_vertical, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 4);
  verticalRow->Add(m_verticalUnit, 0, wxALIGN_CENTER_VERTICAL);
  m_verticalColumn->Add(verticalRow);
  thicknessRow->Add(m_verticalColumn, 0, wxRIGHT, 10);
  auto* const horizontalColumn = Column();
  horizontalColumn->Add(m_horizontalText, 0, wxTOP, 16);
  auto* const horizontalRow = Row();
  horizontalRow->Add(m_horizontalPicture, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 4);
  horizontalRow->Add(m_horizontal, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 4);
  horizontalRow->Add(m_horizontalUnit, 0, wxALIGN_CENTER_VERTICAL);
  horizontalColumn->Add(horizontalRow);
  thicknessRow->Add(horizontalColumn);
  m_fotobaLineGroup->Add(thicknessRow);
  settings->Add(m_fotobaLineGroup, 0, wxEXPAND);

  // Offsets and the default button, shown for the type kFotoba alone.
  m_jobOffsetGroup = Column();
  auto* const offsetLabelRow = Row();
  offsetLabelRow->Add(m_offsetText, 0, wxTOP, 12);
  m_jobOffsetGroup->Add(offsetLabelRow);
  auto* const offsetRow = Row();
  // The element type is spelled out because pictures, fields and labels have different pointer
  // types, from which a plain braced list could not deduce one. The last unit is added separately
  // as it needs no gap after it.
  for (wxWindow* window : std::initializer_list<wxWindow*>{m_offsetTopPicture, m_offsetTop, m_offsetTopUnit,
                                                             m_offsetBottomPicture, m_offsetBottom})
    offsetRow->Add(window, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 4);
  offsetRow->Add(m_offsetBottomUnit, 0, wxALIGN_CENTER_VERTICAL);
  m_jobOffsetGroup->Add(offsetRow, 0, wxTOP, 4);
  m_jobOffsetGroup->Add(m_defaultButton, 0, wxTOP | wxBOTTOM, 20);
  m_jobOffsetGroup->Add(0, 12);
  settings->Add(m_jobOffsetGroup, 0, wxEXPAND);

  m_singleLineRow = Row();
  m_singleLineRow->Add(m_singleLine, 0, wxALIGN_CENTER_VERTICAL | wxTOP | wxBOTTOM, 4);
  settings->Add(m_singleLineRow, 0, wxEXPAND);

  m_cutSlugRow = Row();
  m_cutSlugRow->Add(m_cutSlug, 0, wxALIGN_CENTER_VERTICAL);
  m_cutSlugRow->Add(20, 20);
  settings->Add(m_cutSlugRow, 0, wxEXPAND);

  // The separator line is part of the group, so hiding the group leaves no stray line.
  m_distanceGroup = Column();
  m_distanceGroup->Add(m_distanceLine, 0, wxEXPAND | wxTOP | wxBOTTOM, 9);
  auto* const distanceColumn = Column();
  distanceColumn->Add(m_distanceText);
  distanceColumn->Add(0, 4);
  auto* const distanceRow = Row();
  distanceRow->Add(m_distancePicture, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 4);
  distanceRow->Add(m_distance, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 4);
  distanceRow->Add(m_distanceUnit, 0, wxALIGN_CENTER_VERTICAL);
  distanceColumn->Add(distanceRow);
  m_distanceGroup->Add(distanceColumn);
  // The one item in settings with proportion 1, so it takes spare height while it is shown.
  settings->Add(m_distanceGroup, 1, wxEXPAND);

  // Added to body and not to settings, which keeps the bleeds below all the settings groups.
  m_bleedGroup = Column();
  m_bleedGroup->Add(m_bleedLine, 0, wxEXPAND | wxBOTTOM, 9);
  m_bleedGroup->Add(m_bleedText, 0, wxBOTTOM, 4);
  // Separate from the bleed fields because kFotoba hides the choice of mode but still shows the
  // four values.
  m_bleedModeRow = Row();
  m_bleedModeRow->Add(m_cutImage, 0, wxALIGN_CENTER_VERTICAL);
  m_bleedModeRow->Add(m_addFrame, 0, wxALIGN_CENTER_VERTICAL);
  m_bleedGroup->Add(m_bleedModeRow, 0, wxBOTTOM, 6);
  auto* const values = Row();
  // Puts two controls above each other in a column of their own and appends it to values.
  // Pictures, fields and units thus form parallel columns, with top over bottom and then left over
  // right. The columns are centred on each other, so the gap decides whether a picture stands
  // level with its field; 14 goes with pictures and 10 with fields and units.
  const auto pair = [&](wxWindow* first, wxWindow* second, int gap) {
    auto* const column = Column();
    column->Add(first, 0, wxALIGN_CENTER_HORIZONTAL);
    column->Add(0, gap);
    column->Add(second, 0, wxALIGN_CENTER_HORIZONTAL);
    values->Add(column, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 4);
  };
  pair(m_bleedTopPicture, m_bleedBottomPicture, 14);
  pair(m_bleedTop, m_bleedBottom, 10);
  // Separates the top and bottom fields from the left and right ones. The unit labels follow the
  // second set and serve both.
  values->Add(33, 20);
  pair(m_bleedLeftPicture, m_bleedRightPicture, 14);
  pair(m_bleedLeft, m_bleedRight, 10);
  pair(m_bleedUnitLeft, m_bleedUnitRight, 10);
  // A sizer around a single picture, so that it can be switched with ShowItems like the other
  // groups.
  m_fotobaPictureBlock = Column();
  m_fotobaPictureBlock->Add(m_fotobaPicture);
  values->Add(m_fotobaPictureBlock, 0, wxALIGN_CENTER_VERTICAL);
  m_bleedGroup->Add(values);
  body->Add(m_bleedGroup, 0, wxEXPAND | wxALL, 9);

  // The panel takes over the sizer tree here; Layout and Fit both depend on that and so come after
  // it.
  SetSizer(root);
  Layout();
  root->Fit(this);
}

// Covers the controls that the constructor passed through Sized; the spin fields and plain labels
// are not among them.
void CQorvikCropMarks::FitLabels() { finishing_form::FitWidths(m_widths); }
