/*
 * Draws a fold panel bar and a grid in one shown frame, then judges the result by counting pixels
 * in a capture of the panel. The order matters: build, lay out, show, fold the second section, let
 * the paints run, and only then capture. Each area to check comes from a window's screen position
 * minus the panel's, which gives coordinates inside the captured image.
 */
#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "CustomControl/FoldPanelBar.h"
#include "CustomControl/Grid.h"
#include "PanelTestHelpers.h"
#include "UiTestSupport.h"

using paneltest::Filled;

namespace {

const wxColour kSectionFill(243, 243, 244);
const wxColour kCaptionText(90, 93, 103);
const wxColour kSelectedFill(131, 141, 153);

// The section look of the property pages.
FBCaptionBarStyle PropertyPageStyle() {
  FBCaptionBarStyle style;
  style.SetCaptionStyle(kCaptionFlat);
  style.SetFirstColour(kSectionFill);
  style.SetCaptionColour(kCaptionText);
  style.SetHighlightFirstColour(kSelectedFill);
  // The pages ask for "Segoe UI", which this system lacks: the default GUI font stands in.
  style.SetCaptionFont(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT));
  style.SetNearTextMargin(0);
  style.SetFarTextMargin(20);
  return style;
}

TEST(PanelScreenshot, PropertyPageBarAndGridWithLabelIcon) {
  // Declared before the frame, so it is destroyed after it and stays the global configuration for
  // the frame's whole life.
  paneltest::TemporaryConfig config;
  // Clear of the place where the other window tests open their frames.
  uitest::TestFrame frame(wxSize(420, 520), wxPoint(860, 20));
  wxPanel* const panel = frame.Panel();
  auto* const sizer = new wxBoxSizer(wxVERTICAL);
  // The blue bitmap is passed first and the red one second; the checks below expect red on the
  // open section and blue on the folded one.
  auto* const bar = new CFoldPanelBar(panel, wxID_ANY, Filled(wxColour(40, 40, 200), 12, 12),
                                      Filled(wxColour(200, 40, 40), 12, 12), wxDefaultPosition, wxSize(400, 260),
                                      wxTAB_TRAVERSAL | wxNO_BORDER | wxVERTICAL, 0x11);
  bar->SetBackgroundColour(*wxWHITE);
  for (const char* caption : {"Placement", "Scaling"}) {
    const CFoldPanel section = bar->AddFoldPanel(caption, nullptr, false, PropertyPageStyle(), kCaptionCheckBox);
    auto* const content = new wxStaticText(section.GetParent(), wxID_ANY, "Settings of the section");
    section.GetParent()->SetBackgroundColour(*wxWHITE);
    bar->AddFoldPanelWindow(section, content, 1, 8, 24, 24, 6, 19);
  }
  sizer->Add(bar, 0, wxEXPAND);

  auto* const grid = new EzGrid(panel, wxID_ANY, wxDefaultPosition, wxSize(400, 160));
  grid->CreateGrid(3, 3);
  grid->SetColLabelAlignment(wxALIGN_CENTRE, wxALIGN_CENTRE);
  grid->SetColumnLabelIcon(1, Filled(*wxRED, 12, 12));
  // A second icon for the same column must not replace the first, so the capture is expected to
  // show red and no blue.
  grid->SetColumnLabelIcon(1, Filled(*wxBLUE, 12, 12));
  grid->SetColLabelValue(1, wxEmptyString);
  sizer->Add(grid, 1, wxEXPAND | wxTOP, 10);
  panel->SetSizer(sizer);
  frame.Frame()->Layout();
  frame.Show();
  // Only the section at index 1 is folded, so a single capture shows both icon states.
  bar->Collapse(bar->GetFoldPanel(1));
  uitest::PumpPaints(frame.Frame());

  uitest::SaveCapture(panel, "panel_screenshot");
  const wxImage image = uitest::Capture(panel);
  FBCaptionBar* const first = bar->GetFoldPanel(0).GetParent()->GetCaptionBar();
  const wxRect caption(first->GetScreenPosition() - panel->GetScreenPosition(), first->GetSize());
  // Starting 30 pixels in skips the icon, which covers x + 5 to x + 16, and two rows are trimmed
  // at the top and bottom.
  const wxRect textArea(caption.x + 30, caption.y + 2, 120, caption.height - 4);
  // Tolerance 0 counts exact matches only, so a gradient would fail; the text may cover up to half
  // the area.
  EXPECT_GT(paneltest::CountNear(image, textArea, kSectionFill, 0), textArea.width * textArea.height / 2)
      << "flat section fill";
  EXPECT_GT(paneltest::CountNear(image, textArea, kCaptionText, 12), 10) << "caption text in the caption colour";
  const wxRect expandedIcon(caption.x + 5, caption.y + 14, 12, 12);
  EXPECT_EQ(uitest::CountPixelsUnlike(image, expandedIcon, wxColour(200, 40, 40)), 0);
  FBCaptionBar* const second = bar->GetFoldPanel(1).GetParent()->GetCaptionBar();
  const wxPoint secondAt = second->GetScreenPosition() - panel->GetScreenPosition();
  EXPECT_EQ(uitest::CountPixelsUnlike(image, wxRect(secondAt + wxPoint(5, 14), wxSize(12, 12)), wxColour(40, 40, 200)),
            0)
      << "collapsed icon on the folded section";

  wxWindow* const labels = grid->GetGridColLabelWindow();
  const wxRect labelArea(labels->GetScreenPosition() - panel->GetScreenPosition(), labels->GetSize());
  // A 12 by 12 icon has 144 pixels, and the check accepts 140, so four may differ.
  EXPECT_GE(paneltest::CountNear(image, labelArea, *wxRED, 10), 12 * 12 - 4) << "the first icon in the label";
  EXPECT_EQ(paneltest::CountNear(image, labelArea, *wxBLUE, 10), 0) << "the second icon is ignored";
}

}  // namespace
