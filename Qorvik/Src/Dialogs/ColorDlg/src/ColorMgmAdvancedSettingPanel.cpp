/*
 * Builds the controls of the advanced colour settings in one column of fixed width. The controls
 * are children of the panel, while nested sizers place them: content holds the settings, and outer
 * adds the side margins and the closing line. Two of the inner sizers are kept as members, so the
 * grayscale and the optimization group can be handled as a whole. The numeric ids are what the
 * event table listens for, and the order of creation also sets the tab order.
 */
#include "ColorDlg/ColorMgmAdvancedSettingPanel.h"

#include <algorithm>

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/slider.h>
#include <wx/statbmp.h>
#include <wx/statline.h>

#include "CustomControl/AnalyticControls.h"
#include "CustomControl/Labels.h"
#include "HelperClass/UiResources.h"
#include "SpinControl/SpinCtrlDbl.h"

namespace {

// Creates a field in two steps, first the object and then its window through Create. It starts at
// 0 with a range of 0 to 300 and steps of 0.1.
wxSpinCtrlDbl* NewNumber(wxWindow* parent, wxWindowID id) {
  auto* const spin = new wxSpinCtrlDbl();
  spin->Create(parent, id, "0", wxDefaultPosition, wxSize(60, 24), wxSP_ARROW_KEYS, 0, 300, 0, 0.1, -1,
               "wxSpinCtrlDbl");
  spin->SetFont(wxFont(wxFontInfo(10)));
  return spin;
}

// Several labels of the form have the same text, so the id and not the text tells them apart.
CTransparentStaticText* NewText(wxWindow* parent, wxWindowID id, const wxString& label) {
  return new CTransparentStaticText(parent, id, label);
}

// Has no width of its own: the callers add the choice with wxEXPAND, which stretches it to the
// column. The name given here goes to the analytics factory and is not a label on the form.
wxChoice* NewFittedChoice(wxWindow* parent, wxWindowID id, const char* analyticsName) {
  return GetAnalyticControlFactory()->CreateChoice(parent, id, wxDefaultPosition, wxDefaultSize, analyticsName, 0);
}

wxStaticBitmap* NewIcon(wxWindow* parent, const char* name) {
  return new wxStaticBitmap(parent, wxID_ANY, LoadIcon(name, wxBITMAP_TYPE_PNG), wxDefaultPosition, wxDefaultSize,
                            wxBORDER_NONE);
}

}  // namespace

