/*
 * Builds one tab of job-label controls and arranges them from top to bottom: preset choice with
 * its edit button, page-size check box, then a two-by-two grid of captioned fields. All controls
 * are created first and placed in sizers afterwards; creation order also sets the default keyboard
 * order, so moving a creation line changes how Tab walks through the panel. No event is bound and
 * no ticket is read here.
 */
#include "Layout/FooterTabForm.h"

#include <iterator>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "CustomControl/AnalyticControls.h"
#include "SpinControl/SpinCtrlDbl.h"

namespace {

// Built in two steps, default constructor and then Create. The range 0 to 100 with step 0.1 is
// only a start, as nothing here knows the display unit; the owner has to set the real limits.
wxSpinCtrlDbl* NewSpin(wxWindow* parent, wxWindowID id) {
  auto* const spin = new wxSpinCtrlDbl();
  spin->Create(parent, id, "0", wxDefaultPosition, wxSize(75, -1), wxSP_ARROW_KEYS, 0, 100, 0, 0.1, -1,
               "wxSpinCtrlDbl");
  return spin;
}

wxStaticText* NewText(wxWindow* parent, wxWindowID id, const wxString& label, int width = -1) {
  auto* const text = new wxStaticText(parent, id, label, wxDefaultPosition, wxSize(width, -1));
  // A width of -1 tells wxStaticText::Wrap not to break the text.
  text->Wrap(-1);
  return text;
}

// A label above its field and unit.
wxBoxSizer* Cell(wxStaticText* label, wxWindow* field, wxStaticText* unit) {
  auto* const row = new wxBoxSizer(wxHORIZONTAL);
  row->Add(field, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 5);
  row->Add(unit, 0, wxALIGN_CENTER_VERTICAL);
  auto* const cell = new wxBoxSizer(wxVERTICAL);
  cell->Add(label, 0, wxBOTTOM, 3);
  cell->Add(row, 0);
  return cell;
}

}  // namespace

CQorvikFooterTab::CQorvikFooterTab(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                                   long style)
    : wxPanel(parent, id, pos, size, style) {
  AnalyticControlFactory* const factory = GetAnalyticControlFactory();
  m_presetText = NewText(this, 1000, "Ticket Preset");
  m_preset = factory->CreateChoice(this, 1001, wxDefaultPosition, wxSize(235, -1),
                                   "Job Label Preset|Tab:Layout|Pane:Job Label", 0);
  m_edit = factory->CreateFlatButton(this, 1002, "Edit", wxDefaultPosition, wxDefaultSize,
                                     "Edit Job Label|Tab:Layout|Pane:Job Label");
  m_pageSize = factory->CreateCheckBox(this, 1003, "LAYOUT_FOOTER_CHECKBOX_PAGE_WIDTH", wxDefaultPosition,
                                       wxDefaultSize, 0, wxDefaultValidator, wxCheckBoxNameStr,
                                       "Must not exceed Page Size|Tab:Layout|Pane:Job Label");
  m_widthText = NewText(this, 1004, "Maximum Width");
  m_width = NewSpin(this, 1005);
  // The unit texts have fixed widths, so "mm" or "inch" takes the same room. A left cell's row
  // needs 75 + 5 + 49 = 129, a right one 75 + 5 + 60 = 140.
  m_widthUnit = NewText(this, 1006, "inch", 49);
  m_heightText = NewText(this, 1007, "Maximum Height");
  m_height = NewSpin(this, 1008);
  m_heightUnit = NewText(this, 1009, "inch", 60);
  m_distanceText = NewText(this, 1010, "Vertical Distance");
  m_distance = NewSpin(this, 1011);
  m_distanceUnit = NewText(this, 1012, "inch", 49);
  m_fontSizeText = NewText(this, 1013, "Font Size");
  const wxString sizes[] = {"6", "8", "12", "14", "16", "20", "24", "28", "36", "48", "72"};
  // wxCB_DROPDOWN without wxCB_READONLY leaves the box editable: the eleven sizes are suggestions,
  // and a reader must expect other text or none.
  m_fontSize = new wxComboBox(this, 1014, wxEmptyString, wxDefaultPosition, wxSize(75, -1),
                              static_cast<int>(std::size(sizes)), sizes, wxCB_DROPDOWN);
  m_fontSizeUnit = NewText(this, 1015, "pt", 60);

  auto* const sizer = new wxBoxSizer(wxVERTICAL);
  sizer->AddSpacer(6);
  sizer->Add(m_presetText, 0, wxLEFT | wxRIGHT, 10);
  auto* const presetRow = new wxBoxSizer(wxHORIZONTAL);
  presetRow->Add(m_preset, 0, wxALIGN_CENTER_VERTICAL);
  presetRow->AddSpacer(31);
  presetRow->Add(m_edit, 0, wxALIGN_CENTER_VERTICAL);
  sizer->AddSpacer(3);
  sizer->Add(presetRow, 0, wxLEFT | wxRIGHT, 10);
  sizer->AddSpacer(10);
  sizer->Add(m_pageSize, 0, wxLEFT | wxRIGHT, 10);
  sizer->AddSpacer(10);
  // The arguments are rows, columns, vertical gap and horizontal gap; cells fill row by row, so
  // the order of the Add calls decides the places.
  auto* const grid = new wxFlexGridSizer(2, 2, 8, 26);
  grid->Add(Cell(m_widthText, m_width, m_widthUnit));
  grid->Add(Cell(m_heightText, m_height, m_heightUnit));
  grid->Add(Cell(m_distanceText, m_distance, m_distanceUnit));
  grid->Add(Cell(m_fontSizeText, m_fontSize, m_fontSizeUnit));
  sizer->Add(grid, 0, wxLEFT | wxRIGHT | wxBOTTOM, 10);
  SetSizer(sizer);
  Layout();
}
