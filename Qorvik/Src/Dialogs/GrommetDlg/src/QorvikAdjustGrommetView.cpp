/*
 * Makes the bare panel usable: the constructor translates the labels and fits the fields to the
 * display unit, and the accessors then hand single values in and out. No value is converted here;
 * distances pass in the display unit and the presenter does the arithmetic. Which fields are
 * enabled follows from the relative radio alone.
 */
#include "GrommetDlg/QorvikAdjustGrommetView.h"

#include <wx/radiobut.h>

#include "CustomControl/Labels.h"
#include "HelperClass/SpinCtrlUnits.h"
#include "HelperClass/UnitConverter.h"
#include "HelperClass/WindowLabels.h"
#include "Localization/TranslationDictionary.h"
#include "SpinControl/SpinCtrlDblFocus.h"

namespace {

// Pairs the ids from the panel's constructor with dictionary keys; the translations replace the
// English texts set there. An id changed in the panel has to change here as well.
const WINDOW_LABEL_ENTRY kLabels[] = {
    {16294, "Adjust Grommets"},
    {16139, "k_Client_Grommet_Distance_Corner"},
    {10010, "Top And Bottom"},
    {10011, "NoofGrommetMarks"},
    {10012, "MinimalDistance"},
};

// Upper limit of corner and minimal distances alike, 5 metres: a field in centimetres runs from 0
// to 500, one in metres from 0 to 5.
constexpr double kLongestMM = 5000;

// Step of one click, in the display unit: 0.01 mm in millimetres, but 0.1 mm in both centimetres
// (0.01) and metres (0.0001). Any other unit steps by 0.001.
double IncrementFor(int32_t unit) {
  if (unit == UNIT_MM || unit == UNIT_CM) return 0.01;
  if (unit == UNIT_M) return 0.0001;
  return 0.001;
}

// The control stores a double; the cast cuts off a fraction instead of rounding, so 3.9 would
// count as 3.
int SpinCount(const wxSpinCtrlDbl* field) { return static_cast<int>(field->GetValue()); }

}  // namespace

CQorvikAdjustGrommetView::CQorvikAdjustGrommetView(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                                   const wxSize& size, long style, const wxString& name)
    : QorvikAdjustGrommetPanel(parent, id, pos, size, style, name) {
  // The base constructor has created the controls by now, so labels and fields can be reached.
  TranslateWindowLabels(this, kLabels, static_cast<int>(std::size(kLabels)));
  SetupUnitControls();
}

// Has to run before values are shown: the panel creates its fields with a maximum of 300, and a
// stored distance of 1200 mm would lie above it. It runs once, in the constructor, so the fields
// keep the unit that was current then.
void CQorvikAdjustGrommetView::SetupUnitControls() {
  const UnitConverter& converter = GetUnitConverter();
  const int32_t unit = converter.GetUnit();
  for (wxSpinCtrlDbl* field : {m_leftTop, m_leftBottom, m_rightTop, m_rightBottom, m_topLeft, m_bottomLeft,
                               m_topRight, m_bottomRight, m_fixedTop, m_fixedBottom, m_fixedLeft, m_fixedRight}) {
    SetSpinCtrlFormatForUnit(field, unit);
    // The limits are converted along with the unit, so the longest distance is the same length
    // whichever unit is shown.
    field->SetRange(converter.ConvertToCurrent(0, UNIT_MM), converter.ConvertToCurrent(kLongestMM, UNIT_MM));
    field->SetIncrement(IncrementFor(unit));
  }
  // Counts do not depend on the unit: 0 to 999 in whole steps.
  for (wxSpinCtrlDbl* field : {m_countTop, m_countBottom, m_countLeft, m_countRight}) {
    field->SetRange(0, 999);
    field->SetIntegerValidator(false);
    field->SetIncrement(1);
  }
  // The unit's name goes through the dictionary too, and replaces the "mm" in all six unit texts.
  const wxString name = TranslateKey(converter.GetUnitName());
  for (CTransparentStaticText* label :
       {m_rightTopUnit, m_rightBottomUnit, m_topRightUnit, m_bottomRightUnit, m_fixedLeftUnit, m_fixedRightUnit})
    label->SetLabel(name);
}

// Set the radios first, then call this. The corner distances are left out because they apply to
// both distributions and stay as they are.
void CQorvikAdjustGrommetView::EnableDisableAdjustGrommetControls() {
  const bool relative = IsRelativeDistributionSelected();
  for (wxSpinCtrlDbl* field : {m_countLeft, m_countRight, m_countTop, m_countBottom}) field->Enable(relative);
  for (wxSpinCtrlDbl* field : {m_fixedTop, m_fixedBottom, m_fixedLeft, m_fixedRight}) field->Enable(!relative);
}

