/*
 * Creates the form's controls and lays them out. Small helpers build the repeated pieces: number
 * fields, texts, chain buttons, icons and the rows that combine them. The constructor first
 * creates the controls, then nests the rows in one vertical sizer. The window ids are the link to
 * the subscriber's event table, and the zeros in the fields are only starting values until the
 * presenter fills in those of the ticket.
 */
#include "TilingOverlapDlg/TilingOverlapPanel.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/statline.h>

#include "CustomControl/AnalyticControls.h"
#include "CustomControl/ColorPicker.h"
#include "CustomControl/ControlFactory.h"
#include "CustomControl/Labels.h"
#include "CustomControl/TextCtrlWithNavigation.h"
#include "HelperClass/UiResources.h"
#include "SpinControl/SpinCtrlDbl.h"
#include "custom_control/ToggleButton.h"

namespace {

// The overlap, glue, length and distance fields all come from here, so a change to the limits or
// the step applies to each of them. The default constructor makes no window yet; Create does, and
// ties the control to its parent, which later destroys it.
wxSpinCtrlDbl* NewSpin(wxWindow* parent, wxWindowID id, int width) {
  auto* const spin = new wxSpinCtrlDbl();
  spin->Create(parent, id, "0", wxDefaultPosition, wxSize(width, 24), 0, 0, 300, 1, 0.1, -1, "wxSpinCtrlDbl");
  spin->SetFont(wxFont(wxFontInfo(10)));
  return spin;
}

CTransparentStaticText* NewText(wxWindow* parent, wxWindowID id, const wxString& label) {
  auto* const text = new CTransparentStaticText(parent, id, label);
  // A negative width turns wrapping off, so the label stays on one line.
  text->Wrap(-1);
  return text;
}

CTransparentToggleButtonWhiteBackGround* NewChain(wxWindow* parent, wxWindowID id, const wxColour& colour) {
  // One bitmap serves for all four image arguments, so the images do not tell the button's states
  // apart.
  const wxBitmap chain = LoadToolbarIcon("tbar-chain.png", wxBITMAP_TYPE_PNG);
  auto* const button = new CTransparentToggleButtonWhiteBackGround(parent, id, wxEmptyString, chain, chain, chain,
                                                                   chain, colour, false, wxTRANSPARENT_WINDOW);
  // Equal minimum and maximum sizes pin the button to 24 by 24 pixels, whatever size it would
  // choose itself.
  button->SetMinSize(wxSize(24, 24));
  button->SetMaxSize(wxSize(24, 24));
  return button;
}

wxStaticBitmap* NewIcon(wxWindow* parent, const char* name) {
  return new wxStaticBitmap(parent, wxID_ANY, LoadIcon(name, wxBITMAP_TYPE_PNG));
}

// A row of a margin icon and its field, optionally followed by the unit text.
wxBoxSizer* FieldRow(wxStaticBitmap* icon, wxWindow* field, wxWindow* unit = nullptr) {
  // The row belongs to nobody until the caller adds it to another sizer, which then owns it; the
  // outermost sizer goes to the panel through SetSizer.
  auto* const row = new wxBoxSizer(wxHORIZONTAL);
  row->Add(icon, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 4);
  row->Add(field, 0, wxALIGN_CENTER_VERTICAL);
  // Only the left and right rows pass a unit, so each line reads as two fields followed by one
  // unit text.
  if (unit) row->Add(unit, 0, wxALIGN_CENTER_VERTICAL | wxLEFT, 4);
  return row;
}

// Top and bottom fields, the chain button, then left and right fields with their units.
wxBoxSizer* SidesRow(wxBoxSizer* top, wxBoxSizer* bottom, wxWindow* chain, wxBoxSizer* left, wxBoxSizer* right) {
  // Two columns and not a grid, so that the chain button can be centred against both lines. With
  // fields 24 high, icons no taller and a gap of 4, a column is 52 high and the button starts 14
  // below its top.
  auto* const first = new wxBoxSizer(wxVERTICAL);
  first->Add(top, 0, wxBOTTOM, 4);
  first->Add(bottom, 0);
  auto* const second = new wxBoxSizer(wxVERTICAL);
  second->Add(left, 0, wxBOTTOM, 4);
  second->Add(right, 0);
  auto* const row = new wxBoxSizer(wxHORIZONTAL);
  row->Add(first, 0, wxALIGN_CENTER_VERTICAL);
  row->Add(chain, 0, wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT, 6);
  row->Add(second, 0, wxALIGN_CENTER_VERTICAL);
  return row;
}

}  // namespace

