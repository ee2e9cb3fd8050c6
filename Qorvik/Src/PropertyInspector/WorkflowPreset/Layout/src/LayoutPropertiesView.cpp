/*
 * Wraps the layout form behind small enum-based calls, so that callers name a field, toggle or
 * choice and never touch a widget. The constructor builds the form and InitControls then sets
 * ranges, unit formats, colours and translated labels. After that, each accessor goes through
 * Spin, Button or ChoiceCtrl to find the control and forwards the call. The values live in the
 * widgets themselves; the view keeps no copy.
 */
#include "Layout/LayoutPropertiesView.h"

#include <iterator>

#include <wx/choice.h>
#include <wx/stattext.h>

#include "CustomControl/Button.h"
#include "HelperClass/SpinCtrlUnits.h"
#include "HelperClass/UnitConverter.h"
#include "HelperClass/WindowLabels.h"
#include "Layout/PageLayoutTab_5_0.h"
#include "Localization/TranslationDictionary.h"
#include "SpinControl/SpinCtrlDbl.h"
#include <Quillet/Quillet.h>

namespace {

// The ids are those of the static texts in CQorvikPageLayoutTab_5_0, so 1000 pairs "Scale job"
// with the text created as "SCALE_PAGE". Unit texts 1007, 1013, 1022 and 1025 are left out because
// they are set by SetScaleUnitLabel and UpdateUnitLabels.
const WINDOW_LABEL_ENTRY kLabels[] = {
    {1000, "Scale job"}, {1002, "W:"},      {1005, "H:"},         {1017, "Rotate job"}, {1008, "Position"},
    {1009, "kPageX"},    {1011, "kPageY"},  {1014, "kMenuAlign"}, {1015, "H:"},         {1016, "V:"},
    {1019, "Margin"},
};

// Kept in millimetres and converted to the current unit when the range is set: 5000 mm becomes 500
// in centimetres or about 196.85 in inches.
constexpr double kPositionMaxMm = 5000;
// Unlike the position limit, the scale limits are used as they stand, whatever the unit.
constexpr double kScaleMin = 1;
constexpr double kScaleMax = 1000000;

}  // namespace

CQorvikLayoutPropertiesView::CQorvikLayoutPropertiesView(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                                         const wxSize& size)
    : wxPanel(parent, id, pos, size, wxTAB_TRAVERSAL | wxNO_BORDER) {
  QTRACE_SCOPE();
  // The form is a child window of this panel, so wxWidgets destroys it with the panel. It must
  // exist before InitControls, which reaches every control through m_form.
  m_form = new CQorvikPageLayoutTab_5_0(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL);
  InitControls();
}

void CQorvikLayoutPropertiesView::InitControls() {
  const UnitConverter& units = GetUnitConverter();
  const int32_t unit = units.GetUnit();
  for (Field field : {kPositionX, kPositionY}) Spin(field)->SetRange(0, units.ConvertToCurrent(kPositionMaxMm, UNIT_MM));
  for (Field field : {kHeight, kWidth, kPositionY, kPositionX, kMarginLeft, kMarginRight, kMarginTop, kMarginBottom})
    SetSpinCtrlFormatForUnit(Spin(field), unit);
  // Replaces the 0 to 300 range that the tab gives a new spin control, so neither scale field can
  // go down to zero.
  Spin(kWidth)->SetRange(kScaleMin, kScaleMax);
  Spin(kHeight)->SetRange(kScaleMin, kScaleMax);
  for (Toggle toggle : {kProportional, kAlignLeft, kAlignHCenter, kAlignRight, kAlignTop, kAlignVCenter, kAlignBottom,
                        kFlipHorizontal, kFlipVertical, kMarginLink})
    StyleToggleButton(Button(toggle));
  TranslateWindowLabels(this, kLabels, static_cast<int>(std::size(kLabels)));
  // Translated labels can differ in width from the ones the form was first fitted to, so this has
  // to follow the translation.
  m_form->Layout();
  m_form->Fit();
}

// Normal and disabled states are plain white, so a button shows a frame only on hover. The minimum
// size holds 25 by 25 pixels when a sizer lays the form out; SetSize applies it at once.
void CQorvikLayoutPropertiesView::StyleToggleButton(CButton_Toggle* button) {
  button->SetNormalBackgroundColour(*wxWHITE);
  button->SetNormalBorderColour(*wxWHITE);
  button->SetHoverBackgroundColour(wxColour(192, 227, 247));
  button->SetHoverBorderColour(wxColour(75, 110, 181));
  button->SetDisabledBackgroundColour(*wxWHITE);
  button->SetDisabledBorderColour(*wxWHITE);
  button->SetMinSize(wxSize(25, 25));
  button->SetSize(wxSize(25, 25));
}

