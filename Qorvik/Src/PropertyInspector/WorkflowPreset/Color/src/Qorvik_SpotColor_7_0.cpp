/*
 * Builds the spot color pane from top to bottom: input handling with its rendering intent, the
 * library with a four-step search order, then the replacement color for unknown spot colors with
 * its CMYK fields and a reset button. The choices get no entries and the text fields no values
 * here, so whoever uses the form has to fill them through the member pointers. Window ids follow
 * the layout from 1000 to 1029, and the two loops compute theirs, so inserting a control means
 * renumbering what follows.
 */
#include "Color/Qorvik_SpotColor_7_0.h"

#include <wx/bitmap.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/wrapsizer.h>

#include "CustomControl/AnalyticControls.h"
#include "CustomControl/ControlFactory.h"

namespace {

// Tail shared by the names handed to the factory. One operand of each + has to be a wxString,
// since two C string literals cannot be added.
constexpr const char* kSpotPane = "|Tab:Color|Pane:Spot Colors";

}  // namespace

CQorvik_SpotColor_7_0::CQorvik_SpotColor_7_0(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                                             long style)
    : wxPanel(parent, id, pos, size, style) {
  IControlFactory* const factory = GetAnalyticControlFactory();
  auto* const top = new wxBoxSizer(wxVERTICAL);

  m_inputHandlingHeading = new wxStaticText(this, 1000, "Input handling");
  top->Add(m_inputHandlingHeading, 0, wxLEFT | wxRIGHT | wxTOP, 3);
  m_inputHandling = factory->CreateChoice(this, 1001, wxDefaultPosition, wxSize(235, -1),
                                          wxString("Spot color Input Handling") + kSpotPane, 0);
  top->Add(m_inputHandling, 0, wxALL, 3);
  m_intentLabel = new wxStaticText(this, 1002, "Rendering Intent");
  top->Add(m_intentLabel, 0, wxLEFT | wxRIGHT | wxTOP, 3);
  // This name is written out in full because it carries the Color Management pane, not the one in
  // kSpotPane.
  m_intent = factory->CreateChoice(this, 1003, wxDefaultPosition, wxSize(235, -1),
                                   "Multicolor Source profile Rendering intent|Tab:Color|Pane:Color Management", 0);
  top->Add(m_intent, 0, wxALL, 3);
  top->Add(new wxStaticLine(this, 1004), 0, wxEXPAND | wxTOP | wxBOTTOM, 6);

  m_libraryHeading = new wxStaticText(this, 1005, "Spot Color Library");
  top->Add(m_libraryHeading, 0, wxLEFT | wxRIGHT | wxTOP, 3);
  m_library = factory->CreateChoice(this, 1006, wxDefaultPosition, wxSize(235, -1),
                                    wxString("Spot color Library") + kSpotPane, 0);
  top->Add(m_library, 0, wxALL, 3);
  m_priorityHeading = new wxStaticText(this, 1007, "Search priority order");
  top->Add(m_priorityHeading, 0, wxLEFT | wxRIGHT | wxTOP, 3);
  // The toolkit's choices need more than 76 pixels for the source names: at their own width the
  // row wraps where the section is too narrow for all four.
  auto* const priorities = new wxWrapSizer(wxHORIZONTAL);
  // Choices and arrows alternate in the id range: position 0 gives choice 1008 and arrow 1009,
  // position 3 gives choice 1014. The names count from 1, so position 0 becomes "Spot color
  // priority 1".
  for (int position = 0; position < 4; ++position) {
    m_priority[position] =
        factory->CreateChoice(this, 1008 + 2 * position, wxDefaultPosition, wxDefaultSize,
                              wxString::Format("Spot color priority %d", position + 1) + kSpotPane, 0);
    priorities->Add(m_priority[position], 0, wxALIGN_CENTER_VERTICAL | wxTOP | wxBOTTOM, 1);
    // Arrows stand only between choices, so four choices need three. A fourth would get id 1015,
    // which belongs to the handling label below, and would need a fourth slot in m_priorityArrow.
    if (position == 3) break;
    // No image is set yet; the explicit size reserves 10 by 20 pixels for it.
    m_priorityArrow[position] =
        new wxStaticBitmap(this, 1009 + 2 * position, wxNullBitmap, wxDefaultPosition, wxSize(10, 20));
    priorities->Add(m_priorityArrow[position], 0, wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT, 2);
  }
  // wxEXPAND hands the wrap sizer the full width of the pane, which is the width it breaks its
  // lines at.
  top->Add(priorities, 0, wxEXPAND | wxALL, 3);
  m_handlingLabel = new wxStaticText(this, 1015, "Spot Color Handling");
  top->Add(m_handlingLabel, 0, wxLEFT | wxRIGHT | wxTOP, 3);
  m_handling = factory->CreateChoice(this, 1016, wxDefaultPosition, wxSize(235, -1),
                                     wxString("Spot color Handling") + kSpotPane, 0);
  top->Add(m_handling, 0, wxALL, 3);
  top->Add(new wxStaticLine(this, 1017), 0, wxEXPAND | wxTOP | wxBOTTOM, 6);

  m_unknownHeading = new wxStaticText(this, 1018, "Print unknown spot colors");
  top->Add(m_unknownHeading, 0, wxALL, 3);
  m_replaceUnknown = factory->CreateCheckBox(this, 1019, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0,
                                             wxDefaultValidator, wxCheckBoxNameStr,
                                             wxString("Print unknown spot colors as warning color") + kSpotPane);
  top->Add(m_replaceUnknown, 0, wxALL, 3);
  // Longer channel labels than "C:" would push the row, and with it the section and the captions
  // of the page, past the page's width: the row wraps between the channels instead.
  auto* const colourRow = new wxWrapSizer(wxHORIZONTAL);
  // The label is empty and only the background shows, so the size has to be fixed:
  // wxST_NO_AUTORESIZE keeps a later label change from shrinking the swatch to its text.
  m_swatch = new wxStaticText(this, 1020, wxEmptyString, wxDefaultPosition, wxSize(46, 20), wxST_NO_AUTORESIZE);
  m_swatch->SetBackgroundColour(wxColour(0, 255, 255));
  colourRow->Add(m_swatch, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 8);
  const char* const labels[] = {"C:", "M:", "Y:", "K:"};
  for (int channel = 0; channel < 4; ++channel) {
    // Label and field share one sizer so that the wrap sizer moves them as a unit; added singly,
    // "M:" could end a line with its field on the next. Channel 1 gets label id 1023 and field id
    // 1024.
    auto* const pair = new wxBoxSizer(wxHORIZONTAL);
    pair->Add(new wxStaticText(this, 1021 + 2 * channel, labels[channel]), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 3);
    m_cmyk[channel] = new wxTextCtrl(this, 1022 + 2 * channel, wxEmptyString, wxDefaultPosition, wxSize(46, -1));
    pair->Add(m_cmyk[channel], 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
    colourRow->Add(pair, 0, wxALIGN_CENTER_VERTICAL);
  }
  colourRow->Add(70, 0);
  top->Add(colourRow, 0, wxEXPAND | wxALL, 3);
  m_reset = factory->CreateFlatButton(this, 1029, "Reset", wxDefaultPosition, wxDefaultSize,
                                      wxString("Reset") + kSpotPane);
  top->Add(m_reset, 0, wxALL, 3);
  SetSizer(top);
  top->Fit(this);
}
