/*
 * Builds the media settings panel: a source choice, a format choice with buttons to add and delete
 * a custom format, spin controls for width and height, and two lines of text for the corrected
 * size. The constructor does all the work and keeps the controls in members; it binds no events
 * and passes no entries to the choices. The two outer blocks share one vertical sizer, in which
 * only the lower one stretches.
 */
#include "MediaPresetSettings/MediaSettingForm.h"

#include <wx/choice.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/stattext.h>

#include "CustomControl/AnalyticControls.h"
#include "CustomControl/Button.h"
#include "CustomControl/Labels.h"
#include "HelperClass/UiResources.h"
#include "SpinControl/SpinCtrlDbl.h"

namespace {

// Holds only the pane, since the tab differs by control: "Create Custom Media|Tab:Printer" becomes
// "Create Custom Media|Tab:Printer|Pane:Media Settings".
const wxString kPane = "|Pane:Media Settings";

// The stem selects three images: "qorvik_add" loads qorvik_add_active.png, qorvik_add_over.png and
// qorvik_add_disabled.png. A new button needs all three files under that pattern.
CImageButton* NewImageButton(wxWindow* parent, int id, const char* text, const char* stem, const char* analytics) {
  const wxBitmap normal = LoadIcon(wxString(stem) + "_active.png", wxBITMAP_TYPE_PNG);
  const wxBitmap hover = LoadIcon(wxString(stem) + "_over.png", wxBITMAP_TYPE_PNG);
  const wxBitmap disabled = LoadIcon(wxString(stem) + "_disabled.png", wxBITMAP_TYPE_PNG);
  CImageButton* const button = GetAnalyticControlFactory()->CreateImageButton(
      parent, id, normal, hover, disabled, wxDefaultPosition, wxSize(20, 20), text, wxString(analytics) + kPane);
  // Drawn buttons report no best size of their own: the sizers keep the 20 x 20.
  button->SetInitialSize(wxSize(20, 20));
  // Fill and border get one and the same system colour, so that no frame stands out round the icon
  // in the normal state.
  const wxColour background = wxSystemSettings::GetColour(static_cast<wxSystemColour>(18));
  button->SetBackgroundColour(background);
  button->SetNormalBackgroundColour(background);
  button->SetNormalBorderColour(background);
  return button;
}

wxSpinCtrlDbl* NewSettingSpin(wxWindow* parent, int id) {
  auto* const spin = new wxSpinCtrlDbl();
  spin->Create(parent, id, "0", wxDefaultPosition, wxSize(75, -1), wxSP_ARROW_KEYS, 0, 100, 0, 0.1, -1,
               "wxSpinCtrlDbl");
  return spin;
}

// No column is growable, so spare width does not pull the cells apart.
wxFlexGridSizer* NewSettingGrid(int columns) {
  auto* const grid = new wxFlexGridSizer(0, columns, 0, 0);
  grid->SetFlexibleDirection(wxBOTH);
  grid->SetNonFlexibleGrowMode(wxFLEX_GROWMODE_SPECIFIED);
  return grid;
}

}  // namespace

