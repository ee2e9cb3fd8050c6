/*
 * Builds the layout panel for splitting a print into tiles, with a preset bar, a choice of tiling
 * mode, tile size and count, footer options, an overlap button and nesting settings. All the work
 * happens in the constructor, which first creates the controls as children of the panel and then
 * places them in nested sizers. Small local helpers give the spin boxes and check boxes a uniform
 * setup. Nothing here reads the values back or reacts to input; the controls are kept in members
 * so that other code can reach them.
 */
#include "Layout/TilingTabForm.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/statline.h>
#include <wx/stattext.h>

#include "CustomControl/AnalyticControls.h"
#include "CustomControl/ControlFactory.h"
#include "CustomControl/Labels.h"
#include "CustomControl/VarnockTextCtrl.h"
#include "LayoutFormParts.h"
#include "Preset/Preset_UI.h"
#include "SpinControl/SpinCtrlDbl.h"

namespace {

// Two-step creation: the default constructor makes no native window, so Create must run before the
// control is used. The parent window then owns the control, so callers never delete it. The lower
// limit is fixed at 0 and the step at 0.1. The starting value is passed twice, as text and as a
// number, and the two should be kept equal, as in "21" and 21.
wxSpinCtrlDbl* NewSpin(wxWindow* parent, wxWindowID id, const char* value, double maximum, double initial) {
  auto* const spin = new wxSpinCtrlDbl();
  spin->Create(parent, id, value, wxDefaultPosition, wxSize(75, -1), wxSP_ARROW_KEYS, 0, maximum, initial, 0.1, -1,
               "wxSpinCtrlDbl");
  return spin;
}

// The label is what the user sees, while the analytics string is a separate identifier handed to
// the factory, so changing one does not change the other. A minWidth of -1 leaves the width to the
// control's default.
wxCheckBox* NewCheck(wxWindow* parent, wxWindowID id, const wxString& label, const char* analytics, int minWidth = -1) {
  wxCheckBox* const box = GetAnalyticControlFactory()->CreateCheckBox(
      parent, id, label, wxDefaultPosition, wxSize(minWidth, -1), 0, wxDefaultValidator, wxCheckBoxNameStr, analytics);
  return box;
}

}  // namespace