TilingOverlapPanel::TilingOverlapPanel(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                                       long style, const wxString& name)
    : wxPanel(parent, id, pos, size, style, name) {
  SetBackgroundColour(*wxWHITE);  // the chain buttons and transparent texts paint over white
  IControlFactory* const factory = GetAnalyticControlFactory();

  m_overlapHeading = NewText(this, 16240, "OVERLAPPING");
  m_overlapTopIcon = NewIcon(this, "tiling-top-margin.png");
  m_overlapTop = NewSpin(this, 16241, 60);
  m_overlapBottomIcon = NewIcon(this, "tiling-bottom-margin.png");
  // Controls are created in the order top, bottom, chain, left, right, which is also the default
  // Tab order. The ids run differently: left, 16242, comes before bottom, 16244.
  m_overlapBottom = NewSpin(this, 16244, 60);
  m_overlapChain = NewChain(this, 16262, wxColour(0, 0, 0));
  m_overlapLeftIcon = NewIcon(this, "tiling-left-margin.png");
  m_overlapLeft = NewSpin(this, 16242, 60);
  m_overlapLeftUnit = NewText(this, 16243, "mm");
  m_overlapRightIcon = NewIcon(this, "tiling-right-margin.png");
  m_overlapRight = NewSpin(this, 16245, 60);
  m_overlapRightUnit = NewText(this, 16246, "mm");

  // The ids of the texts and fields are those of the overlap block plus 7, so top 16241 becomes
  // 16248. The chain buttons, 16262 and 16263, do not follow this.
  m_glueHeading = NewText(this, 16247, "GLUE AREA");
  m_glueTopIcon = NewIcon(this, "tiling-top-margin.png");
  m_glueTop = NewSpin(this, 16248, 60);
  m_glueBottomIcon = NewIcon(this, "tiling-bottom-margin.png");
  m_glueBottom = NewSpin(this, 16251, 60);
  m_glueChain = NewChain(this, 16263, wxColour(212, 212, 212));
  m_glueLeftIcon = NewIcon(this, "tiling-left-margin.png");
  m_glueLeft = NewSpin(this, 16249, 60);
  m_glueLeftUnit = NewText(this, 16250, "mm");
  m_glueRightIcon = NewIcon(this, "tiling-right-margin.png");
  m_glueRight = NewSpin(this, 16252, 60);
  m_glueRightUnit = NewText(this, 16253, "mm");

  m_glueOnOverlapOnly = factory->CreateCheckBox(this, 1000, "Apply glue area to overlapping only", wxDefaultPosition,
                                                wxDefaultSize, 0, wxDefaultValidator, wxCheckBoxNameStr,
                                                "Apply glue area to overlapping only|Tab:Layout|Pane:Tiling");
  auto* const line1 = new wxStaticLine(this, wxID_ANY);
  m_marksHeading = factory->CreateLabelWithEllipsis(this, 16254, "OVRELAPPING MARKS", wxDefaultPosition,
                                                    wxDefaultSize, 0, wxASCII_STR(wxStaticTextNameStr));
  m_thicknessLabel = NewText(this, 1001, "Line Thickness");
  m_markType = factory->CreateChoice(this, 1002, wxDefaultPosition, wxSize(100, -1),
                                     "Overlapping Marks|Tab:Layout|Pane:Tiling", 0);
  m_markColour = factory->CreateColorPicker(this, 16255, wxDefaultPosition, wxSize(20, 20));
  m_markColour->SetName("VarnockColorPicker");
  m_lengthLabel = NewText(this, 16257, "Length");
  m_markLength = NewSpin(this, 16258, 80);
  m_lengthUnit = NewText(this, 1003, "mm");
  // The two process styles hand Enter and Tab to this control as events; without them the keys
  // would go to the dialog's default button and to the focus navigation.
  m_markWidth = new wxTextCtrlWithNavigation(this, 16256, wxEmptyString, wxDefaultPosition, wxSize(50, 24),
                                             wxTE_PROCESS_ENTER | wxTE_PROCESS_TAB, wxDefaultValidator,
                                             wxASCII_STR(wxTextCtrlNameStr), true, true);
  // The font comes before the minimum size, because GetTextExtent measures in the control's
  // current font. A text 45 wide gives a width of 61; one 30 wide would give 46, so the 50 stays.
  m_markWidth->SetFont(wxFont(wxFontInfo(10)));
  // 50 pixels cut a three-decimal number in the GTK frame; the text's own width wins.
  m_markWidth->SetMinSize(wxSize(std::max(50, m_markWidth->GetTextExtent("000.000").x + 16), 24));
  // No entries are given here; the presenter supplies the unit names through SetMarkWidthUnits
  // when the dialog is initialised.
  m_markWidthUnit = factory->CreateChoice(this, 1004, wxDefaultPosition, wxDefaultSize,
                                          "Overlapping Marks Unit|Tab:Layout|Pane:Tiling", 0);
  m_distanceLabel = NewText(this, 16259, "Distance");
  m_markDistance = NewSpin(this, 16260, 80);
  m_distanceUnit = NewText(this, 1005, "mm");
  auto* const line2 = new wxStaticLine(this, wxID_ANY);

  auto* const sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(m_overlapHeading, 0, wxALL, 5);
  sizer->Add(SidesRow(FieldRow(m_overlapTopIcon, m_overlapTop), FieldRow(m_overlapBottomIcon, m_overlapBottom),
                      m_overlapChain, FieldRow(m_overlapLeftIcon, m_overlapLeft, m_overlapLeftUnit),
                      FieldRow(m_overlapRightIcon, m_overlapRight, m_overlapRightUnit)),
             0, wxLEFT | wxRIGHT | wxBOTTOM, 5);
  sizer->Add(m_glueHeading, 0, wxALL, 5);
  sizer->Add(SidesRow(FieldRow(m_glueTopIcon, m_glueTop), FieldRow(m_glueBottomIcon, m_glueBottom), m_glueChain,
                      FieldRow(m_glueLeftIcon, m_glueLeft, m_glueLeftUnit),
                      FieldRow(m_glueRightIcon, m_glueRight, m_glueRightUnit)),
             0, wxLEFT | wxRIGHT | wxBOTTOM, 5);
  sizer->Add(m_glueOnOverlapOnly, 0, wxALL, 5);
  // wxEXPAND draws the line across the whole panel; the field rows do without it and keep their
  // natural width.
  sizer->Add(line1, 0, wxEXPAND | wxALL, 5);
  sizer->Add(m_marksHeading, 0, wxEXPAND | wxALL, 5);
  // In this row and the next, a gap of 4 joins what belongs together and a gap of 12 sets the
  // length or distance group apart.
  auto* const typeRow = new wxBoxSizer(wxHORIZONTAL);
  typeRow->Add(m_markType, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 4);
  typeRow->Add(m_markColour, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 12);
  typeRow->Add(m_lengthLabel, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 4);
  typeRow->Add(m_markLength, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 4);
  typeRow->Add(m_lengthUnit, 0, wxALIGN_CENTER_VERTICAL);
  sizer->Add(typeRow, 0, wxLEFT | wxRIGHT | wxBOTTOM, 5);
  // The label names the field beside it, not the row of the mark type above.
  auto* const widthRow = new wxBoxSizer(wxHORIZONTAL);
  widthRow->Add(m_thicknessLabel, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 4);
  widthRow->Add(m_markWidth, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 4);
  widthRow->Add(m_markWidthUnit, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 12);
  widthRow->Add(m_distanceLabel, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 4);
  widthRow->Add(m_markDistance, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 4);
  widthRow->Add(m_distanceUnit, 0, wxALIGN_CENTER_VERTICAL);
  sizer->Add(widthRow, 0, wxLEFT | wxRIGHT | wxBOTTOM, 5);
  sizer->Add(line2, 0, wxEXPAND | wxALL, 5);
  // The items above have proportion 0, so this spacer takes all spare height and the rows stay at
  // the top when the dialog makes the panel taller.
  sizer->AddStretchSpacer();
  SetSizer(sizer);
  // Sizes the panel to what its rows need, in place of the size passed in; in the dialog the
  // parent's sizer then stretches it again.
  sizer->Fit(this);
}
