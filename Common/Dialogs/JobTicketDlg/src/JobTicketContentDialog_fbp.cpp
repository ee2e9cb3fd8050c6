/*
 * Builds the footer dialog's form in code: a scrolled window with the preset row and a stack of
 * sections, and below it a button area that does not scroll. The constructor creates each section
 * as a header panel followed by its content panel, section 0 holding the logo controls and the
 * others check boxes taken from a table. Window ids are fixed numbers computed from the header
 * ids, and the controls are kept in members and in arrays indexed by section. Handlers are bound
 * once the windows exist and unbound in the destructor through the same function.
 */
#include "JobTicketDlg/JobTicketContentDialog_fbp.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "CustomControl/ControlFactory.h"
#include "CustomControl/Labels.h"
#include "CustomControl/TransparentControls.h"

namespace {

// The id of a section's header panel is the base for four more: +1 image button, +2 label, +3 line
// switch, +4 content panel. Section 0 thus uses 1013 to 1017 and its own controls start at 1018.
// The gaps are filled exactly by the items: section 3 has 1041 to 1045, its boxes 1046 to 1052,
// and section 4 starts at 1053. An added item therefore needs an id from outside these ranges.
constexpr wxWindowID kHeaderIds[] = {1013, 1023, 1032, 1041, 1053, 1064, 1072};
// Runs parallel to kHeaderIds: the same index gives the id and the text of a section.
constexpr const char* kSectionLabels[] = {"Footer Image",  "Ticket Line 1", "Ticket Line 2", "Ticket Line 3",
                                          "Ticket Line 4", "Ticket Line 5", "Ticket Line 6"};
// Minimum width of the left box of a row. It keeps a short left label from pulling the right box
// out of its column.
constexpr int kLeftItemWidth = 231;

// One row of check boxes in a line's content panel. In a row with one box rightLabel is null, so
// right has to be tested before the label is used.
struct ItemRow {
  wxWindowID left;
  const char* leftLabel;
  wxWindowID right;  // -1: the row has one check box
  const char* rightLabel;
};

// The check-box rows of lines 1-5, two boxes a row.
const std::vector<ItemRow>& LineRows(int line) {
  static const std::vector<ItemRow> rows[] = {
      {},
      {{1028, "kFileName", 1029, "kFileFormat"}, {1030, "kJobID", 1031, "kDateAndTimeOfPrint"}},
      {{1037, "kICCProfileNames", 1038, "kRenderingIntents"}, {1039, "kLinearization", 1040, "kVCC"}},
      {{1046, "kLab3CC", 1047, "kSpotCoplor3CC"},
       {1048, "kColorAdjustment", 1049, "kVPC"},
       {1050, "kSPT", 1051, "kCleanColor"},
       {1052, "Printing layers", -1, nullptr}},
      {{1058, "kWorkflow1", 1059, "kPrinterName"},
       {1060, "kScaling", 1061, "kfullRipResolution"},
       {1062, "kfinalRunCharacter", 1063, "kPrintResolution"}},
      {{1069, "kColorant", 1070, "kSubstrate"}, {1071, "kSystemDesignation", -1, nullptr}},
      {{1077, "kClientSpotColorTable", 1078, "kSpotColorName"}, {1079, "kPrintContour", 1080, "kUserdefinedText"}},
  };
  return rows[line];
}

// The boxes that are ticked when the form is built; the other item boxes start clear.
bool CheckedInForm(wxWindowID id) { return id == 1029 || id == 1037 || id == 1062; }

}  // namespace

