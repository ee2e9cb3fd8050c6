// The crop-marks panel's layout by type: what is enabled and shown for a type, the FOTOBA
// defaults and ranges, and the bleed ranges.
#include <algorithm>
#include <cmath>
#include <initializer_list>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

#include "CropMarksSupport.h"
#include "CustomControl/ColorPicker.h"
#include "CustomControl/Labels.h"
#include "Finishing/CropMarksForm.h"
#include "Finishing/CropMarksProperties.h"
#include "HelperClass/SpinCtrlUnits.h"
#include "FormControls.h"
#include "HelperClass/UnitConverter.h"
#include "Preset/Preset_UI.h"
#include "SpinControl/SpinCtrlDbl.h"

using finishing_form::EnableAll;
using namespace crop_marks;

namespace crop_marks {

// Gives a field's number in millimetres, the unit of the adapter values and limits here.
// OnUnitChanged converts the distance itself, because at that point the field still holds a number
// in the previous unit.
double ValueMm(const wxSpinCtrlDbl* field) { return Mm(field->GetValue()); }

// Blanks a field that has no meaning for the type. The adapter is not touched, so the stored value
// survives.
void EmptyText(wxSpinCtrlDbl* field) { field->SetValue(wxString(), true); }

void SetUnitFormat(wxSpinCtrlDbl* field) { SetSpinCtrlFormatForUnit(field, GetUnitConverter().GetUnit()); }

// Lengths go down to 0.01 mm, which is about 0.0004 inch; with two decimals that would read 0.00,
// hence four for units other than millimetres.
void SetLengthFormat(wxSpinCtrlDbl* field) {
  field->SetFormat(GetUnitConverter().GetUnit() == UNIT_MM ? "%.2f" : "%.4f");
}

}  // namespace crop_marks

namespace {

// All three values are in millimetres.
struct VerticalLimits {
  double minimum;
  double maximum;
  double byDefault;
};

// The vertical line thickness of the FOTOBA types that have one.
bool HasVerticalThickness(int type) { return type == 17 || type == 18 || type == kFotoba; }

// Callers check HasVerticalThickness first, so the last line serves type 17: 0 to 6 with 0 as
// default.
VerticalLimits VerticalLimitsOf(int type) {
  if (type == 18) return {2, 6, 2};
  if (type == kFotoba) return {1, 4, 2};
  return {0, 6, 0};
}

}  // namespace

// A stored width wins over the type; -1 stands for none stored. With 2 stored, type 7 gives 2 and
// not its default of 10.
double QorvikFinishingCropMarksProperties::DefaultLineWidth(int type) {
  const double stored = m_adapter.GetCropMarkWidth();
  if (stored != -1) return stored;
  if (type == 5) return 3;
  if (type == 7) return 10;
  if (type == 6 || type == 8) return 6;
  return 0.5;
}

// Changes the label texts alone; the numbers beside them have to be shown anew by the caller.
void QorvikFinishingCropMarksProperties::ShowFotobaUnitNames() {
  const wxString unit = GetUnitConverter().GetUnitName();
  CQorvikCropMarks& f = *m_form;
  for (wxStaticText* label : std::initializer_list<wxStaticText*>{f.m_horizontalUnit, f.m_verticalUnit,
                                                                   f.m_offsetBottomUnit, f.m_offsetTopUnit})
    label->SetLabel(unit);
}

// For kFotoba a bleed may be negative, but bleed plus distance must stay at 1 mm or more: a
// distance of 4 gives a minimum of -3. Other types start at 0. The distance is read from its
// field, so that field must be filled before this is called.
void QorvikFinishingCropMarksProperties::SetBleedRanges(int type) {
  CQorvikCropMarks& f = *m_form;
  const bool signedBleeds = type == kFotoba;
  const double minimum = signedBleeds ? 1 - ValueMm(f.m_distance) : 0;
  for (wxSpinCtrlDbl* bleed : {f.m_bleedLeft, f.m_bleedRight, f.m_bleedTop, f.m_bleedBottom}) {
    SetRangeMm(bleed, minimum, 5000);
    bleed->SetNumericValidator(signedBleeds);
  }
}