// Returns null for a value outside the listed cases, and the accessors below dereference the
// result unchecked, so a new Field needs its case here first. The same holds for Button.
wxSpinCtrlDbl* CQorvikLayoutPropertiesView::Spin(Field field) const {
  switch (field) {
    case kWidth: return m_form->m_width;
    case kHeight: return m_form->m_height;
    case kPositionX: return m_form->m_positionX;
    case kPositionY: return m_form->m_positionY;
    case kMarginTop: return m_form->m_marginTop;
    case kMarginBottom: return m_form->m_marginBottom;
    case kMarginLeft: return m_form->m_marginLeft;
    case kMarginRight: return m_form->m_marginRight;
  }
  return nullptr;
}

CButton_Toggle* CQorvikLayoutPropertiesView::Button(Toggle toggle) const {
  switch (toggle) {
    case kProportional: return m_form->m_proportional;
    case kAlignTop: return m_form->m_alignTop;
    case kAlignVCenter: return m_form->m_alignVCenter;
    case kAlignBottom: return m_form->m_alignBottom;
    case kFlipHorizontal: return m_form->m_flipHorizontal;
    case kFlipVertical: return m_form->m_flipVertical;
    case kMarginLink: return m_form->m_marginLink;
    case kAlignLeft: return m_form->m_alignLeft;
    case kAlignHCenter: return m_form->m_alignHCenter;
    case kAlignRight: return m_form->m_alignRight;
  }
  return nullptr;
}

// Any value other than kScaleMode selects the rotation list.
wxChoice* CQorvikLayoutPropertiesView::ChoiceCtrl(Choice choice) const {
  return choice == kScaleMode ? m_form->m_scaleMode : m_form->m_rotation;
}

wxStaticText* CQorvikLayoutPropertiesView::ScaleUnit() const { return m_form->m_scaleUnit; }

// The proportional button follows the width field, not the height field. A state set earlier with
// EnableToggle(kProportional, ...) is therefore overwritten by the next call for kWidth.
void CQorvikLayoutPropertiesView::EnableField(Field field, bool enable) {
  Spin(field)->Enable(enable);
  if (field == kWidth) m_form->m_proportional->Enable(enable);
}

bool CQorvikLayoutPropertiesView::IsFieldEnabled(Field field) const { return Spin(field)->IsEnabled(); }

void CQorvikLayoutPropertiesView::SetFieldValue(Field field, double value) { Spin(field)->SetValue(value); }
void CQorvikLayoutPropertiesView::ChangeFieldValue(Field field, double value) { Spin(field)->ChangeValue(value); }
double CQorvikLayoutPropertiesView::GetFieldValue(Field field) const { return Spin(field)->GetValue(); }

void CQorvikLayoutPropertiesView::EnableToggle(Toggle toggle, bool enable) { Button(toggle)->Enable(enable); }
void CQorvikLayoutPropertiesView::SetToggled(Toggle toggle, bool toggled) { Button(toggle)->SetToggled(toggled); }
bool CQorvikLayoutPropertiesView::IsToggled(Toggle toggle) const { return Button(toggle)->IsToggled(); }

void CQorvikLayoutPropertiesView::FillChoice(Choice choice, const wxArrayString& texts) {
  wxChoice* const control = ChoiceCtrl(choice);
  // Clearing also drops the selection, so a caller that wants an item shown has to call
  // SelectChoice after filling the list.
  control->Clear();
  control->Append(texts);
}

// Compares without regard to case and takes the first match, so "FIT" would select an item "Fit".
// With no match the old selection stays and the caller isn't told. SetSelection sends no choice
// event, so this doesn't come back through the subscriber.
void CQorvikLayoutPropertiesView::SelectChoice(Choice choice, const wxString& text) {
  wxChoice* const control = ChoiceCtrl(choice);
  for (unsigned i = 0; i < control->GetCount(); ++i) {
    if (control->GetString(i).IsSameAs(text, false)) {
      control->SetSelection(static_cast<int>(i));
      return;
    }
  }
}

void CQorvikLayoutPropertiesView::SetScaleUnitLabel(const wxString& text) { m_form->m_scaleUnit->SetLabel(text); }

wxString CQorvikLayoutPropertiesView::ScaleUnitName() { return TranslateKey(GetUnitConverter().GetUnitName()); }

// One label serves the position row and one each of the two margin rows. The scale unit is not
// touched, since it can also read "%". The layout runs again because the new name may be wider or
// narrower.
void CQorvikLayoutPropertiesView::UpdateUnitLabels() {
  const wxString name = ScaleUnitName();
  for (wxStaticText* text : {m_form->m_positionUnit, m_form->m_marginUnitLeft, m_form->m_marginUnitTop})
    text->SetLabel(name);
  m_form->Layout();
}