CQorvikMediaMediaSetting::CQorvikMediaMediaSetting(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                                   const wxSize& size, long style)
    : wxPanel(parent, id, pos, size, style) {
  const auto Label = [this](int labelId, const char* text) {
    auto* const label = new CTransparentStaticText(this, labelId, text);
    label->Wrap(0);
    return label;
  };
  m_outerSizer = new wxBoxSizer(wxVERTICAL);
  auto* const block = new wxBoxSizer(wxVERTICAL);
  m_sizeHeading = Label(1000, "Media size");
  block->Add(m_sizeHeading, 0, wxTOP, 12);
  block->Add(new wxStaticLine(this, 1001, wxDefaultPosition, wxSize(20, -1), wxLI_HORIZONTAL), 0, wxEXPAND | wxTOP, 11);
  block->AddSpacer(5);
  m_sourceLabel = Label(1002, "Source");
  m_sourceChoice = GetAnalyticControlFactory()->CreateChoice(this, 1003, wxDefaultPosition, wxSize(235, -1),
                                                             "Media Source|Tab:Media" + kPane, 0);
  block->Add(m_sourceLabel, 0, 0, 0);
  block->Add(m_sourceChoice, 0, wxTOP, 5);
  block->AddSpacer(6);
  m_formatLabel = Label(1004, "Format");
  block->Add(m_formatLabel, 0, 0, 0);
  // The three columns hold the choice and its two buttons in a single row.
  wxFlexGridSizer* const formatRow = NewSettingGrid(3);
  m_formatChoice = GetAnalyticControlFactory()->CreateChoice(this, 1005, wxDefaultPosition, wxSize(235, -1),
                                                             "Media Format|Tab:Media" + kPane, 0);
  m_addButton = NewImageButton(this, 1006, "Add", "qorvik_add", "Create Custom Media|Tab:Printer");
  m_deleteButton = NewImageButton(this, 1007, "Delete", "qorvik_delete", "Delete Custom Media|Tab:Printer");
  formatRow->Add(m_formatChoice, 0, wxALIGN_CENTER_VERTICAL, 0);
  formatRow->Add(m_addButton, 0, wxLEFT | wxRIGHT | wxALIGN_CENTER_VERTICAL, 5);
  formatRow->Add(m_deleteButton, 0, wxLEFT | wxRIGHT | wxALIGN_CENTER_VERTICAL, 5);
  block->Add(formatRow, 0, 0, 0);
  block->AddSpacer(5);
  wxFlexGridSizer* const sizeGrid = NewSettingGrid(2);
  m_widthLabel = Label(1008, "Width");
  m_heightLabel = Label(1009, "Height");
  m_widthSpin = NewSettingSpin(this, 1010);
  m_heightSpin = NewSettingSpin(this, 1011);
  m_unitLabel = Label(1012, "inch");
  // The grid fills row by row, so both captions must be added before the two cells to stand above
  // them.
  sizeGrid->Add(m_widthLabel, 0, 0, 0);
  sizeGrid->Add(m_heightLabel, 0, 0, 0);
  // The grid has no gaps of its own. The 35 pixels after the spin control part the columns, which
  // makes the first about 75 + 35 = 110 wide.
  auto* const widthCell = new wxBoxSizer(wxHORIZONTAL);
  widthCell->Add(m_widthSpin, 0, wxALIGN_CENTER_VERTICAL, 0);
  widthCell->Add(35, 5);
  auto* const heightCell = new wxBoxSizer(wxHORIZONTAL);
  heightCell->Add(m_heightSpin, 0, wxALIGN_CENTER_VERTICAL, 0);
  // The one unit label stands after the height and serves both numbers.
  heightCell->Add(m_unitLabel, 0, wxLEFT | wxALIGN_CENTER_VERTICAL, 5);
  sizeGrid->Add(widthCell, 0, 0, 0);
  sizeGrid->Add(heightCell, 0, 0, 0);
  block->Add(sizeGrid, 0, 0, 0);
  block->Add(0, 16, 1, wxEXPAND, 0);
  m_outerSizer->Add(block, 0, wxEXPAND | wxALL, 1);

  m_correctedSizer = new wxBoxSizer(wxVERTICAL);
  m_correctedCaption = new wxStaticText(this, 1013, "MyLabel");
  m_correctedSize = new wxStaticText(this, 1014, "MyLabel");
  m_correctedSizer->Add(m_correctedCaption, 0, 0, 0);
  m_correctedSizer->Add(m_correctedSize, 0, wxTOP, 5);
  // Takes the height that the block above leaves over. The texts inside have no proportion, so
  // they stay at the top of it.
  m_outerSizer->Add(m_correctedSizer, 1, wxEXPAND, 0);

  // Ownership of the sizers passes to the panel, and only then can Layout and Fit use them.
  SetSizer(m_outerSizer);
  Layout();
  m_outerSizer->Fit(this);
}