// Switches whole groups by type without laying out the form; the caller has to call Layout
// afterwards.
void QorvikFinishingCropMarksProperties::ShowVisibleGroups(bool fotoba, int type) {
  CQorvikCropMarks& f = *m_form;
  const bool withOffsets = type == kFotoba;
  // ShowItems also shows the nested vertical column. Both callers therefore set m_verticalColumn
  // after this method, never before.
  f.m_fotobaLineGroup->ShowItems(fotoba);
  f.m_jobOffsetGroup->ShowItems(withOffsets);
  f.m_singleLineRow->ShowItems(withOffsets);
  f.m_fotobaPictureBlock->ShowItems(withOffsets);
  f.m_bleedModeRow->ShowItems(!withOffsets);
  f.m_lineGroup->ShowItems(!fotoba);
  f.m_weightText->Show(!fotoba);
  f.m_cutSlugRow->ShowItems(false);
}

// Fills and enables the form for a type without writing to the adapter. Ranges are set before
// values, values before the blanking of unused fields, and visibility comes last.
void QorvikFinishingCropMarksProperties::ApplyTypeLayout(bool on, int type) {
  // Covers all the field changes below until the method returns; OnUnitChanged switches the same
  // flag by hand.
  FlagOff closed(m_handling);
  CQorvikCropMarks& f = *m_form;
  const bool fotoba = IsFotoba(type);
  const bool icut = IsICut(type);

  if (f.m_presetUI) f.m_presetUI->Enable(on);
  EnableAll({f.m_limitToCollection, f.m_typeChoice, f.m_typeText}, on);
  f.m_colourPicker->Enable(on && ShownColourType() == 0);

  double gap = m_adapter.GetCropMarkGap();
  // -1 means no stored gap; kFotoba then gets 4 mm and other types 5.
  if (gap == -1) gap = type == kFotoba ? 4 : 5;
  const double weight = DefaultLineWidth(type);
  SetRangeMm(f.m_weight, type == 5 ? 3 : 0.1, 12);
  const double length = m_adapter.GetCropMarkLength();
  // The FOTOBA types show the same stored width in m_horizontal instead, so m_weight is left alone
  // for them.
  if (!fotoba) {
    ShowMm(f.m_weight, weight);
    f.m_weight->SetIncrement(0.1);
  }

  EnableAll({f.m_weightText, f.m_colourText, f.m_weight, f.m_lineColour}, on && !icut);
  f.m_whiteInk->Enable(on && !icut && DoesConnectedDeviceSupportWhiteInk());

  // With the marks switched off, kFotoba takes the other branch, where the distance gets the
  // general range of 0 to 200 and is disabled.
  if (type == kFotoba && on) {
    EnableAll({f.m_distanceText, f.m_distance, f.m_distanceUnit}, true);
    SetRangeMm(f.m_distance, 2, 12);
    ShowMm(f.m_distance, gap < 0 ? 4 : gap);
  } else {
    SetupSpinCtrlForCurrentUnit(f.m_distance, 0, 200, true);
    ShowMm(f.m_distance, gap < 0 ? 5 : gap);
    EnableAll({f.m_distanceText, f.m_distance, f.m_distanceUnit}, on && type != 2 && type != 3 && !fotoba);
  }
  ShowMm(f.m_length, length);

  std::array<double, 4> bleeds{};
  m_adapter.GetCropMarkBleed(bleeds[kLeft], bleeds[kRight], bleeds[kTop], bleeds[kBottom]);
  // Comes after the distance has been shown, because the minimum for kFotoba is derived from that
  // field.
  SetBleedRanges(type);
  if (type != kFotoba)
    for (double& bleed : bleeds) bleed = std::fabs(bleed);

  // Blanking must follow the ShowMm calls above, which would otherwise put the numbers back.
  if (type == 3) {
    EmptyText(f.m_length);
    EmptyText(f.m_distance);
  } else if (icut) {
    EmptyText(f.m_length);
    EmptyText(f.m_weight);
  } else if (type == 2) {
    EmptyText(f.m_distance);
  }

  // A cached bleed replaces the stored one side by side; -1 marks a side without one. Stored 3 and
  // cached 5 shows 5, stored 3 and cached -1 shows 3.
  for (size_t side = 0; side < bleeds.size(); ++side)
    if (m_cachedBleeds[side] != -1) bleeds[side] = m_cachedBleeds[side];
  ShowMm(f.m_bleedLeft, bleeds[kLeft]);
  ShowMm(f.m_bleedRight, bleeds[kRight]);
  ShowMm(f.m_bleedTop, bleeds[kTop]);
  ShowMm(f.m_bleedBottom, bleeds[kBottom]);

  EnableAll({f.m_lengthText, f.m_length, f.m_lengthUnit}, on && type != 3 && !fotoba && !icut);
  EnableAll({f.m_bleedLeft, f.m_bleedRight, f.m_bleedTop, f.m_bleedBottom, f.m_bleedUnitLeft, f.m_bleedUnitRight,
             f.m_offsetTop, f.m_offsetTopUnit, f.m_offsetBottom, f.m_offsetBottomUnit, f.m_offsetText,
             f.m_defaultButton, f.m_singleLine},
            on);
  // The FOTOBA types have the frame as their sole bleed mode, so this button is off and m_addFrame
  // is selected further down.
  f.m_cutImage->Enable(on && !fotoba);
  f.m_addFrame->Enable(on);

  if (!fotoba) {
    (m_adapter.GetCropMarkBleedingType() == 1 ? f.m_cutImage : f.m_addFrame)->SetValue(true);
    ShowWhiteInkFallback();
    SelectColourRadio();
    // Asked again because the colour selection was set up in the two calls before, after the first
    // enabling at the top.
    f.m_colourPicker->Enable(on && ShownColourType() == 0);
  } else {
    f.m_addFrame->SetValue(true);
  }

  ShowVisibleGroups(fotoba, type);
  // FOTOBA types other than kFotoba have no distance to the job, so the whole group goes.
  f.m_distanceGroup->ShowItems(!fotoba || type == kFotoba);
  // Showing and hiding sizer items doesn't move the others; Layout closes the gaps.
  f.Layout();

  // Off by default, then enabled again below for types 17 and 18 if the marks are on.
  f.m_cutSlug->Disable();
  if (fotoba) {
    EnableAll({f.m_horizontal, f.m_horizontalText}, on);
    const bool vertical = HasVerticalThickness(type);
    // Narrows what ShowVisibleGroups has just shown, so a second Layout follows.
    f.m_verticalColumn->ShowItems(vertical);
    if (vertical) f.m_cutSlug->Enable(on && (type == 17 || type == 18));
    f.Layout();
  }
}

