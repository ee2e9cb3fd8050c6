/*
 * Builds the source profile form: one two-column group per colour space, with the profile on the
 * left and the rendering intent on the right, then a simulation section in the same columns. The
 * heading texts given here are provisional, because CColorMgmSourceProfileView relabels the
 * controls by id. The ids are also what the subscriber's event table listens to, so a changed id
 * has to be changed in those places too. Once the intent choices are filled,
 * FitIntentChoicesToEntries widens them and the form where the entries need it.
 */
#include "ColorDlg/ColorMgmSourceProfilePanel.h"

#include <algorithm>

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/statline.h>

#include "CustomControl/AnalyticControls.h"
#include "CustomControl/Labels.h"

namespace {

// In pixels. It is the fixed width of the profile choices and the least width of the intent
// choices.
constexpr int kChoiceWidth = 250;

wxChoice* NewChoice(wxWindow* parent, wxWindowID id, const char* analyticsName) {
  wxChoice* const choice = GetAnalyticControlFactory()->CreateChoice(parent, id, wxDefaultPosition,
                                                                     wxSize(kChoiceWidth, -1), analyticsName, 0);
  // A sizer prefers a window's minimum width to its best width. Without this line a long profile
  // name would widen the choice and push the intent column out of line. The height of -1 leaves
  // the height to the toolkit.
  choice->SetMinSize(wxSize(kChoiceWidth, -1));
  return choice;
}

constexpr int kFormWidth = 700;
constexpr int kColumnGap = 30;

// One colour-space group: the two headings above the profile control and the intent choice.
// Every group's intent column starts where the others' does, also beside the narrower L*a*b*
// text: a spacer row gives the first column the width of a choice with its borders.
wxFlexGridSizer* NewGroup(wxWindow* parent, int headingId, const char* heading, int intentHeadingId,
                          wxWindow* profile, wxWindow* intent, bool labRow) {
  // Zero rows with two columns lets the grid add rows as needed. Cells fill from left to right, so
  // the order of the Add calls decides which control lands in which column.
  auto* const grid = new wxFlexGridSizer(0, 2, 0, kColumnGap);
  grid->SetFlexibleDirection(wxBOTH);
  grid->SetNonFlexibleGrowMode(wxFLEX_GROWMODE_SPECIFIED);
  grid->Add(new CTransparentStaticText(parent, headingId, heading), 0, wxBOTTOM, 5);
  grid->Add(new CTransparentStaticText(parent, intentHeadingId, "RENDERING INTENT"), 0, wxBOTTOM, 5);
  grid->Add(profile, 0, labRow ? wxTOP | wxBOTTOM | wxLEFT : wxALL, 5);
  grid->Add(intent, 0, labRow ? wxTOP | wxBOTTOM | wxLEFT : wxALL, 5);
  // The extra 10 is the border of 5 on each side of a choice. The first column is thus 260 wide,
  // and with the gap of 30 the intent column starts at 290. The L*a*b* text with its left border
  // takes only 245 + 5 = 250 and would otherwise start that column 10 pixels too early.
  grid->Add(kChoiceWidth + 10, 0);
  // Fills the second cell of the spacer row.
  grid->Add(0, 0);
  return grid;
}

}  // namespace

