/*
 * Builds the layout options page: scale, position, alignment, rotation with flip, and margins,
 * stacked from top to bottom. Controls that are used later are kept in members, which
 * CQorvikLayoutPropertiesView reads directly to set ranges, values and states. The numeric ids
 * form a contract with two other places: the subscriber's event table uses them to find handlers,
 * and the view's label table uses them to translate the static texts. Values, list items and final
 * unit names come from outside, so the constructor leaves a complete but neutral page.
 */
#include "Layout/PageLayoutTab_5_0.h"

#include <wx/choice.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

#include "CustomControl/AnalyticControls.h"
#include "CustomControl/Button.h"
#include "HelperClass/UiResources.h"
#include "Localization/TranslationDictionary.h"
#include "SpinControl/SpinCtrlDbl.h"

namespace {

// The range of 0 to 300 with a step of 0.1 is a starting point. The view later sets its own range
// for width, height and both positions, but gives none to the margins.
wxSpinCtrlDbl* NewSpin(wxWindow* parent, wxWindowID id) {
  auto* const spin = new wxSpinCtrlDbl();
  spin->Create(parent, id, wxEmptyString, wxDefaultPosition, wxSize(75, -1), wxSP_ARROW_KEYS, 0, 300, 0, 0.1, -1,
               "wxSpinCtrlDbl");
  return spin;
}

// Wrap(-1) keeps the label on one line. A size is passed only where the text needs a fixed minimum
// width.
wxStaticText* NewText(wxWindow* parent, wxWindowID id, const wxString& label, const wxSize& size = wxDefaultSize) {
  auto* const text = new wxStaticText(parent, id, label, wxDefaultPosition, size);
  text->Wrap(-1);
  return text;
}

// image names the normal and highlighted picture; its "-disabled" form is the third unless
// the button uses one picture for all three.
CButton_Toggle* NewToggle(wxWindow* parent, wxWindowID id, const wxString& image, const char* tipKey,
                          bool onePicture = false) {
  // For "tbar-align-left" this loads tbar-align-left.png and then tbar-align-left-disabled.png.
  // With onePicture, as for "tbar-chain", no disabled file is looked up, so none has to exist.
  const wxBitmap normal = LoadToolbarIcon(image + ".png", wxBITMAP_TYPE_PNG);
  const wxBitmap disabled =
      onePicture ? normal : LoadToolbarIcon(image + "-disabled.png", wxBITMAP_TYPE_PNG);
  // Translated once, when the button is made; a later language change doesn't reach the tip unless
  // the page is built again.
  const wxString tip = TranslateKey(tipKey);
  auto* const button = new CButton_Toggle(parent, id, normal, normal, disabled, wxDefaultPosition, wxDefaultSize, tip);
  button->SetName("Button_Toggle");
  button->SetToolTip(tip);
  return button;
}

// The icon gets wxID_ANY and no member, since nothing needs to find it again.
wxStaticBitmap* NewIcon(wxWindow* parent, const char* image) {
  return new wxStaticBitmap(parent, wxID_ANY, LoadToolbarIcon(image, wxBITMAP_TYPE_PNG));
}

}  // namespace