// The order matters: the scrolled window comes before its children, a section's panel before its
// content, and the bindings last because they reach into the finished windows. Items appear on
// screen in the order they are added to m_mainSizer.
JobTicketContentDialog_fbp::JobTicketContentDialog_fbp(wxWindow* parent, wxWindowID id, const wxString& title,
                                                       const wxPoint& position, const wxSize& size, long style)
    : wxVarnockDialog(parent, id, title, position, size, style, "wxVarnockDialog") {
  SetBackgroundColour(wxColour(243, 243, 243));
  auto* const top = new wxBoxSizer(wxVERTICAL);

  m_scrolledWindow = new wxVarnockScrolledWindow();
  // The scroll bar stays visible even when the content fits, so the usable width does not change
  // when the content height does.
  m_scrolledWindow->Create(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxVSCROLL | wxALWAYS_SHOW_SB);
  m_scrolledWindow->SetScrollRate(1, 5);
  m_mainSizer = new wxBoxSizer(wxVERTICAL);

  auto* const labelRow = new wxBoxSizer(wxHORIZONTAL);
  auto* const labelInner = new wxBoxSizer(wxHORIZONTAL);
  m_presetLabel = new CTransparentStaticText(m_scrolledWindow, wxID_ANY, "Preset");
  labelInner->Add(m_presetLabel, 0, wxEXPAND | wxLEFT, 5);  // expanding: no alignment in a box sizer
  labelRow->Add(labelInner, 0, wxEXPAND | wxTOP | wxRIGHT, 5);
  m_mainSizer->Add(labelRow, 0, wxEXPAND | wxLEFT, 20);

  m_presetRowSizer = new wxBoxSizer(wxHORIZONTAL);
  m_presetChoice = GetControlFactory()->CreateChoice(m_scrolledWindow, 1010, wxDefaultPosition, wxSize(235, -1), "", 0);
  m_savePresetButton = new wxButton(m_scrolledWindow, 1011, "Save...");
  m_deletePresetButton = new wxButton(m_scrolledWindow, 1012, "Delete...");
  m_presetRowSizer->Add(m_presetChoice, 0, wxLEFT | wxTOP, 5);
  m_presetRowSizer->Add(m_savePresetButton, 0, wxALL, 5);
  m_presetRowSizer->Add(m_deletePresetButton, 0, wxALL, 5);
  m_mainSizer->Add(m_presetRowSizer, 0, wxEXPAND | wxLEFT, 20);
  m_presetLine = new wxStaticLine(m_scrolledWindow, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxLI_HORIZONTAL);
  m_mainSizer->Add(m_presetLine, 0, wxEXPAND);

  // Header and content of a section are added one after the other, so that each content panel lies
  // directly beneath its own header.
  for (int section = 0; section < kSections; ++section) {
    CreateHeader(section, kHeaderIds[section], kSectionLabels[section], section == 1 || section == 2);
    m_contentSizers[section] = new wxBoxSizer(wxVERTICAL);
    // The panel is stored before the content functions run, since they take their parent from
    // m_contentPanels.
    m_contentPanels[section] =
        new wxPanel(m_scrolledWindow, kHeaderIds[section] + 4, wxDefaultPosition,
                    wxDefaultSize, wxTAB_TRAVERSAL);
    if (section == 0) CreateFooterImageContent();
    else CreateLineContent(section);
    m_contentSizers[section]->Add(m_contentPanels[section], 0, wxEXPAND);
    m_mainSizer->Add(m_contentSizers[section], 0, wxEXPAND);
  }

  m_scrolledWindow->SetSizer(m_mainSizer);
  m_scrolledWindow->Layout();
  m_mainSizer->Fit(m_scrolledWindow);
  // The proportion of 1 gives the scrolled window the height that is left over, while the button
  // area added next with 0 keeps its own height.
  top->Add(m_scrolledWindow, 1, wxEXPAND, 0);
  CreateButtonArea(top);
  SetSizer(top);
  Layout();
  Centre(wxBOTH);
  Connections(true);
}

// The child windows are destroyed later, by the base class, when this part of the object is
// already gone. Unbinding here keeps a late event from calling a handler on it.
JobTicketContentDialog_fbp::~JobTicketContentDialog_fbp() { Connections(false); }

