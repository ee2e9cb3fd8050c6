/*
 * Checks the window base classes and two helper functions against real wx windows in a test frame:
 * enabling, wheel and font handling, two-step creation, the directory dialog and the painted
 * background. Each test builds its own frame and lets it delete the child windows created with
 * new, so these have no delete. The wheel test sends its event directly, the directory test has
 * its modal dialog answered by a callback, and the background test needs real painting and
 * therefore pumps events until the result shows.
 */
#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/dirdlg.h>
#include <wx/frame.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "CustomControl/BaseWindows.h"
#include "UiTestSupport.h"

namespace {

// The name passed in is "given", yet the label must be the class name; the holder class at the end
// keeps the name it was passed.
TEST(VarnockPanel, EnablesItsChildrenOnlyAndCarriesItsClassName) {
  uitest::TestFrame frame;
  auto* const panel = new wxVarnockPanel(frame.Panel(), wxID_ANY, wxDefaultPosition, wxDefaultSize, 0, "given", true);
  EXPECT_EQ(panel->GetLabel(), "wxVarnockPanel");
  auto* const first = new wxButton(panel, wxID_ANY, "first");
  auto* const second = new wxTextCtrl(panel, wxID_ANY);
  // IsThisEnabled reads a window's own flag, where IsEnabled would also take its parents into
  // account. That tells a disabled child from one whose panel is disabled. Enable goes over the
  // children present at the call, so a button added afterwards isn't affected.
  EXPECT_TRUE(panel->Enable(false));
  EXPECT_TRUE(panel->IsThisEnabled()) << "the panel itself stays enabled";
  EXPECT_FALSE(first->IsThisEnabled());
  EXPECT_FALSE(second->IsThisEnabled());
  auto* const later = new wxButton(panel, wxID_ANY, "later");
  EXPECT_TRUE(later->IsThisEnabled()) << "a child added later keeps its own state";
  panel->Enable(true);
  EXPECT_TRUE(first->IsThisEnabled());
  EXPECT_TRUE(second->IsThisEnabled());

  auto* const holder = new wxVarnockPanelHolder(frame.Panel(), wxID_ANY, wxDefaultPosition, wxDefaultSize, 0, "holder");
  EXPECT_EQ(holder->GetLabel(), "holder");
}

TEST(VarnockPanel, HandsTheWheelToItsGrandparent) {
  uitest::TestFrame frame;
  // The chain is page, holder, panel. The holder gets a counter too, because an event that climbed
  // from parent to parent would be seen there first; 0 shows that it was skipped.
  auto* const page = new wxPanel(frame.Panel());
  auto* const holder = new wxPanel(page);
  auto* const panel = new wxVarnockPanel(holder, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0, "p", false);
  int pageWheels = 0;
  int holderWheels = 0;
  page->Bind(wxEVT_MOUSEWHEEL, [&](wxMouseEvent&) { ++pageWheels; });
  holder->Bind(wxEVT_MOUSEWHEEL, [&](wxMouseEvent&) { ++holderWheels; });
  uitest::SendMouse(panel, wxEVT_MOUSEWHEEL);
  EXPECT_EQ(pageWheels, 1);
  EXPECT_EQ(holderWheels, 0);
}

TEST(VarnockDialog, TakesItsParentsFont) {
  uitest::TestFrame frame;
  wxFont bold = frame.Frame()->GetFont();
  bold.SetWeight(wxFONTWEIGHT_BOLD);
  // The font is set before the dialog is built, since the dialog takes it over during
  // construction. The text created in the dialog then inherits it.
  frame.Frame()->SetFont(bold);
  wxVarnockDialog dialog(frame.Frame(), wxID_ANY, "Footer");
  auto* const text = new wxStaticText(&dialog, wxID_ANY, "text");
  EXPECT_EQ(dialog.GetFont().GetWeight(), wxFONTWEIGHT_BOLD);
  EXPECT_EQ(text->GetFont().GetWeight(), wxFONTWEIGHT_BOLD);
}

TEST(GeneratedPanel, IsCreatedScrollingItselfUnderItsName) {
  uitest::TestFrame frame;
  // The default constructor makes no window yet; InitGeneratedPanel creates it, and the getters
  // below are meaningful from then on.
  auto* const panel = new wxVarnockScrolledWindow();
  EXPECT_TRUE(InitGeneratedPanel(panel, frame.Panel(), 77, wxPoint(3, 4), wxSize(120, 90), wxHSCROLL | wxVSCROLL,
                                 "footerPanel"));
  EXPECT_EQ(panel->GetParent(), frame.Panel());
  EXPECT_EQ(panel->GetId(), 77);
  EXPECT_EQ(panel->GetLabel(), "footerPanel");
  EXPECT_EQ(panel->GetName(), "footerPanel");
  EXPECT_EQ(panel->GetTargetWindow(), panel);
  EXPECT_TRUE(panel->HasFlag(wxVSCROLL));
}

TEST(DirectorySelector, GivesNothingWhenCancelled) {
  uitest::TestFrame frame;
  wxString message;
  // Has to exist before the selector is called, because that call blocks until its dialog is
  // closed. The cast to a reference throws if another kind of dialog appears.
  const uitest::ModalAnswer cancel([&](wxDialog& dialog) {
    message = dynamic_cast<wxDirDialog&>(dialog).GetMessage();
    return wxID_CANCEL;
  });
  EXPECT_EQ(ShowDirectorySelector("Choose the hot folder", "/tmp", 0, wxDefaultPosition, frame.Frame()), "");
  EXPECT_EQ(cancel.Count(), 1);
  EXPECT_EQ(message, "Choose the hot folder");
}

TEST(BackgroundPanel, GivesPlainChildrenItsPaintedColour) {
  uitest::TestFrame frame;
  auto* const panel = new wxVarnockBackgroundPanel(frame.Panel(), wxID_ANY, wxDefaultPosition, wxSize(200, 100));
  auto* const sizer = new wxBoxSizer(wxVERTICAL);
  auto* const label = new wxStaticText(panel, wxID_ANY, "label");
  auto* const text = new wxTextCtrl(panel, wxID_ANY, "text");
  // Given its own colour, so that a panel painting over text fields would be noticed.
  text->SetBackgroundColour(*wxWHITE);
  sizer->Add(label, 0, wxALL, 5);
  sizer->Add(text, 0, wxALL, 5);
  panel->SetSizer(sizer);
  panel->Layout();
  frame.Show();
  panel->Refresh();
  panel->Update();
  // The label takes the colour as a result of painting, not of construction, so the test waits for
  // it rather than comparing at once.
  EXPECT_TRUE(uitest::PumpUntil([&] { return label->GetBackgroundColour() == wxColour(231, 231, 231); }));
  EXPECT_EQ(panel->GetBackgroundColour(), wxColour(231, 231, 231));
  EXPECT_EQ(text->GetBackgroundColour(), *wxWHITE) << "text fields keep their own";
  uitest::SaveCapture(panel, "background_panel");
}

}  // namespace