// Window ids run from 1000 to 1036 in creation order. Creation order also sets the default
// keyboard tab order, so moving a control in the sizers alone leaves its tab position unchanged.
CQorvikTilingTab_5_0::CQorvikTilingTab_5_0(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                                           long style)
    : wxPanel(parent, id, pos, size, style) {
  m_presetBar = GetControlFactory()->CreatePresetUI(this, 1000);
  m_presetBar->SetMinSize(wxSize(323, -1));
  auto* const line1 = new wxStaticLine(this, 1001);
  // wxRB_GROUP starts a new group; the next two radio buttons lack the flag and so join it, which
  // makes the three mutually exclusive. A button inserted between them with this flag would split
  // the group.
  m_standard = new wxRadioButton(this, 1002, "kStandardTiling", wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
  m_standard->SetValue(true);
  m_custom = new wxRadioButton(this, 1003, "kStandardTiling");
  m_custom->SetValue(true);
  m_numberOfTiles = new wxRadioButton(this, 1004, "kNumberOfTiles");
  // Selecting one button of a group clears the others, so the last call decides: the panel opens
  // with m_numberOfTiles selected.
  m_numberOfTiles->SetValue(true);
  m_tileSizeText = NewText(this, 1005, "Tile Size");
  m_widthIcon = NewIcon(this, 1006);
  m_tileWidth = NewSpin(this, 1007, "21", 1000000, 21);
  m_heightIcon = NewIcon(this, 1008);
  m_tileHeight = NewSpin(this, 1009, "29", 1000000, 29);
  m_sizeUnit = new CTransparentStaticText(this, 1010, "mm");
  m_tilesText = NewText(this, 1011, "Number of Tiles");
  m_acrossIcon = NewIcon(this, 1012);
  m_tilesAcross = NewSpin(this, 1013, "4", 100, 4);
  m_downIcon = NewIcon(this, 1014);
  m_tilesDown = NewSpin(this, 1015, "3", 100, 3);
  // Kept in a member, unlike the other separators, because it is hidden together with the rotation
  // check box below. Sizers skip hidden windows, so neither takes up space; after showing them the
  // panel must be laid out again.
  m_rotateLine = new wxStaticLine(this, 1016, wxDefaultPosition, wxSize(370, -1));
  m_rotateLine->Hide();
  m_rotate180 = NewCheck(this, 1017, "Automatically rotate every other tile by 180",
                         "Rotate second tile by 180|Tab:Layout|Pane:Tiling");
  m_rotate180->Hide();
  auto* const line2 = new wxStaticLine(this, 1018, wxDefaultPosition, wxSize(370, -1));
  m_footerHeading = NewText(this, 1019, "kTileFooter");
  // The width of 143 is also given to m_printFileName, the first box of the next row, so that the
  // second boxes of both rows line up.
  m_printTileNumber = NewCheck(this, 1020, "k_Client_PrintPrinterName", "Tile Number|Tab:Layout|Pane:Tiling", 143);
  m_printPrinterName = NewCheck(this, 1021, "k_Client_PrintPrinterName", "Tile Name|Tab:Layout|Pane:Tiling");
  m_printFileName = NewCheck(this, 1022, "kPrintFileName", "Printer Name|Tab:Layout|Pane:Tiling", 143);
  m_printResolution =
      NewCheck(this, 1023, "k_Client_PrintPrinteresolution", "Printer Resolution|Tab:Layout|Pane:Tiling");
  m_customTextLabel = NewText(this, 1024, "Custom Text");
  m_customText = new VarnockTextCtrl(this, 1025, wxEmptyString, wxDefaultPosition, wxSize(235, -1));
  auto* const line3 = new wxStaticLine(this, 1026, wxDefaultPosition, wxSize(370, -1));
  m_overlapGlue = GetAnalyticControlFactory()->CreateFlatButton(this, 1027, "Overlap / Glue", wxDefaultPosition,
                                                                wxDefaultSize, "Overlap / Glue|Tab:Layout|Pane:Tiling");
  m_nestAll = NewCheck(this, 1028, "Print tiles as nesting", "Nest all Tiles|Tab:Layout|Pane:Tiling");
  m_allowRotation = NewCheck(this, 1029, "Allow rotation", "Allow Rotation|Tab:Layout|Pane:Tiling");
  m_spacingText = NewText(this, 1030, "Spacing between nesting elements");
  m_rowsIcon = NewIcon(this, 1031);
  m_spacingRows = NewSpin(this, 1032, "0", 100, 0);
  m_columnsIcon = NewIcon(this, 1033);
  m_spacingColumns = NewSpin(this, 1034, "0", 100, 0);
  m_spacingUnit = new CTransparentStaticText(this, 1035, "cm");
  auto* const line4 = new wxStaticLine(this, 1036, wxDefaultPosition, wxSize(370, -1));

  auto* const sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(m_presetBar, 0, wxALL, 5);
  sizer->Add(line1, 0, wxEXPAND | wxALL, 5);
  auto* const radios = new wxBoxSizer(wxHORIZONTAL);
  radios->Add(m_standard, 0, wxALIGN_CENTER_VERTICAL);
  radios->AddSpacer(24);
  radios->Add(m_custom, 0, wxALIGN_CENTER_VERTICAL);
  radios->AddSpacer(24);
  radios->Add(m_numberOfTiles, 0, wxALIGN_CENTER_VERTICAL);
  sizer->Add(radios, 0, wxALL, 5);
  sizer->Add(m_tileSizeText, 0, wxALL, 5);
  // The top border is left out because the heading above already adds 5 pixels below itself; with
  // wxALL the gap would grow from 5 to 10.
  sizer->Add(Row({m_widthIcon, m_tileWidth, m_heightIcon, m_tileHeight, m_sizeUnit}, 1, 70), 0,
             wxLEFT | wxRIGHT | wxBOTTOM, 5);
  sizer->Add(m_tilesText, 0, wxALL, 5);
  sizer->Add(Row({m_acrossIcon, m_tilesAcross, m_downIcon, m_tilesDown}, 1, 70), 0, wxLEFT | wxRIGHT | wxBOTTOM, 5);
  sizer->Add(m_rotateLine, 0, wxEXPAND | wxALL, 5);
  sizer->Add(m_rotate180, 0, wxALL, 5);
  sizer->Add(line2, 0, wxEXPAND | wxALL, 5);
  sizer->Add(m_footerHeading, 0, wxALL, 5);
  sizer->Add(Row({m_printTileNumber, m_printPrinterName}), 0, wxLEFT | wxRIGHT | wxBOTTOM, 5);
  sizer->Add(Row({m_printFileName, m_printResolution}), 0, wxLEFT | wxRIGHT | wxBOTTOM, 5);
  sizer->Add(m_customTextLabel, 0, wxALL, 5);
  sizer->Add(m_customText, 0, wxLEFT | wxRIGHT | wxBOTTOM, 5);
  sizer->Add(line3, 0, wxEXPAND | wxALL, 5);
  sizer->Add(m_overlapGlue, 0, wxALL, 5);
  // The nesting controls get their own sizer, including the closing separator, so the whole block
  // can be handled as one unit.
  auto* const nesting = new wxBoxSizer(wxVERTICAL);
  nesting->Add(m_nestAll, 0, wxALL, 5);
  nesting->Add(m_allowRotation, 0, wxALL, 5);
  nesting->Add(m_spacingText, 0, wxALL, 5);
  nesting->Add(Row({m_rowsIcon, m_spacingRows, m_columnsIcon, m_spacingColumns, m_spacingUnit}, 1, 8), 0,
               wxLEFT | wxRIGHT | wxBOTTOM, 5);
  nesting->Add(line4, 0, wxEXPAND | wxALL, 5);
  sizer->Add(nesting, 0, wxEXPAND);
  // A non-owning pointer: the outer sizer owns this one since the Add above, so it must not be
  // deleted here and is valid only as long as the outer sizer lives.
  m_nestingSizer = nesting;
  // The panel takes ownership of the sizer. Fit comes last because it sizes the panel to the items
  // present and visible at that moment, replacing the size passed to the constructor; the hidden
  // rotation controls are not counted.
  SetSizer(sizer);
  sizer->Fit(this);
}