// Follows the print state in the adapter, not a parameter. The broad list is set first, then the
// switch takes away what the type doesn't have; reversing the two would enable those controls
// again.
void QorvikFinishingCropMarksProperties::ApplyActiveState(int type) {
  CQorvikCropMarks& f = *m_form;
  const bool on = m_adapter.GetCropMarkPrintState() > 0;
  if (f.m_presetUI) f.m_presetUI->Enable(on);
  EnableAll({f.m_typeChoice, f.m_vertical, f.m_verticalText, f.m_verticalUnit, f.m_horizontalUnit, f.m_horizontal,
             f.m_horizontalText, f.m_cutSlug, f.m_weight, f.m_length, f.m_distance, f.m_bleedLeft, f.m_bleedRight,
             f.m_bleedTop, f.m_bleedBottom, f.m_bleedText, f.m_cutImage, f.m_addFrame, f.m_typeText, f.m_weightText,
             f.m_colourText, f.m_lengthText, f.m_lengthUnit, f.m_distanceText, f.m_distanceUnit, f.m_bleedUnitLeft,
             f.m_bleedUnitRight, f.m_lineColour, f.m_limitToCollection},
            on);
  // White ink only where the device has a spot colour, as the load and layout have it.
  f.m_whiteInk->Enable(on && DoesConnectedDeviceSupportWhiteInk());
  f.m_colourPicker->Enable(on && ShownColourType() == 0);

  // Leaves the distance label and unit as they are; just the distance field itself goes off.
  const auto lengthAndDistanceOff = [&] {
    EnableAll({f.m_length, f.m_lengthText, f.m_lengthUnit, f.m_distance}, false);
  };
  switch (type) {
    case 0:
      EnableAll({f.m_typeChoice, f.m_vertical, f.m_verticalUnit, f.m_verticalText, f.m_horizontal, f.m_horizontalText,
                 f.m_horizontalUnit, f.m_cutSlug, f.m_weight, f.m_length, f.m_distance, f.m_cutImage, f.m_addFrame,
                 f.m_weightText, f.m_colourText, f.m_lengthText, f.m_lengthUnit, f.m_distanceText, f.m_distanceUnit,
                 f.m_bleedUnitLeft, f.m_bleedUnitRight},
                false);
      f.m_typeText->Enable(on);
      break;
    case 2:
      f.m_distance->Disable();
      break;
    case 3:
      lengthAndDistanceOff();
      break;
    case 5:
      lengthAndDistanceOff();
      EnableAll({f.m_cutSlug, f.m_vertical, f.m_verticalUnit, f.m_verticalText, f.m_cutImage}, false);
      break;
    case 17:
    case 18:
      lengthAndDistanceOff();
      f.m_cutImage->Disable();
      break;
    // The offset controls are missing from the general list above, so their state is set here from
    // the print state.
    case kFotoba:
      EnableAll({f.m_length, f.m_lengthText, f.m_lengthUnit, f.m_cutImage}, false);
      EnableAll({f.m_offsetTop, f.m_offsetBottom, f.m_offsetTopUnit, f.m_offsetBottomUnit, f.m_offsetText,
                 f.m_defaultButton, f.m_singleLine},
                on);
      break;
    default:
      break;
  }

  ShowVisibleGroups(IsFotoba(type), type);
  // The vertical thickness stays with the FOTOBA types that have one, as the type layout shows it.
  f.m_verticalColumn->ShowItems(HasVerticalThickness(type));
  f.Layout();
}

