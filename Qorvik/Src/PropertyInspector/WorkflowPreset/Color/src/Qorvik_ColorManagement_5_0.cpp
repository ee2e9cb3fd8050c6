/*
 * Builds the color management pane in one pass through the constructor: a preset selector, a
 * separator, two check boxes and two buttons, numbered 1000 to 1005 in that order. Each control is
 * a child of the panel, while nested sizers hold only its position. No state is loaded and no
 * event is bound here; the member pointers are the way to reach the controls afterwards.
 */
#include "Color/Qorvik_ColorManagement_5_0.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <wx/statline.h>

#include "CustomControl/AnalyticControls.h"
#include "CustomControl/ControlFactory.h"
#include "Preset/Preset_UI.h"

CQorvik_ColorManagement_5_0::CQorvik_ColorManagement_5_0(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                                         const wxSize& size, long style)
    : wxPanel(parent, id, pos, size, style) {
  AnalyticControlFactory* const factory = GetAnalyticControlFactory();
  auto* const top = new wxBoxSizer(wxVERTICAL);
  auto* const upper = new wxBoxSizer(wxVERTICAL);
  auto* const presetRow = new wxBoxSizer(wxHORIZONTAL);
  m_presetUI = GetControlFactory()->CreatePresetUI(this, 1000);
  // The factory may return null; the row then stays empty and the rest of the pane is built as
  // usual.
  if (m_presetUI) {
    m_presetUI->SetMinSize(wxSize(323, -1));
    presetRow->Add(m_presetUI, 0, wxALL, 0);
  }
  upper->Add(presetRow, 0, wxBOTTOM, 6);
  upper->Add(0, 3);
  upper->Add(new wxStaticLine(this, 1001, wxDefaultPosition, wxSize(370, -1), wxLI_HORIZONTAL), 0,
             wxALIGN_CENTER_HORIZONTAL | wxBOTTOM, 9);
  upper->Add(0, 4);
  auto* const switches = new wxBoxSizer(wxVERTICAL);
  m_useEmbeddedProfile = factory->CreateCheckBox(this, 1002, "Use embedded profile, if available", wxDefaultPosition,
                                                 wxDefaultSize, 0, wxDefaultValidator, wxCheckBoxNameStr,
                                                 "Use embedded profiles|Tab:Color|Pane:Color Management");
  switches->Add(m_useEmbeddedProfile, 0, 0, 0);
  switches->Add(0, 12);
  m_dynamicRenderingIntent = factory->CreateCheckBox(this, 1003, "Dynamic rendering intent", wxDefaultPosition,
                                                     wxDefaultSize, 0, wxDefaultValidator, wxCheckBoxNameStr,
                                                     "Use dynamic rendering intent|Tab:Color|Pane:Color Management");
  switches->Add(m_dynamicRenderingIntent, 0, wxTOP, 5);
  upper->Add(switches, 0, wxBOTTOM | wxFIXED_MINSIZE, 10);
  top->Add(upper, 0, wxALL, 1);
  top->Add(0, 5);
  // Zero rows means the count follows from the items: two buttons in two columns make one row. The
  // buttons end up 12 pixels apart: 5 right border, 2 column gap, 5 left border.
  auto* const buttons = new wxFlexGridSizer(0, 2, 0, 2);
  buttons->SetFlexibleDirection(wxBOTH);
  buttons->SetNonFlexibleGrowMode(wxFLEX_GROWMODE_SPECIFIED);
  m_sourceProfiles = factory->CreateFlatButton(this, 1004, "Manage Source Profiles", wxDefaultPosition,
                                               wxDefaultSize, "Manage Source Profiles|Tab:Color|Pane:Color Management");
  buttons->Add(m_sourceProfiles, 0, wxALIGN_CENTER | wxRIGHT, 5);
  m_advancedSettings = factory->CreateFlatButton(this, 1005, "Advanced Settings", wxDefaultPosition, wxDefaultSize,
                                                 "Color Advanced Settings|Tab:Color|Pane:Color Management");
  buttons->Add(m_advancedSettings, 0, wxALIGN_CENTER | wxALL, 5);
  top->Add(buttons, 0, wxALL, 1);
  // The panel takes ownership of the whole sizer tree here. Fit comes last because it sizes the
  // panel to the items added so far.
  SetSizer(top);
  top->Fit(this);
}