ColorMgmAdvancedSettingPanel::ColorMgmAdvancedSettingPanel(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                                           const wxSize& size, long style)
    : wxPanel(parent, id, pos, size, style) {
  // Equal minimum and maximum fix the width at 400, while -1 leaves the height to the contents.
  // With the margins of 25 on both sides, 350 pixels remain for the settings.
  SetMinSize(wxSize(400, -1));
  SetMaxSize(wxSize(400, -1));
  auto* const outer = new wxBoxSizer(wxVERTICAL);
  auto* const content = new wxBoxSizer(wxVERTICAL);

  // Grayscale.
  auto* const grayscale = new wxBoxSizer(wxVERTICAL);
  // Keeps the sizer, so the group can be hidden with its label, slider and closing line in one go.
  // Whatever belongs to the group must be added to this sizer and not to content.
  m_grayscaleGroup = grayscale;
  grayscale->Add(NewText(this, 16271, "ADVANCED SETTINGS"), 0, wxBOTTOM, 10);
  m_convertToGrayscale = GetAnalyticControlFactory()->CreateCheckBox(
      this, 1000, "Convert to grayscale", wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator,
      wxCheckBoxNameStr, "Convert to Grayscale|Tab:Color|Pane:Color Management");
  grayscale->Add(m_convertToGrayscale, 0, wxBOTTOM, 10);
  m_grayTemperatureLabel = NewText(this, 16272, "Grayscale Temperature");
  grayscale->Add(m_grayTemperatureLabel, 0, wxALL, 2);
  auto* const sliderRow = new wxBoxSizer(wxHORIZONTAL);
  sliderRow->Add(NewIcon(this, "grayscale-cold-temp.png"), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 5);
  // Five positions, from 0 at the cold end to 4 at the warm end, with 2 in the middle under
  // "neutral".
  m_grayTemperature = new wxSlider(this, 1001, 0, 0, 4, wxDefaultPosition, wxSize(280, 20), wxSL_HORIZONTAL);
  // The toolkit's slider needs more than 20 pixels of height to draw its trough and knob.
  const wxSize sliderSize(280, std::max(20, m_grayTemperature->GetBestSize().y));
  m_grayTemperature->SetSize(sliderSize);
  // The same minimum and maximum keep the sizer from stretching or squeezing the slider. A best
  // height of 32 gives 280 by 32, one of 16 gives 280 by 20.
  m_grayTemperature->SetMinSize(sliderSize);
  m_grayTemperature->SetMaxSize(sliderSize);
  sliderRow->Add(m_grayTemperature, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 5);
  sliderRow->Add(NewIcon(this, "grayscale-warm-temp.png"), 0, wxALIGN_CENTER_VERTICAL, 5);
  grayscale->Add(sliderRow, 0, wxEXPAND | wxBOTTOM, 2);
  // The two stretch spacers share the free room equally, which keeps "cold" at the left end,
  // "warm" at the right and "neutral" between them.
  auto* const tempRow = new wxBoxSizer(wxHORIZONTAL);
  m_coldLabel = NewText(this, 16273, "cold");
  m_neutralLabel = NewText(this, 16274, "neutral");
  m_warmLabel = NewText(this, 16275, "warm");
  tempRow->Add(m_coldLabel, 0, wxLEFT, 0);
  tempRow->AddStretchSpacer();
  tempRow->Add(m_neutralLabel, 0, wxLEFT, 0);
  tempRow->AddStretchSpacer();
  tempRow->Add(m_warmLabel, 0, wxLEFT, 0);
  grayscale->Add(tempRow, 0, wxEXPAND, 10);
  // The line is part of the group, so no stray separator is left when the group is hidden.
  grayscale->Add(new wxStaticLine(this, wxID_ANY), 0, wxEXPAND | wxTOP | wxBOTTOM, 10);
  content->Add(grayscale, 0, wxEXPAND | wxTOP, 7);

  content->Add(NewText(this, 16276, "L*a*b* optimization"), 0, wxEXPAND | wxBOTTOM, 5);
  m_labCorrection = NewFittedChoice(this, 16171, "L a b Optimization|Tab:Color|Pane:Color Adjustment");
  content->Add(m_labCorrection, 0, wxEXPAND | wxBOTTOM, 10);
  content->Add(NewText(this, 16277, "Spot Color Optimization"), 0, wxBOTTOM, 5);
  m_spotColorOptimization = NewFittedChoice(this, 16172, "Spot color Optimization|Tab:Color|Pane:Color Adjustment");
  content->Add(m_spotColorOptimization, 0, wxEXPAND | wxBOTTOM, 10);

  // Colour optimization.
  auto* const optimization = new wxBoxSizer(wxVERTICAL);
  // The second group kept as a member; it covers the choice, both radios and the percentage field.
  m_colorOptimizationGroup = optimization;
  optimization->Add(NewText(this, 16278, "Color correction"), 0, wxBOTTOM, 5);
  m_colorOptimization = NewFittedChoice(this, 16173, "Color Optimization|Tab:Color|Pane:Color Adjustment");
  optimization->Add(m_colorOptimization, 0, wxEXPAND | wxBOTTOM, 10);
  optimization->Add(NewText(this, 16279, "Color correction"), 0, wxBOTTOM, 5);
  // The two radios are created one after the other without a new group in between, so they exclude
  // each other. A further radio button placed here would join the same set.
  m_automaticCleaning = new wxRadioButton(this, 1002, "Automatic cleaning");
  m_customCleaning = new wxRadioButton(this, 1003, "Custom cleaning (%)");
  optimization->Add(m_automaticCleaning, 0, wxBOTTOM, 5);
  optimization->Add(m_customCleaning, 0, wxBOTTOM, 5);
  m_customCleaningValue = NewNumber(this, 16280);
  // The indent of 17 pixels puts the field beneath the text of the custom radio it belongs to.
  optimization->Add(m_customCleaningValue, 0, wxLEFT, 17);
  content->Add(optimization, 0, wxEXPAND, 10);

  // Added to content and not to the group, so this line stays when the optimization group is
  // hidden.
  content->Add(new wxStaticLine(this, wxID_ANY), 0, wxEXPAND | wxTOP | wxBOTTOM, 10);
  content->Add(NewText(this, 16281, "L*a*b* optimization"), 0, wxBOTTOM, 5);
  m_plateCompensation = NewFittedChoice(this, 16174, "Plate Compensation|Tab:Color|Pane:Color Adjustment");
  content->Add(m_plateCompensation, 0, wxEXPAND | wxBOTTOM, 5);
  content->Add(new wxStaticLine(this, wxID_ANY), 0, wxEXPAND | wxTOP | wxBOTTOM, 10);
  content->Add(NewText(this, 16282, "L*a*b* optimization"), 0, wxBOTTOM, 5);
  m_lightAdaptation = NewFittedChoice(this, 16175, "Light Adaptation|Tab:Color|Pane:Color Adjustment");
  content->Add(m_lightAdaptation, 0, wxEXPAND | wxBOTTOM, 10);
  content->Add(NewText(this, 16283, "L*a*b* optimization"), 0, wxBOTTOM, 5);

  // The three fields share one row, each with its label in front, and their ids 16285, 16287 and
  // 16289 lead to the same handler.
  auto* const whitePoint = new wxBoxSizer(wxHORIZONTAL);
  whitePoint->Add(NewText(this, 16284, "L*"), 0, wxALIGN_CENTER_VERTICAL | wxLEFT, 5);
  m_lightL = NewNumber(this, 16285);
  whitePoint->Add(m_lightL, 0, wxLEFT, 4);
  whitePoint->Add(NewText(this, 16286, "a*"), 0, wxALIGN_CENTER_VERTICAL | wxLEFT, 20);
  m_lightA = NewNumber(this, 16287);
  whitePoint->Add(m_lightA, 0, wxLEFT, 4);
  whitePoint->Add(NewText(this, 16288, "b*"), 0, wxALIGN_CENTER_VERTICAL | wxLEFT, 20);
  m_lightB = NewNumber(this, 16289);
  whitePoint->Add(m_lightB, 0, wxLEFT, 4);
  content->Add(whitePoint, 0, wxEXPAND | wxBOTTOM, 5);

  outer->Add(content, 0, wxEXPAND | wxLEFT | wxRIGHT, 25);
  // Added to outer, so this line spans the full 400 pixels, unlike those within the margins.
  outer->Add(new wxStaticLine(this, wxID_ANY), 0, wxEXPAND | wxTOP, 10);
  outer->Add(0, 2, 0, wxEXPAND);
  // From here the panel owns the whole sizer tree, so the two group members stay valid as long as
  // this sizer is in place and must not be deleted separately.
  SetSizer(outer);
  Layout();
}