// Puts a FOTOBA type on its defaults and, unlike LoadFotoba, writes them to the adapter as well as
// to the form. Width, vertical width and the kFotoba distance are overwritten, while offsets and
// bleeds already stored are kept.
void QorvikFinishingCropMarksProperties::ApplyFotobaDefaults() {
  FlagOff closed(m_handling);
  CQorvikCropMarks& f = *m_form;
  const int type = m_adapter.GetCropMarkType();
  ShowFotobaUnitNames();

  SetRangeMm(f.m_horizontal, 3, 12);
  f.m_horizontal->SetIncrement(0.1);
  // The adapter takes millimetres and ShowMm shows the same number in the current unit, so both
  // get the one value.
  const double width = type == kFotoba ? 6 : 3;
  m_adapter.SetCropMarkWidth(width);
  ShowMm(f.m_horizontal, width);

  if (HasVerticalThickness(type)) {
    const VerticalLimits limits = VerticalLimitsOf(type);
    SetRangeMm(f.m_vertical, limits.minimum, limits.maximum);
    m_adapter.SetCropMarkVerticalWidth(limits.byDefault);
    ShowMm(f.m_vertical, limits.byDefault);
    f.m_vertical->SetIncrement(0.1);
  }

  f.m_cutSlug->SetValue(m_adapter.GetCropMarkCutSlug() == 1);
  // 0 goes with "Add frame": ApplyTypeLayout selects "Cut image" for 1 and the frame for anything
  // else.
  m_adapter.SetCropMarkBleedingType(0);

  if (type == kFotoba) {
    SetRangeMm(f.m_offsetTop, 0, 48);
    double top = m_adapter.GetKIPCutJobOffsetTop();
    // A negative offset counts as not set; a stored 0 is a valid choice and stays.
    if (top < 0) top = 20;
    ShowMm(f.m_offsetTop, top);
    m_adapter.SetKIPCutJobOffsetTop(top);
    SetRangeMm(f.m_offsetBottom, 0, 120);
    double bottom = m_adapter.GetKIPCutJobOffsetBottom();
    if (bottom < 0) bottom = 50;
    ShowMm(f.m_offsetBottom, bottom);
    m_adapter.SetKIPCutJobOffsetBottom(bottom);
    SetRangeMm(f.m_distance, 2, 12);
    // Has to precede SetBleedRanges below, which turns this 4 into a bleed minimum of -3.
    ShowMm(f.m_distance, 4);
    m_adapter.SetCropMarkOffset(4);
    const int single = m_adapter.GetKIPCutPrintSingleVerticalLine();
    f.m_singleLine->SetValue(single != 0);
    m_adapter.SetKIPCutPrintSingleVerticalLine(single);
  }

  SetBleedRanges(type);
  const double byDefault = type == 5 || type == 17 || type == 18 ? 3 : 0;
  std::array<double, 4> bleeds{};
  m_adapter.GetCropMarkBleed(bleeds[kLeft], bleeds[kRight], bleeds[kTop], bleeds[kBottom]);
  // Fills just the sides that are not set. For type 17, stored bleeds of -1, 5, -1 and 0 become 3,
  // 5, 3 and 0.
  for (double& bleed : bleeds)
    if (bleed == -1) bleed = byDefault;
  m_adapter.SetCropMarkBleed(bleeds[kLeft], bleeds[kRight], bleeds[kTop], bleeds[kBottom]);
  // ApplyTypeLayout prefers the cache to the adapter, so it must be renewed with the values just
  // written.
  m_cachedBleeds = bleeds;
}

