/*
 * Backs a panel of number fields, toggle buttons and mark controls with getters and setters, so
 * that a caller can read and write the settings without touching the widgets. The constructor
 * translates the labels, fills the mark type list and calls SetupUnits, which gives the fields the
 * format, limits and unit name of the current unit. From then on the controls themselves hold the
 * state: no value is cached here, and a getter reads what its control contains at that moment.
 * When to grey out a group is decided by the caller, through the Enable methods.
 */
#include "TilingOverlapDlg/TilingOverlapView.h"

#include <algorithm>

#include <wx/checkbox.h>
#include <wx/choice.h>

#include "CustomControl/ColorPicker.h"
#include "CustomControl/Labels.h"
#include "CustomControl/TextCtrlWithNavigation.h"
#include "HelperClass/SpinCtrlUnits.h"
#include "HelperClass/UnitConverter.h"
#include "HelperClass/WindowLabels.h"
#include "Localization/TranslationDictionary.h"
#include "SpinControl/SpinCtrlDbl.h"
#include "custom_control/ToggleButton.h"

namespace {

// The constructor passes std::size of this table along with it, so an added row is counted without
// a second edit.
const WINDOW_LABEL_ENTRY kLabels[] = {
    {16240, "Overlapping"},
    {16247, "Glue Area"},
    {1000, "k_Client_Apply_glue_area_to_overlapping_only"},
    {16254, "k_Client_Overlapping_Marks"},
    {16257, "kLineLength"},
    {16259, "Distance"},
    {1001, "kLineThickness"},
};

// Copies the text of the current selection, so it has to run after the selection has changed, not
// before.
void UpdateSelectionToolTip(wxChoice* choice) { choice->SetToolTip(choice->GetStringSelection()); }

}  // namespace

CTilingOverlapView::CTilingOverlapView(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                                       long style)
    : TilingOverlapPanel(parent, id, pos, size, style, "TilingOverlapView") {
  TranslateWindowLabels(this, kLabels, static_cast<int>(std::size(kLabels)));
  // The order of the two entries defines the numbers of GetMarkType and SetMarkType: 0 is
  // standard, 1 is dashed. Clearing first keeps these numbers right even if the base panel has
  // already added entries.
  m_markType->Clear();
  m_markType->Append(TranslateKey("Standard"));
  m_markType->Append(TranslateKey("k_CLient_Dashed_line"));
  // 100 pixels cut the longer entry short in the GTK frame; the entries' own width wins.
  m_markType->SetMinSize(wxSize(std::max(100, m_markType->GetBestSize().x), -1));
  SetupUnits();
}

// The side values go straight between caller and control; no unit conversion or range check
// happens here.
double CTilingOverlapView::GetOverlapTop() const { return m_overlapTop->GetValue(); }
void CTilingOverlapView::SetOverlapTop(const double& value) { m_overlapTop->SetValue(value); }
double CTilingOverlapView::GetOverlapBottom() const { return m_overlapBottom->GetValue(); }
void CTilingOverlapView::SetOverlapBottom(const double& value) { m_overlapBottom->SetValue(value); }
double CTilingOverlapView::GetOverlapLeft() const { return m_overlapLeft->GetValue(); }
void CTilingOverlapView::SetOverlapLeft(const double& value) { m_overlapLeft->SetValue(value); }
double CTilingOverlapView::GetOverlapRight() const { return m_overlapRight->GetValue(); }
void CTilingOverlapView::SetOverlapRight(const double& value) { m_overlapRight->SetValue(value); }
double CTilingOverlapView::GetGlueTop() const { return m_glueTop->GetValue(); }
void CTilingOverlapView::SetGlueTop(const double& value) { m_glueTop->SetValue(value); }
double CTilingOverlapView::GetGlueBottom() const { return m_glueBottom->GetValue(); }
void CTilingOverlapView::SetGlueBottom(const double& value) { m_glueBottom->SetValue(value); }
double CTilingOverlapView::GetGlueLeft() const { return m_glueLeft->GetValue(); }
void CTilingOverlapView::SetGlueLeft(const double& value) { m_glueLeft->SetValue(value); }
double CTilingOverlapView::GetGlueRight() const { return m_glueRight->GetValue(); }
void CTilingOverlapView::SetGlueRight(const double& value) { m_glueRight->SetValue(value); }
double CTilingOverlapView::GetMarkLength() const { return m_markLength->GetValue(); }
void CTilingOverlapView::SetMarkLength(const double& value) { m_markLength->SetValue(value); }
double CTilingOverlapView::GetMarkDistance() const { return m_markDistance->GetValue(); }
void CTilingOverlapView::SetMarkDistance(const double& value) { m_markDistance->SetValue(value); }

double CTilingOverlapView::GetMarkWidth() const {
  double value = 0;
  if (!m_markWidth->GetValue().ToCDouble(&value) && !m_markWidth->GetValue().ToDouble(&value)) return 0;
  return value;
}

void CTilingOverlapView::SetMarkWidth(const double& value) {
  // FromCDouble writes a decimal point in every locale, so the formatter gets the same input text
  // whatever the user's settings are.
  m_markWidth->SetValue(FormatNumberTextForCurrentUnit(wxString::FromCDouble(value), wxEmptyString));
}

wxString CTilingOverlapView::GetMarkWidthUnitText() const { return m_markWidthUnit->GetStringSelection(); }

