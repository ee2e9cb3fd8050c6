/*
 * Builds a panel that holds a borderless text field and a filter button in one row. Create makes
 * the children and the sizer, and OnSize lays them out again whenever the panel changes size.
 */
#include "CustomControl/TextCtrl2.h"

#include <wx/sizer.h>
#include <wx/textctrl.h>

#include "CustomControl/NToggleButton.h"

wxIMPLEMENT_DYNAMIC_CLASS(CTextCtrl2, wxPanel);

wxBEGIN_EVENT_TABLE(CTextCtrl2, wxWindow)
  EVT_SIZE(CTextCtrl2::OnSize)
wxEND_EVENT_TABLE()

namespace {

// A funnel: the filter button's image in every state.
const char* const kFilterXpm[] = {
    "16 16 3 1",
    "  c None",
    ". c #4A4A4A",
    "+ c #B8B8B8",
    "                ",
    "                ",
    "  ............  ",
    "  .++++++++++.  ",
    "   .++++++++.   ",
    "    .++++++.    ",
    "     .++++.     ",
    "      .++.      ",
    "      .++.      ",
    "      .++.      ",
    "      .++.      ",
    "      .++.      ",
    "      ....      ",
    "                ",
    "                ",
    "                ",
};

}  // namespace

bool CTextCtrl2::Create(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size) {
  // The panel starts with default geometry; the caller's position and size go to the text field
  // below.
  if (!wxPanel::Create(parent, id, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE | wxTAB_TRAVERSAL,
                       wxASCII_STR(wxPanelNameStr)))
    return false;
  // This grey shows in the one pixel margins that the sizer leaves around the two children, and so
  // forms the frame.
  SetOwnBackgroundColour(*wxLIGHT_GREY);
  // The width stays free while the height is capped: a size of 200 x 22 may grow wider, but not
  // above 22.
  SetMaxSize(wxSize(-1, size.y));
  auto* const sizer = new wxBoxSizer(wxHORIZONTAL);
  m_text = new wxTextCtrl(this, wxID_ANY, wxEmptyString, position, size, wxBORDER_NONE, wxDefaultValidator,
                          wxASCII_STR(wxTextCtrlNameStr));
  sizer->Add(m_text, 1, wxEXPAND | wxLEFT | wxTOP | wxBOTTOM, 1);
  const wxBitmap filter(kFilterXpm);
  m_toggle = new CNToggleButton(this, wxID_ANY, filter, filter, filter, filter, filter, *wxWHITE);
  sizer->Add(m_toggle, 0, wxEXPAND | wxRIGHT | wxTOP | wxBOTTOM, 1);
  SetSizer(sizer);
  Layout();
  return true;
}

void CTextCtrl2::OnSize(wxSizeEvent& event) {
  Layout();
  event.Skip();
}