// Shows what is stored and writes nothing back, so a value adjusted to its range here is adjusted
// on screen alone.
void QorvikFinishingCropMarksProperties::LoadFotoba() {
  CQorvikCropMarks& f = *m_form;
  const int type = m_adapter.GetCropMarkType();
  ShowFotobaUnitNames();

  SetRangeMm(f.m_horizontal, 3, 12);
  f.m_horizontal->SetIncrement(0.1);
  const double width = m_adapter.GetCropMarkWidth();
  // A width outside the range falls back to 3 and not to the nearer limit: 20 shows 3, not 12.
  ShowMm(f.m_horizontal, width >= 3 && width <= 12 ? width : 3);

  if (HasVerticalThickness(type)) {
    const VerticalLimits limits = VerticalLimitsOf(type);
    SetRangeMm(f.m_vertical, limits.minimum, limits.maximum);
    const double stored = m_adapter.GetCropMarkVerticalWidth();
    // Here the nearer limit is used: for type 18, a stored 1 shows 2 and a stored 9 shows 6.
    ShowMm(f.m_vertical, stored < limits.minimum ? limits.minimum : std::min(stored, limits.maximum));
    f.m_vertical->SetIncrement(Shown(0.1));
    if (type == kFotoba) {
      SetRangeMm(f.m_offsetTop, 0, 48);
      ShowMm(f.m_offsetTop, std::clamp(m_adapter.GetKIPCutJobOffsetTop(), 0.0, 48.0));
      SetRangeMm(f.m_offsetBottom, 0, 120);
      ShowMm(f.m_offsetBottom, std::clamp(m_adapter.GetKIPCutJobOffsetBottom(), 0.0, 120.0));
      f.m_singleLine->SetValue(m_adapter.GetKIPCutPrintSingleVerticalLine() != 0);
    }
  }
  f.m_cutSlug->SetValue(m_adapter.GetCropMarkCutSlug() == 1);
}