// Creates the header bar of one section and appends it, with a separating line, to m_mainSizer. It
// has to be called in section order, just before the section's content is added.
void JobTicketContentDialog_fbp::CreateHeader(int section, wxWindowID panelId, const wxString& label,
                                              bool transparentLabel) {
  auto* const row = new wxBoxSizer(wxHORIZONTAL);
  wxPanel* const panel = new wxPanel(m_scrolledWindow, panelId, wxDefaultPosition, wxSize(-1, 30), wxTAB_TRAVERSAL);
  // Equal minimum and maximum heights fix the bar at 25 pixels in the layout, whatever the initial
  // size of 30 says; -1 leaves the width free.
  panel->SetMinSize(wxSize(-1, 25));
  panel->SetMaxSize(wxSize(-1, 25));
  auto* const inner = new wxBoxSizer(wxHORIZONTAL);
  m_sectionButtons[section] =
      new CTransparentImageButton(panel, panelId + 1, wxDefaultPosition, wxSize(20, 20), 0, "CTransparentButton");
  // The style is shared by the label and the switch, so both are either transparent or plain.
  const long labelStyle = transparentLabel ? (wxBORDER_NONE | wxTRANSPARENT_WINDOW) : 0;
  m_sectionLabels[section] =
      new CTransparentStaticText(panel, panelId + 2, label, wxDefaultPosition, wxSize(200, -1), labelStyle);
  m_sectionLabels[section]->SetMinSize(wxSize(200, -1));
  m_lineSwitches[section] =
      new wxCheckBox(panel, panelId + 3, wxEmptyString, wxDefaultPosition, wxDefaultSize, labelStyle);
  // The image section starts switched on; the switches of the ticket lines start off.
  if (section == 0) m_lineSwitches[section]->SetValue(true);
  inner->Add(m_sectionButtons[section], 0, wxALL, 5);
  inner->Add(m_sectionLabels[section], 0, wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT, 5);
  inner->Add(m_lineSwitches[section], 0, wxALIGN_CENTER_VERTICAL, 5);
  panel->SetSizer(inner);
  panel->Layout();
  m_headerPanels[section] = panel;
  row->Add(panel, 1, section == 2 ? (wxEXPAND | wxRIGHT) : wxEXPAND);
  m_headerSizers[section] = row;
  m_mainSizer->Add(row, 0, wxEXPAND);
  m_headerLines[section] = new wxStaticLine(m_scrolledWindow, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxLI_HORIZONTAL);
  m_mainSizer->Add(m_headerLines[section], 0, wxEXPAND);
}

// Adds one check box to a row. SetValue sends no event, so the initial tick does not look like a
// user's change.
wxCheckBox* JobTicketContentDialog_fbp::AddItem(wxWindow* parent, wxBoxSizer* row, wxWindowID id,
                                                const wxString& label, bool left, bool checked) {
  auto* const box = new wxCheckBox(parent, id, label);
  if (left) box->SetMinSize(wxSize(kLeftItemWidth, -1));
  box->SetValue(checked);
  row->Add(box, 1, wxALL, 5);
  return box;
}