void CTilingOverlapView::SetMarkWidthUnitText(const wxString& text) {
  // Selects among the existing entries, so SetMarkWidthUnits has to come first; a text that isn't
  // in the list leaves the selection as it was.
  m_markWidthUnit->SetStringSelection(text);
  m_markWidthUnit->SetToolTip(text);
}

void CTilingOverlapView::SetMarkWidthUnits(const wxArrayString& units) {
  // Clearing drops the selection too, so the unit has to be selected again after the list is
  // refilled.
  m_markWidthUnit->Clear();
  for (const wxString& unit : units) m_markWidthUnit->Append(unit);
}

// Gives wxNOT_FOUND, which is -1, while nothing is selected.
int CTilingOverlapView::GetMarkType() const { return m_markType->GetSelection(); }

void CTilingOverlapView::SetMarkType(const int& type) {
  // With the two entries from the constructor, 0 and 1 pass; -1 or 2 leaves both the selection and
  // the tooltip unchanged.
  if (type < 0 || type >= static_cast<int>(m_markType->GetCount())) return;
  m_markType->SetSelection(type);
  UpdateSelectionToolTip(m_markType);
}

// A choice made by the user doesn't go through SetMarkType, so the tooltip follows it only if this
// is called.
void CTilingOverlapView::UpdateMarkTypeToolTip() { UpdateSelectionToolTip(m_markType); }

wxColour CTilingOverlapView::GetMarkColour() const { return m_markColour->GetColour(); }
void CTilingOverlapView::SetMarkColour(const wxColour& colour) { m_markColour->SetColour(colour); }

bool CTilingOverlapView::IsGlueOnOverlapOnly() const { return m_glueOnOverlapOnly->GetValue(); }
void CTilingOverlapView::SetGlueOnOverlapOnly(const bool& only) { m_glueOnOverlapOnly->SetValue(only); }

bool CTilingOverlapView::IsOverlapLinked() const { return m_overlapChain->GetValue(); }
void CTilingOverlapView::SetOverlapLinked(const bool& linked) {
  // A disabled toggle keeps its state and the request is dropped, so enable it before setting the
  // link.
  if (m_overlapChain->IsEnabled()) m_overlapChain->SetValue(linked);
}
bool CTilingOverlapView::IsGlueLinked() const { return m_glueChain->GetValue(); }
void CTilingOverlapView::SetGlueLinked(const bool& linked) {
  if (m_glueChain->IsEnabled()) m_glueChain->SetValue(linked);
}

// The top field isn't part of the group and keeps its state.
void CTilingOverlapView::EnableOverlapSides(bool enable) {
  for (wxWindow* field : {static_cast<wxWindow*>(m_overlapLeft), static_cast<wxWindow*>(m_overlapBottom),
                          static_cast<wxWindow*>(m_overlapRight)})
    field->Enable(enable);
}

void CTilingOverlapView::EnableGlueSides(bool enable) {
  for (wxWindow* field : {static_cast<wxWindow*>(m_glueLeft), static_cast<wxWindow*>(m_glueRight),
                          static_cast<wxWindow*>(m_glueBottom)})
    field->Enable(enable);
}

void CTilingOverlapView::EnableOverlappingMarks(bool enable) {
  // The controls have different types, so the list's element type must be spelled out; the loop
  // could not deduce it from mixed pointers.
  for (wxWindow* control : std::initializer_list<wxWindow*>{
           m_marksHeading, m_markType, m_markColour, m_markWidth, m_markWidthUnit, m_lengthLabel, m_markLength,
           m_distanceLabel, m_markDistance, m_thicknessLabel, m_lengthUnit, m_distanceUnit})
    control->Enable(enable);
}

// EnableOverlappingMarks switches these two controls as well, so the later call wins: to have the
// marks enabled but the distance greyed out, call this one second.
void CTilingOverlapView::EnableMarkDistance(bool enable) {
  m_distanceLabel->Enable(enable);
  m_markDistance->Enable(enable);
}

// The unit is read at the time of the call, so formats, limits and unit labels follow a later
// change of unit only if this runs again.
void CTilingOverlapView::SetupUnits() {
  const int32_t unit = GetUnitConverter().GetUnit();
  for (wxSpinCtrlDbl* spin : {m_overlapTop, m_overlapLeft, m_overlapBottom, m_overlapRight, m_glueTop, m_glueLeft,
                              m_glueBottom, m_glueRight, m_markLength, m_markDistance})
    SetSpinCtrlFormatForUnit(spin, unit);
  for (wxSpinCtrlDbl* spin : {m_overlapTop, m_overlapLeft, m_overlapBottom, m_overlapRight, m_glueTop})
    SetupSpinCtrlForCurrentUnit(spin, 0, 10000, false);
  for (wxSpinCtrlDbl* spin : {m_glueLeft, m_glueBottom, m_glueRight}) SetupSpinCtrlForCurrentUnit(spin, 0, 100, false);
  for (wxSpinCtrlDbl* spin : {m_markLength, m_markDistance}) SetupSpinCtrlForCurrentUnit(spin, 0, 100, true);
  const wxString name = GetUnitConverter().GetUnitName();
  for (CTransparentStaticText* text :
       {m_overlapLeftUnit, m_overlapRightUnit, m_glueLeftUnit, m_glueRightUnit, m_lengthUnit, m_distanceUnit})
    text->SetLabel(name);
}