// Runs after the converter has switched, so GetPreviousUnit still tells what the fields hold.
// Weight, thicknesses and offsets are shown again from millimetre values; bleeds, distance and
// length are left to SetupSpinCtrlForCurrentUnit.
void QorvikFinishingCropMarksProperties::OnUnitChanged(wxCommandEvent&) {
  m_handling = false;
  CQorvikCropMarks& f = *m_form;
  const UnitConverter& units = GetUnitConverter();
  const wxString unit = units.GetUnitName();

  // Marks the weight field's changes as a refresh until the block ends.
  m_weightRefresh = true;
  f.m_weightUnit->SetLabel(unit);
  // The weight follows the type chosen in the form, while the FOTOBA fields below follow the type
  // stored in the adapter.
  const int chosen = ChosenType();
  const double weight = m_cachedWeight != -1 ? m_cachedWeight : DefaultLineWidth(chosen);
  SetRangeMm(f.m_weight, chosen == 5 ? 3 : 0.1, 12);
  SetUnitFormat(f.m_weight);
  ShowMm(f.m_weight, weight);
  f.m_weight->SetIncrement(0.1);
  m_weightRefresh = false;

  for (wxSpinCtrlDbl* field : {f.m_vertical, f.m_horizontal, f.m_offsetTop, f.m_offsetBottom}) SetUnitFormat(field);
  ShowFotobaUnitNames();
  const int stored = m_adapter.GetCropMarkType();
  if (HasVerticalThickness(stored)) {
    const VerticalLimits limits = VerticalLimitsOf(stored);
    SetRangeMm(f.m_vertical, limits.minimum, limits.maximum);
    double vertical = m_adapter.GetCropMarkVerticalWidth();
    // The fallbacks match the defaults in VerticalLimitsOf: 0 for type 17, 2 for type 18 and
    // kFotoba.
    if (vertical < limits.minimum || vertical > limits.maximum) vertical = stored == 17 ? 0 : 2;
    ShowMm(f.m_vertical, vertical);
    f.m_vertical->SetIncrement(0.1);
  }
  if (stored == kFotoba) {
    SetRangeMm(f.m_offsetTop, 0, 48);
    ShowMm(f.m_offsetTop, std::clamp(m_adapter.GetKIPCutJobOffsetTop(), 0.0, 48.0));
    SetRangeMm(f.m_offsetBottom, 0, 120);
    ShowMm(f.m_offsetBottom, std::clamp(m_adapter.GetKIPCutJobOffsetBottom(), 0.0, 120.0));
    f.m_offsetTop->SetIncrement(0.1);
    f.m_offsetBottom->SetIncrement(0.1);
  }
  SetRangeMm(f.m_horizontal, 3, 12);
  f.m_horizontal->SetIncrement(0.1);
  const double width = m_adapter.GetCropMarkWidth();
  ShowMm(f.m_horizontal, width == -1 ? 3 : width);

  for (wxStaticText* label : std::initializer_list<wxStaticText*>{f.m_distanceUnit, f.m_bleedUnitRight,
                                                                   f.m_bleedUnitLeft, f.m_lengthUnit})
    label->SetLabel(unit);
  for (wxSpinCtrlDbl* field : {f.m_bleedLeft, f.m_bleedRight, f.m_bleedTop, f.m_bleedBottom, f.m_distance})
    SetUnitFormat(field);

  // Must be read before the distance field is converted further down. After a change from
  // millimetres to inches a 4 still means 4 mm and gives a minimum of -3; taken as inches it would
  // give -100.6.
  const double distance = ConvertToMillimetres(f.m_distance->GetValue(), units.GetPreviousUnit());
  const bool signedBleeds = stored == kFotoba;
  for (wxSpinCtrlDbl* bleed : {f.m_bleedLeft, f.m_bleedRight, f.m_bleedTop, f.m_bleedBottom}) {
    SetupSpinCtrlForCurrentUnit(bleed, signedBleeds ? 1 - distance : 0, 5000, false);
    bleed->SetNumericValidator(signedBleeds);
  }
  if (signedBleeds)
    SetupSpinCtrlForCurrentUnit(f.m_distance, 2, 12, false);
  else
    SetupSpinCtrlForCurrentUnit(f.m_distance, 0, 200, false);

  SetupSpinCtrlForCurrentUnit(f.m_length, 0.01, 200, false);
  // Follows the setup call so that the finer length format is the one that stays.
  SetLengthFormat(f.m_length);
  for (wxSpinCtrlDbl* field : {f.m_distance, f.m_bleedLeft, f.m_bleedRight, f.m_bleedTop, f.m_bleedBottom})
    field->SetIncrement(0.1);
  f.Layout();
  // Switched on again without regard to its earlier state. An early return added above would leave
  // it off.
  m_handling = true;
}