CQorvikPageLayoutTab_5_0::CQorvikPageLayoutTab_5_0(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                                   const wxSize& size, long style)
    : wxPanel(parent, id, pos, size, style) {
  auto* const top = new wxBoxSizer(wxVERTICAL);

  // Scale.
  auto* const scale = new wxBoxSizer(wxVERTICAL);
  scale->Add(NewText(this, 1000, "SCALE_PAGE"), 0, wxALL, 5);
  m_scaleMode = GetAnalyticControlFactory()->CreateChoice(this, 1001, wxDefaultPosition, wxSize(235, -1),
                                                          "Scale Job|Tab:Layout|Pane:Layout Options", 0);
  scale->Add(m_scaleMode, 0, wxLEFT | wxRIGHT | wxBOTTOM, 5);
  // One row and 0 columns let wxWidgets work out the column count from the items, here eight
  // including the two spacers. Adding another item just widens the row.
  auto* const scaleRow = new wxFlexGridSizer(1, 0, 0, 0);
  scaleRow->Add(NewText(this, 1002, "W:"), 0, wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT, 5);
  m_width = NewSpin(this, 1003);
  scaleRow->Add(m_width, 0, wxALIGN_CENTER_VERTICAL);
  scaleRow->AddSpacer(8);
  // The link button sits between the two fields it ties together. Its enabled state follows the
  // width field through the view's EnableField.
  m_proportional = NewToggle(this, 1004, "tbar-chain", "kProportional", true);
  scaleRow->Add(m_proportional, 0, wxALIGN_CENTER_VERTICAL);
  scaleRow->AddSpacer(5);
  scaleRow->Add(NewText(this, 1005, "H:"), 0, wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT, 5);
  m_height = NewSpin(this, 1006);
  scaleRow->Add(m_height, 0, wxALIGN_CENTER_VERTICAL);
  // The fixed 40 pixels leave room for a unit name as well as "%", because the view changes this
  // text without laying the page out again.
  m_scaleUnit = NewText(this, 1007, "%", wxSize(40, -1));
  scaleRow->Add(m_scaleUnit, 0, wxALIGN_CENTER_VERTICAL | wxLEFT, 5);
  scale->Add(scaleRow, 0, wxBOTTOM, 5);
  top->Add(scale, 0, wxEXPAND);

  // Position.
  auto* const position = new wxBoxSizer(wxVERTICAL);
  position->Add(NewText(this, 1008, "Postion"), 0, wxALL, 5);
  auto* const positionRow = new wxBoxSizer(wxHORIZONTAL);
  positionRow->Add(NewText(this, 1009, "X:"), 0, wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT, 5);
  m_positionX = NewSpin(this, 1010);
  positionRow->Add(m_positionX, 0, wxALIGN_CENTER_VERTICAL);
  positionRow->AddSpacer(60);
  positionRow->Add(NewText(this, 1011, "Y:"), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 5);
  m_positionY = NewSpin(this, 1012);
  positionRow->Add(m_positionY, 0, wxALIGN_CENTER_VERTICAL);
  // This starting text lasts until the view's UpdateUnitLabels puts in the name of the current
  // unit.
  m_positionUnit = NewText(this, 1013, "Inch");
  positionRow->Add(m_positionUnit, 0, wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT, 5);
  position->Add(positionRow, 0, wxBOTTOM, 5);
  top->Add(position, 0, wxEXPAND);

  // Alignment.
  auto* const alignment = new wxBoxSizer(wxVERTICAL);
  alignment->Add(NewText(this, 1014, "Alignment"), 0, wxALL, 5);
  auto* const alignRow = new wxBoxSizer(wxHORIZONTAL);
  alignRow->Add(NewText(this, 1015, "H:"), 0, wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT, 5);
  // The three buttons are independent toggles. Nothing on this page releases one when another is
  // pressed, so keeping them exclusive is up to the code that handles the click.
  m_alignLeft = NewToggle(this, 16539, "tbar-align-left", "kAlignLeftEdges");
  m_alignHCenter = NewToggle(this, 16540, "tbar-hcenter", "kAlignHorizCenters");
  m_alignRight = NewToggle(this, 16541, "tbar-align-right", "kAlignRightEdges");
  for (CButton_Toggle* button : {m_alignLeft, m_alignHCenter, m_alignRight}) alignRow->Add(button, 0, wxALIGN_CENTER_VERTICAL);
  // An empty item at least 40 pixels wide with proportion 1. It takes the spare width and so
  // pushes the vertical buttons to the right edge, which works only because the row is added with
  // wxEXPAND.
  alignRow->Add(40, 0, 1);
  alignRow->Add(NewText(this, 1016, "V:"), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 5);
  m_alignTop = NewToggle(this, 16525, "tbar-align-top", "kAlignUpperEdges");
  m_alignVCenter = NewToggle(this, 16526, "tbar-vcenter", "kAlignVerticalCenters");
  m_alignBottom = NewToggle(this, 16527, "tbar-align-bottom", "kAlignLowerEdges");
  for (CButton_Toggle* button : {m_alignTop, m_alignVCenter, m_alignBottom}) alignRow->Add(button, 0, wxALIGN_CENTER_VERTICAL);
  alignment->Add(alignRow, 0, wxEXPAND | wxRIGHT | wxBOTTOM, 5);
  top->Add(alignment, 0, wxEXPAND);

  // Rotation, which takes the spare height.
  auto* const rotation = new wxBoxSizer(wxVERTICAL);
  rotation->Add(NewText(this, 1017, "ROTATE"), 0, wxALL, 5);
  auto* const rotationRow = new wxBoxSizer(wxHORIZONTAL);
  m_rotation = GetAnalyticControlFactory()->CreateChoice(this, 1018, wxDefaultPosition, wxSize(160, -1),
                                                         "Rotate Job|Tab:Layout|Pane:Layout Options", 0);
  rotationRow->Add(m_rotation, 0, wxALIGN_CENTER_VERTICAL | wxLEFT, 5);
  // An empty panel painted in the shadow colour serves as a vertical line. wxEXPAND stretches it
  // to the row's height; with its minimum of 20 and a border of 10 above and below, the row is at
  // least 40 pixels high.
  auto* const separator = new wxPanel(this, wxID_ANY);
  separator->SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNSHADOW));
  separator->SetMinSize(wxSize(1, 20));
  rotationRow->Add(separator, 0, wxEXPAND | wxALL, 10);
  m_flipHorizontal = NewToggle(this, 16529, "tbar-flip-horizontal", "kMenuFlipHorizontal");
  m_flipVertical = NewToggle(this, 16530, "tbar-flip-vertical", "kMenuFlipVertical");
  rotationRow->Add(m_flipHorizontal, 0, wxALIGN_CENTER_VERTICAL);
  rotationRow->Add(m_flipVertical, 0, wxALIGN_CENTER_VERTICAL);
  rotation->Add(rotationRow, 0);
  // The only section with a nonzero proportion, so when the page is taller than it needs to be,
  // the gap opens under this row and the margins stay at the bottom.
  top->Add(rotation, 1, wxEXPAND);

  // Margins: top and bottom / the link / left and right.
  auto* const margin = new wxBoxSizer(wxVERTICAL);
  margin->Add(NewText(this, 1019, "Margin"), 0, wxALL, 5);
  // The grid fills row by row, so its nine items must be added in exactly this order. Leaving out
  // an empty cell would move everything after it one place to the left.
  auto* const grid = new wxFlexGridSizer(3, 3, 0, 0);
  auto* const topCell = new wxBoxSizer(wxHORIZONTAL);
  topCell->Add(NewIcon(this, "tbar-margin-top.png"), 0, wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT, 5);
  m_marginTop = NewSpin(this, 1020);
  topCell->Add(m_marginTop, 0, wxALIGN_CENTER_VERTICAL);
  grid->Add(topCell, 0);
  // Holds the middle column at 5 pixels or more in this row. The column takes its widest item, so
  // the 25 pixel link button below decides the real width.
  grid->AddSpacer(5);
  auto* const bottomCell = new wxBoxSizer(wxHORIZONTAL);
  bottomCell->Add(NewIcon(this, "tbar-margin-bottom.png"), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 5);
  m_marginBottom = NewSpin(this, 1021);
  bottomCell->Add(m_marginBottom, 0, wxALIGN_CENTER_VERTICAL);
  m_marginUnitTop = NewText(this, 1022, "mm");
  bottomCell->Add(m_marginUnitTop, 0, wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT, 5);
  grid->Add(bottomCell, 0);
  // Empty cells on both sides of the link button keep it in the middle column, between the two
  // rows of margins.
  grid->AddStretchSpacer();
  m_marginLink = NewToggle(this, 16534, "tbar-chain", "k_Client_LinkToolTip", true);
  grid->Add(m_marginLink, 0, wxALIGN_CENTER);
  grid->AddStretchSpacer();
  auto* const leftCell = new wxBoxSizer(wxHORIZONTAL);
  leftCell->Add(NewIcon(this, "tbar-margin-left.png"), 0, wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT, 5);
  m_marginLeft = NewSpin(this, 1023);
  leftCell->Add(m_marginLeft, 0, wxALIGN_CENTER_VERTICAL);
  grid->Add(leftCell, 0);
  grid->AddSpacer(5);
  auto* const rightCell = new wxBoxSizer(wxHORIZONTAL);
  rightCell->Add(NewIcon(this, "tbar-margin-right.png"), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 5);
  m_marginRight = NewSpin(this, 1024);
  rightCell->Add(m_marginRight, 0, wxALIGN_CENTER_VERTICAL);
  // Despite its name, this label stands after the right margin and serves both fields of the row,
  // as m_marginUnitTop does for top and bottom.
  m_marginUnitLeft = NewText(this, 1025, "mm");
  rightCell->Add(m_marginUnitLeft, 0, wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT, 5);
  grid->Add(rightCell, 0);
  margin->Add(grid, 0, wxBOTTOM, 5);
  top->Add(margin, 0, wxEXPAND);

  // SetSizer hands the whole sizer tree to the page, which deletes it later. The Fit that follows
  // uses the untranslated labels, which is why the view fits the page again after translating.
  SetSizer(top);
  top->Fit(this);
}
