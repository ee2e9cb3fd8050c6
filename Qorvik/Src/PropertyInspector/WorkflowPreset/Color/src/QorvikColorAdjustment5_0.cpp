/*
 * Builds the static layout of the colour adjustment form in a single constructor pass: controls
 * are created from top to bottom with fixed numeric ids and stacked in one vertical sizer. It
 * handles no events and loads no values; the controls stay reachable as members, so that an owning
 * panel can fill, enable and listen to them. The ids are a contract with that owner, which finds a
 * row by arithmetic on them.
 */
#include "Color/QorvikColorAdjustment5_0.h"

#include <wx/bitmap.h>
#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <wx/slider.h>
#include <wx/statbmp.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "AdjustmentRows.h"
#include "CustomControl/AnalyticControls.h"
#include "CustomControl/ControlFactory.h"
#include "CustomControl/SubPropertiesBrowserNotebook.h"
#include "Preset/Preset_UI.h"

namespace {

wxStaticLine* NewLine(wxWindow* parent, int id) {
  return new wxStaticLine(parent, id, wxDefaultPosition, wxSize(375, -1), wxLI_HORIZONTAL);
}

// One value row of the grid: its icon (or an empty cell), slider, field and "%".
void AddValueRow(wxWindow* parent, wxFlexGridSizer* grid, wxStaticBitmap* icon, wxSlider* slider, wxTextCtrl* field,
                 int percentId) {
  // A flex grid fills its cells in the order of adding, so a row without an icon still needs an
  // item here. Without the spacer the slider would slide into the icon column.
  if (icon)
    grid->Add(icon, 0, wxALIGN_CENTER_VERTICAL);
  else
    grid->Add(20, 20);
  grid->Add(slider, 0, wxALIGN_CENTER_VERTICAL);
  // Field and percent sign share one cell, which keeps a row at exactly three items.
  grid->Add(color_forms::FieldWithPercent(field, new wxStaticText(parent, percentId, "%")), 0,
            wxALIGN_CENTER_VERTICAL);
}

}  // namespace

CQorvikColorAdjustment5_0::CQorvikColorAdjustment5_0(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                                     const wxSize& size, long style)
    : wxPanel(parent, id, pos, size, style) {
  auto* const top = new wxBoxSizer(wxVERTICAL);
  // The factory may return null, so the bar is optional and users of m_presetUI must test it.
  m_presetUI = GetControlFactory()->CreatePresetUI(this, 1000);
  if (m_presetUI) {
    m_presetUI->SetMinSize(wxSize(323, -1));
    top->Add(m_presetUI, 0, wxALL, 3);
  }
  top->Add(NewLine(this, 1001), 0, wxTOP | wxBOTTOM, 6);
  m_controlStrip = GetAnalyticControlFactory()->CreateCheckBox(
      this, 1002, "Apply color adjustment to control strip.", wxDefaultPosition, wxDefaultSize, 0,
      wxDefaultValidator, wxCheckBoxNameStr, "Apply color correction to static wedge|Tab:Color|Pane:Color Adjustment");
  top->Add(m_controlStrip, 0, wxALL, 3);
  m_correctionHeading = new wxStaticText(this, 1003, "Color correction");
  top->Add(m_correctionHeading, 0, wxLEFT | wxRIGHT | wxTOP, 3);
  m_notebook = new SubPropertiesBrowserNotebook(this, 1004, wxDefaultPosition, wxSize(370, -1), wxBORDER_NONE,
                                                "ColorAdjustmentNotebook");
  // 141 is only a starting height: the width is pinned to 370 by both limits, while the free
  // maximum height lets the owner raise the minimum once the pages exist.
  m_notebook->SetMinSize(wxSize(370, 141));
  m_notebook->SetMaxSize(wxSize(370, -1));
  m_notebookRow = new wxBoxSizer(wxHORIZONTAL);
  m_notebookRow->Add(m_notebook, 0, wxEXPAND);
  top->Add(m_notebookRow, 0, wxALL, 3);
  top->Add(NewLine(this, 1005), 0, wxTOP | wxBOTTOM, 6);

  m_toneHeading = new wxStaticText(this, 1006, "Brightness / Contrast / Saturation");
  top->Add(m_toneHeading, 0, wxALL, 3);
  auto* const tones = new wxFlexGridSizer(0, 3, 4, 6);
  m_brightnessIcon = new wxStaticBitmap(this, 1007, wxNullBitmap, wxDefaultPosition, wxSize(20, 20));
  // Ids advance by four from row to row: slider 1008 and field 1009 here, 1012 and 1013 for
  // contrast. A control inserted between them must not disturb that step.
  m_brightness = color_forms::NewAdjustmentSlider(this, 1008);
  m_brightnessField = color_forms::NewAdjustmentField(this, 1009);
  AddValueRow(this, tones, m_brightnessIcon, m_brightness, m_brightnessField, 1010);
  m_contrastIcon = new wxStaticBitmap(this, 1011, wxNullBitmap, wxDefaultPosition, wxSize(20, 20));
  m_contrast = color_forms::NewAdjustmentSlider(this, 1012);
  m_contrastField = color_forms::NewAdjustmentField(this, 1013);
  AddValueRow(this, tones, m_contrastIcon, m_contrast, m_contrastField, 1014);
  m_saturationIcon = new wxStaticBitmap(this, 1015, wxNullBitmap, wxDefaultPosition, wxSize(20, 20));
  m_saturation = color_forms::NewAdjustmentSlider(this, 1016);
  m_saturationField = color_forms::NewAdjustmentField(this, 1017);
  AddValueRow(this, tones, m_saturationIcon, m_saturation, m_saturationField, 1018);
  top->Add(tones, 0, wxALL, 3);
  top->Add(NewLine(this, 1001), 0, wxTOP | wxBOTTOM, 6);

  m_sharpenHeading = new wxStaticText(this, 1019, "Blur / Sharpen");
  top->Add(m_sharpenHeading, 0, wxALL, 3);
  auto* const sharpen = new wxFlexGridSizer(0, 3, 2, 6);
  // 1020 continues the slider series (1008 + 4 * 3), although this row has no icon.
  m_sharpen = color_forms::NewAdjustmentSlider(this, 1020);
  m_sharpenField = color_forms::NewAdjustmentField(this, 1021);
  AddValueRow(this, sharpen, nullptr, m_sharpen, m_sharpenField, 1022);
  // The two ends' names sit under the ends of the slider.
  m_blurText = new wxStaticText(this, 1023, "Blur", wxDefaultPosition, wxSize(80, -1));
  m_sharpenText = new wxStaticText(this, 1024, "Sharpness");
  auto* const ends = new wxBoxSizer(wxHORIZONTAL);
  ends->Add(m_blurText, 0);
  ends->AddStretchSpacer(1);
  ends->Add(m_sharpenText, 0);
  // Second grid row: the two spacers fill the outer columns so that the end names land in the
  // slider's column.
  sharpen->Add(20, 0);
  sharpen->Add(ends, 0, wxEXPAND);
  sharpen->Add(0, 0);
  top->Add(sharpen, 0, wxALL, 3);
  SetSizer(top);
  top->Fit(this);
}