ColorMgmSourceProfilePanel::ColorMgmSourceProfilePanel(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                                       const wxSize& size, long style)
    : wxPanel(parent, id, pos, size, style) {
  // Equal minimum and maximum hold the form at one width, while its height stays free.
  SetMinSize(wxSize(kFormWidth, -1));
  SetMaxSize(wxSize(kFormWidth, -1));
  // Shared by the multicolour and the L*a*b* intent choices, so both carry the same analytics
  // name.
  const char* const intentName = "Multicolor Source profile Rendering intent|Tab:Color|Pane:Color Management";
  m_rgbProfile = NewChoice(this, 16161, "RGB Source profile|Tab:Color|Pane:Color Management");
  m_rgbIntent = NewChoice(this, 16162, "RGB Source profile Rendering intent|Tab:Color|Pane:Color Management");
  m_cmykProfile = NewChoice(this, 16163, "CMYK Source profile|Tab:Color|Pane:Color Management");
  m_cmykIntent = NewChoice(this, 16164, "CMYK Source profile Rendering intent|Tab:Color|Pane:Color Management");
  m_grayProfile = NewChoice(this, 16165, "Grayscale Source profile|Tab:Color|Pane:Color Management");
  m_grayIntent = NewChoice(this, 16166, "Grayscale Source profile Rendering intent|Tab:Color|Pane:Color Management");
  m_multiColorProfile = NewChoice(this, 16167, "Multicolor Source profile|Tab:Color|Pane:Color Management");
  m_multiColorIntent = NewChoice(this, 16168, intentName);
  // L*a*b* has no profile to pick, so a text stands where the other groups have a choice.
  // wxST_NO_AUTORESIZE together with the fixed width keeps the column steady when the text
  // changes.
  m_labProfile = new CTransparentStaticText(this, 3000, "-", wxDefaultPosition, wxSize(245, -1),
                                            wxST_NO_AUTORESIZE);
  m_labProfile->SetMinSize(wxSize(245, -1));
  m_labProfile->SetMaxSize(wxSize(245, -1));
  m_labIntent = NewChoice(this, 17013, intentName);
  m_simulationProfile = NewChoice(this, 16169, "Simulation profile|Tab:Color|Pane:Color Management");
  m_simulationIntent = NewChoice(this, 16170, "Simulation profile Rendering intent|Tab:Color|Pane:Color Management");

  auto* const outer = new wxBoxSizer(wxVERTICAL);
  auto* const content = new wxBoxSizer(wxVERTICAL);
  content->Add(new CTransparentStaticText(this, 16511, "SOURCE PROFILES"), 0, wxTOP | wxBOTTOM, 7);
  content->Add(0, 6);
  content->Add(NewGroup(this, 16512, "RGB", 16513, m_rgbProfile, m_rgbIntent, false), 0, wxEXPAND, 5);
  struct Group {
    int heading;
    const char* label;
    int intentHeading;
    wxWindow* profile;
    wxWindow* intent;
  };
  // The RGB group is added before the loop because it has no separating line above it. The entries
  // copy the member pointers, so the controls have to be created before this point.
  for (const Group& group : {Group{16514, "SOURCE PROFILES", 16515, m_cmykProfile, m_cmykIntent},
                             Group{16516, "Gray Scale", 16517, m_grayProfile, m_grayIntent},
                             Group{16518, "Multi Color", 16519, m_multiColorProfile, m_multiColorIntent},
                             Group{17010, "LAB Color", 17011, m_labProfile, m_labIntent}}) {
    content->Add(new wxStaticLine(this, wxID_ANY), 0, wxEXPAND | wxTOP | wxRIGHT, 15);
    content->Add(0, 11);
    // Heading 17010 marks the L*a*b* row, which gets its borders without the right-hand one.
    content->Add(NewGroup(this, group.heading, group.label, group.intentHeading, group.profile, group.intent,
                          group.heading == 17010),
                 0, wxEXPAND, 5);
  }
  content->Add(new wxStaticLine(this, wxID_ANY), 0, wxEXPAND | wxTOP | wxBOTTOM | wxRIGHT, 15);
  auto* const simulationHead = new wxBoxSizer(wxVERTICAL);
  simulationHead->Add(new CTransparentStaticText(this, 16520, "Simulation Profiles"), 0, wxBOTTOM, 15);
  m_usePdfOutputIntent = GetAnalyticControlFactory()->CreateCheckBox(
      this, 3001, "Use PDF output intent, if available", wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator,
      wxCheckBoxNameStr, "Use PDF output intent when present|Tab:Color|Pane:Color Management");
  simulationHead->Add(m_usePdfOutputIntent, 0, wxBOTTOM, 10);
  content->Add(simulationHead, 0, 0, 5);
  content->Add(0, 5);
  // Its headings and choices stand in the groups' columns above.
  auto* const simulation = new wxFlexGridSizer(0, 2, 0, kColumnGap);
  simulation->Add(new CTransparentStaticText(this, 16521, "Simulation Profiles"), 0, wxTOP | wxBOTTOM | wxRIGHT, 5);
  simulation->Add(new CTransparentStaticText(this, 16522, "RENDERING INTENT"), 0, wxTOP | wxBOTTOM | wxRIGHT, 10);
  // A choice of 250 with borders of 5 on both sides already makes the column 260 wide, so this
  // grid needs no spacer row.
  simulation->Add(m_simulationProfile, 0, wxTOP | wxLEFT | wxRIGHT, 5);
  simulation->Add(m_simulationIntent, 0, wxTOP | wxLEFT | wxRIGHT, 5);
  content->Add(simulation, 1, wxEXPAND | wxRIGHT, 5);

  outer->Add(content, 0, wxEXPAND | wxLEFT | wxRIGHT, 25);
  outer->Add(new wxStaticLine(this, wxID_ANY), 0, wxEXPAND | wxTOP, 15);
  outer->Add(0, 14, 0, wxEXPAND);
  SetSizer(outer);
  Layout();
}

// Call it after the intent choices have been filled, since it measures their present entries.
// Profile choices are left at their fixed width. If the simulation intent needs 360 pixels, its
// row takes 260 + 30 + 370 + 5 = 665, and the side margins of 25 each bring the form to at least
// 715, more than the usual 700.
void ColorMgmSourceProfilePanel::FitIntentChoicesToEntries() {
  for (wxChoice* choice :
       {m_rgbIntent, m_cmykIntent, m_grayIntent, m_multiColorIntent, m_labIntent, m_simulationIntent}) {
    // Drops a best size cached before the entries changed, so that the next line measures the
    // current ones.
    choice->InvalidateBestSize();
    choice->SetMinSize(wxSize(std::max(kChoiceWidth, choice->GetBestSize().x), -1));
  }
  // Computed afresh from the sizer and not from the last width, so the form can shrink back to 700
  // when shorter entries are fitted later.
  const int width = std::max(kFormWidth, GetSizer()->GetMinSize().x);
  SetMinSize(wxSize(width, -1));
  SetMaxSize(wxSize(width, -1));
  // Makes the enclosing dialog see the new width when it next asks for its best size.
  InvalidateBestSize();
  Layout();
}