// Lays out section 0 in two columns: status text, logo controls and size hint on the left, the
// preview on the right.
void JobTicketContentDialog_fbp::CreateFooterImageContent() {
  wxPanel* const panel = m_contentPanels[0];
  auto* const sizer = new wxBoxSizer(wxVERTICAL);
  auto* const row = new wxBoxSizer(wxHORIZONTAL);
  auto* const left = new wxBoxSizer(wxVERTICAL);

  m_statusSizer = new wxBoxSizer(wxVERTICAL);
  // An invisible spacer that holds the column at least 245 pixels wide while the status text is
  // empty.
  m_statusSizer->Add(245, 0);
  m_statusText = new wxStaticText(panel, wxID_ANY, wxEmptyString);
  m_statusSizer->Add(m_statusText, 0, wxEXPAND);
  left->Add(m_statusSizer, 0, wxEXPAND);

  auto* const logoRow = new wxBoxSizer(wxHORIZONTAL);
  m_logoChoice = GetControlFactory()->CreateChoice(panel, 1018, wxDefaultPosition, wxSize(235, -1), "", 0);
  m_uploadButton = new wxButton(panel, 1019, "Upload...");
  m_logoDeleteButton = new wxButton(panel, 1020, "Delete");
  logoRow->Add(m_logoChoice, 0, wxLEFT, 5);
  logoRow->Add(m_uploadButton, 0, wxLEFT | wxRIGHT | wxBOTTOM, 5);
  logoRow->Add(m_logoDeleteButton, 0, wxLEFT | wxRIGHT | wxBOTTOM, 5);
  logoRow->Add(20, 0);
  left->Add(logoRow, 0, wxEXPAND | wxTOP, 5);

  auto* const hintRow = new wxBoxSizer(wxHORIZONTAL);
  m_logoHint = new CTransparentStaticText(panel, 1021, "TIFF,JPG  max. 5cm x 5cm");
  hintRow->Add(m_logoHint, 1, wxLEFT | wxRIGHT | wxBOTTOM, 5);
  left->Add(hintRow, 0, wxEXPAND);
  row->Add(left, 0, wxALIGN_CENTER_VERTICAL | wxTOP, 5);

  auto* const right = new wxBoxSizer(wxVERTICAL);
  // The stretching space pushes the preview to the bottom. The column itself takes the remaining
  // width, so the right-aligned preview ends up at the panel's right edge.
  right->AddStretchSpacer();
  // There is no picture yet; the fixed size reserves the preview's 64 by 64 pixels in the layout.
  m_preview = new wxStaticBitmap(panel, 1022, wxNullBitmap, wxDefaultPosition, wxSize(64, 64));
  right->Add(m_preview, 0, wxALL | wxALIGN_RIGHT, 5);
  row->Add(right, 1, wxEXPAND);

  sizer->Add(row, 0, wxEXPAND | wxLEFT, 20);
  panel->SetSizer(sizer);
  panel->Layout();
  sizer->Fit(panel);
}

void JobTicketContentDialog_fbp::CreateLineContent(int line) {
  wxPanel* const panel = m_contentPanels[line];
  auto* const sizer = new wxBoxSizer(wxVERTICAL);
  for (const ItemRow& items : LineRows(line)) {
    auto* const row = new wxBoxSizer(wxHORIZONTAL);
    AddItem(panel, row, items.left, items.leftLabel, true, CheckedInForm(items.left));
    if (items.right != -1) AddItem(panel, row, items.right, items.rightLabel, false, CheckedInForm(items.right));
    sizer->Add(row, 1, wxLEFT, 20);
    // A gap of 5 pixels follows each row, the last one included.
    sizer->Add(0, 5);
  }
  if (line == 6) {
    auto* const column = new wxBoxSizer(wxVERTICAL);
    column->Add(0, 5);
    m_commentText = new wxTextCtrl(panel, 1081, wxEmptyString, wxDefaultPosition, wxSize(235, -1), 0);
    // A maximum length of 0 means no limit in wxWidgets.
    m_commentText->SetMaxLength(0);
    column->Add(m_commentText, 0, wxLEFT | wxBOTTOM, 5);
    column->Add(0, 5);
    // Stands outside the row table because its text field has to follow directly beneath it. No
    // member keeps the box, so later code has to find it by its id.
    auto* const assessment = new wxCheckBox(panel, 1082, "K_Client_Visual_Assessment", wxDefaultPosition,
                                            wxSize(258, -1));
    column->Add(assessment, 0, wxALL, 5);
    column->Add(0, 5);
    m_assessmentText = new wxTextCtrl(panel, 1083, wxEmptyString, wxDefaultPosition, wxSize(235, -1), 0);
    m_assessmentText->SetMaxLength(0);
    column->Add(m_assessmentText, 0, wxLEFT, 5);
    sizer->Add(column, 0, wxEXPAND | wxLEFT, 20);
  }
  panel->SetSizer(sizer);
  panel->Layout();
  sizer->Fit(panel);
}