// Setting a field can raise a text event just as typing does, which is why the presenter takes its
// subscriber off the chain before it fills the form.
double CQorvikAdjustGrommetView::GetCornerDistanceLeftTop() const { return m_leftTop->GetValue(); }
void CQorvikAdjustGrommetView::SetCornerDistanceLeftTop(double value) { m_leftTop->SetValue(value); }
double CQorvikAdjustGrommetView::GetCornerDistanceLeftBottom() const { return m_leftBottom->GetValue(); }
void CQorvikAdjustGrommetView::SetCornerDistanceLeftBottom(double value) { m_leftBottom->SetValue(value); }
double CQorvikAdjustGrommetView::GetCornerDistanceRightTop() const { return m_rightTop->GetValue(); }
void CQorvikAdjustGrommetView::SetCornerDistanceRightTop(double value) { m_rightTop->SetValue(value); }
double CQorvikAdjustGrommetView::GetCornerDistanceRightBottom() const { return m_rightBottom->GetValue(); }
void CQorvikAdjustGrommetView::SetCornerDistanceRightBottom(double value) { m_rightBottom->SetValue(value); }
double CQorvikAdjustGrommetView::GetCornerDistanceTopLeft() const { return m_topLeft->GetValue(); }
void CQorvikAdjustGrommetView::SetCornerDistanceTopLeft(double value) { m_topLeft->SetValue(value); }
double CQorvikAdjustGrommetView::GetCornerDistanceBottomLeft() const { return m_bottomLeft->GetValue(); }
void CQorvikAdjustGrommetView::SetCornerDistanceBottomLeft(double value) { m_bottomLeft->SetValue(value); }
double CQorvikAdjustGrommetView::GetCornerDistanceTopRight() const { return m_topRight->GetValue(); }
void CQorvikAdjustGrommetView::SetCornerDistanceTopRight(double value) { m_topRight->SetValue(value); }
double CQorvikAdjustGrommetView::GetCornerDistanceBottomRight() const { return m_bottomRight->GetValue(); }
void CQorvikAdjustGrommetView::SetCornerDistanceBottomRight(double value) { m_bottomRight->SetValue(value); }

// Whole numbers on both sides: the getters go through SpinCount, and the setters let the int widen
// to the control's double.
int CQorvikAdjustGrommetView::GetCountTop() const { return SpinCount(m_countTop); }
void CQorvikAdjustGrommetView::SetCountTop(int value) { m_countTop->SetValue(value); }
int CQorvikAdjustGrommetView::GetCountBottom() const { return SpinCount(m_countBottom); }
void CQorvikAdjustGrommetView::SetCountBottom(int value) { m_countBottom->SetValue(value); }
int CQorvikAdjustGrommetView::GetCountLeft() const { return SpinCount(m_countLeft); }
void CQorvikAdjustGrommetView::SetCountLeft(int value) { m_countLeft->SetValue(value); }
int CQorvikAdjustGrommetView::GetCountRight() const { return SpinCount(m_countRight); }
void CQorvikAdjustGrommetView::SetCountRight(int value) { m_countRight->SetValue(value); }

// In the display unit like the corner distances, and readable while the fields are disabled.
double CQorvikAdjustGrommetView::GetFixedDistanceTop() const { return m_fixedTop->GetValue(); }
void CQorvikAdjustGrommetView::SetFixedDistanceTop(double value) { m_fixedTop->SetValue(value); }
double CQorvikAdjustGrommetView::GetFixedDistanceBottom() const { return m_fixedBottom->GetValue(); }
void CQorvikAdjustGrommetView::SetFixedDistanceBottom(double value) { m_fixedBottom->SetValue(value); }
double CQorvikAdjustGrommetView::GetFixedDistanceLeft() const { return m_fixedLeft->GetValue(); }
void CQorvikAdjustGrommetView::SetFixedDistanceLeft(double value) { m_fixedLeft->SetValue(value); }
double CQorvikAdjustGrommetView::GetFixedDistanceRight() const { return m_fixedRight->GetValue(); }
void CQorvikAdjustGrommetView::SetFixedDistanceRight(double value) { m_fixedRight->SetValue(value); }

// The absolute radio is never asked: within the group, relative being off means that absolute is
// on.
bool CQorvikAdjustGrommetView::IsRelativeDistributionSelected() const { return m_relative->GetValue(); }
void CQorvikAdjustGrommetView::SetRelativeDistribution(bool selected) { m_relative->SetValue(selected); }
void CQorvikAdjustGrommetView::SetAbsoluteDistribution(bool selected) { m_absolute->SetValue(selected); }