// The buttons are children of the dialog and not of the scrolled window, so they stay in view
// while the sections scroll.
void JobTicketContentDialog_fbp::CreateButtonArea(wxBoxSizer* top) {
  m_buttonAreaSizer = new wxBoxSizer(wxVERTICAL);
  m_buttonAreaSizer->SetMinSize(wxSize(-1, 50));
  m_bottomLine = new wxStaticLine(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxLI_HORIZONTAL);
  m_buttonAreaSizer->Add(m_bottomLine, 0, wxEXPAND | wxTOP, 2);
  auto* const row = new wxBoxSizer(wxHORIZONTAL);
  m_resetButton = new wxButton(this, 1084, "Reset");
  m_cancelButton = new wxButton(this, 5101, "Cancel");
  m_okButton = new wxButton(this, 1085, "kOk");
  row->Add(m_resetButton, 0, wxALL, 7);
  // The stretching space keeps Reset at the left edge and moves Cancel and OK to the right.
  row->AddStretchSpacer();
  row->Add(m_cancelButton, 0, wxALL, 7);
  row->Add(m_okButton, 0, wxTOP | wxBOTTOM | wxRIGHT, 7);
  m_buttonAreaSizer->Add(row, 0, wxEXPAND | wxTOP, 10);
  top->Add(m_buttonAreaSizer, 0, wxEXPAND);
}

// Binds or unbinds the handlers in one place. Unbind finds a binding by the same event type,
// handler and object that Bind was given, so sharing the code keeps the two sides matched. It
// relies on every header and content panel having been created.
void JobTicketContentDialog_fbp::Connections(bool connect) {
  using Paint = void (JobTicketContentDialog_fbp::*)(wxPaintEvent&);
  // Indexed by section, like contentPaints below, so the order of the entries decides which panel
  // a handler paints. A further section needs an entry in both.
  const Paint headerPaints[] = {&JobTicketContentDialog_fbp::OnFooterImageHeaderPaint,
                                &JobTicketContentDialog_fbp::OnLine1HeaderPaint,
                                &JobTicketContentDialog_fbp::OnLine2HeaderPaint,
                                &JobTicketContentDialog_fbp::OnLine3HeaderPaint,
                                &JobTicketContentDialog_fbp::OnLine4HeaderPaint,
                                &JobTicketContentDialog_fbp::OnLine5HeaderPaint,
                                &JobTicketContentDialog_fbp::OnLine6HeaderPaint};
  const Paint contentPaints[] = {&JobTicketContentDialog_fbp::OnFooterImageContentPaint,
                                 &JobTicketContentDialog_fbp::OnLine1ContentPaint,
                                 &JobTicketContentDialog_fbp::OnLine2ContentPaint,
                                 &JobTicketContentDialog_fbp::OnLine3ContentPaint,
                                 &JobTicketContentDialog_fbp::OnLine4ContentPaint,
                                 &JobTicketContentDialog_fbp::OnLine5ContentPaint,
                                 &JobTicketContentDialog_fbp::OnLine6ContentPaint};
  // Member pointers call the overrides: the handlers are virtual.
  const auto link = [connect, this](wxWindow* window, auto type, auto handler) {
    // The type and handler are generic parameters because mouse and paint events use different
    // event classes.
    if (connect) window->Bind(type, handler, this);
    else window->Unbind(type, handler, this);
  };
  link(m_scrolledWindow, wxEVT_PAINT, &JobTicketContentDialog_fbp::OnScrolledWindowPaint);
  for (int section = 0; section < kSections; ++section) {
    // This reacts to clicks on the bare header panel. Mouse events do not travel up to a parent
    // window, so a click handled by the button or check box inside it does not arrive here as
    // well.
    link(m_headerPanels[section], wxEVT_LEFT_UP, &JobTicketContentDialog_fbp::OnHeaderClick);
    link(m_headerPanels[section], wxEVT_PAINT, headerPaints[section]);
    link(m_contentPanels[section], wxEVT_PAINT, contentPaints[section]);
  }
}
