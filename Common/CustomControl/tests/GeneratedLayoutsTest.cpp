/*
 * Builds generated dialog layouts, reads bitmap tables and draws two custom controls, checking
 * each against fixed expectations. The layout tests fill a panel of a uitest::TestFrame through a
 * layout function, then fetch controls by numeric id with Find and compare labels, sizes and
 * limits. One of them also feeds hand-made events to analytic controls and reads back what the
 * analytics record received. The bitmap tests call the table functions with keys inside and just
 * outside their accepted ranges. The last test shows a window and counts pixels in a capture of
 * it.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/frame.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/slider.h>
#include <wx/statline.h>
#include <wx/textctrl.h>

#include "CustomControl/AnalyticControls.h"
#include "CustomControl/AnalyticsManager.h"
#include "CustomControl/IPCtrl.h"
#include "CustomControl/Labels.h"
#include "NelbyAnalytics/NelbyAnalyticsRecord.h"
#include "Resource/BitmapTables.h"
#include "Resource/GeneratedLayouts.h"
#include "SpinControl/SpinCtrlDbl.h"
#include "UiTestSupport.h"

namespace {

namespace rec = NelbyAnalytics::record;

// A missing id and a control of another class both come back as null, because dynamic_cast passes
// a null pointer through. Callers that dereference the result at once therefore need both the id
// and the type to be right.
template <typename T>
T* Find(wxWindow* parent, int id) {
  return dynamic_cast<T*>(parent->FindWindow(id));
}

TEST(GeneratedLayouts, IpAddressRowHoldsItsFourControls) {
  uitest::TestFrame frame;
  // The second argument asks for a fit, the third for the sizer to be set on the parent. With the
  // third true, the returned pointer is the sizer the panel now holds, so the test must not delete
  // it.
  wxSizer* const top = IpAddressRowLayout(frame.Panel(), true, true);
  EXPECT_EQ(frame.Panel()->GetSizer(), top);
  EXPECT_EQ(Find<CTransparentStaticText>(frame.Panel(), 18555)->GetLabel(), "IP address:");
  EXPECT_EQ(Find<wxStaticText>(frame.Panel(), 18556)->GetLabel(), "kPort:");
  EXPECT_EQ(Find<wxTextCtrl>(frame.Panel(), 18557)->GetSize().GetWidth(), 300);
  EXPECT_EQ(Find<wxTextCtrl>(frame.Panel(), 18558)->GetSize().GetWidth(), 90);
  auto* const grid = dynamic_cast<wxFlexGridSizer*>(top);
  ASSERT_NE(grid, nullptr);
  EXPECT_EQ(grid->GetCols(), 2);
  // Items fill the grid row by row, so with two columns item 1 sits in the first row, second
  // column.
  EXPECT_EQ(grid->GetItem(1)->GetFlag(), wxALIGN_CENTER_VERTICAL | wxLEFT);
}

TEST(GeneratedLayouts, WithoutSetSizerTheParentKeepsNone) {
  uitest::TestFrame frame;
  for (auto layout : {IpAddressRowLayout, OutputAdvancedSettingsLayout, ZccCutterSettingsLayout}) {
    // Each layout gets a fresh panel, so children or size hints left by the previous one cannot
    // influence the checks.
    auto* const parent = new wxPanel(frame.Panel());
    const wxSize hints = parent->GetMinSize();
    // With no parent holding the sizer, the caller owns it and unique_ptr deletes it. Deleting a
    // sizer leaves the windows it arranged alone; they still belong to the panel.
    std::unique_ptr<wxSizer> top(layout(parent, true, false));
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(parent->GetSizer(), nullptr);
    EXPECT_EQ(parent->GetMinSize(), hints);
    EXPECT_FALSE(parent->GetChildren().empty());
  }
  auto* const parent = new wxPanel(frame.Panel());
  // The flags are swapped here: the sizer is set, yet the minimum size stays at wxDefaultSize
  // because no fit was requested.
  ZccCutterSettingsLayout(parent, false, true);
  EXPECT_NE(parent->GetSizer(), nullptr);
  EXPECT_EQ(parent->GetMinSize(), wxDefaultSize) << "no fit asked for";
}

TEST(GeneratedLayouts, OutputAdvancedSettingsReportsThroughTheAnalyticsFactory) {
  AnalyticsManager::Shutdown();
  // The record is reached through free functions, so events left by another test would count
  // towards the waits below.
  rec::Clear();
  uitest::TestFrame frame;
  OutputAdvancedSettingsLayout(frame.Panel(), true, true);
  // Checks an unbroken run of 20 ids; the streamed id names the one that is absent.
  for (int id = 20428; id <= 20447; ++id) EXPECT_NE(frame.Panel()->FindWindow(id), nullptr) << id;
  EXPECT_EQ(Find<CTransparentStaticText>(frame.Panel(), 20429)->GetLabel(), "SIMULATE FINAL RUN CHARACTERISTICS");
  auto* const slider = Find<wxSlider>(frame.Panel(), 20435);
  ASSERT_NE(slider, nullptr);
  EXPECT_EQ(slider->GetMax(), 100);
  EXPECT_EQ(Find<wxTextCtrl>(frame.Panel(), 20440)->GetValue(), "0");
  EXPECT_EQ(Find<wxStaticText>(frame.Panel(), 20441)->GetLabel(), "%");
  EXPECT_EQ(Find<wxStaticLine>(frame.Panel(), 20428)->GetSize().GetWidth(), 430);

  auto* const smooth = Find<AnalyticCheckBox>(frame.Panel(), 20444);
  ASSERT_NE(smooth, nullptr);
  auto* const separations = Find<AnalyticChoiceBox>(frame.Panel(), 20447);
  ASSERT_NE(separations, nullptr);
  EXPECT_EQ(separations->GetCount(), 0u);

  // The event is built by hand, so the box itself is not toggled. The checked state travels in the
  // event's integer, where 1 means checked.
  wxCommandEvent checked(wxEVT_CHECKBOX, 20444);
  checked.SetEventObject(smooth);
  checked.SetInt(1);
  smooth->ProcessWindowEvent(checked);
  ASSERT_TRUE(rec::WaitForEvents(1, 5000));
  wxCommandEvent picked(wxEVT_CHOICE, 20447);
  picked.SetEventObject(separations);
  // The choice box has no entries, so the picked text has to be carried by the event.
  picked.SetString("Composite");
  separations->ProcessWindowEvent(picked);
  ASSERT_TRUE(rec::WaitForEvents(2, 5000));
  // Indexing by name makes the comparison independent of the order of arrival. A name that was not
  // recorded yields an empty map, which then fails the comparison.
  std::map<wxString, std::map<wxString, wxString>> byName;
  for (const rec::Call& event : rec::Events()) byName[event.eventName] = event.properties;
  EXPECT_EQ(byName["Smooth gradations and compression artefacts"], (std::map<wxString, wxString>{{"selected", "true"}}));
  // Whole maps are compared, so an extra property fails the test just as a missing one does.
  EXPECT_EQ(byName["Separations"], (std::map<wxString, wxString>{
                                       {"Tab", "Printer"}, {"Pane", "Print Settings"}, {"selectedItem", "Composite"}}));
  AnalyticsManager::Shutdown();
  rec::Clear();
}

TEST(GeneratedLayouts, ZccCutterSettingsHoldsSpinsChoiceAndButtons) {
  uitest::TestFrame frame;
  ZccCutterSettingsLayout(frame.Panel(), true, true);
  for (int id : {13638, 13640, 13645}) {
    auto* const spin = Find<wxSpinCtrlDbl>(frame.Panel(), id);
    ASSERT_NE(spin, nullptr) << id;
    EXPECT_EQ(spin->GetMax(), 100.0);
    EXPECT_EQ(spin->GetName(), "wxSpinCtrlDbl");
  }
  auto* const angle = Find<wxChoice>(frame.Panel(), 13644);
  ASSERT_NE(angle, nullptr);
  EXPECT_EQ(angle->GetCount(), 1u);
  EXPECT_EQ(angle->GetString(0), "ChoiceItem");
  EXPECT_EQ(Find<wxButton>(frame.Panel(), wxID_OK)->GetLabel(), "OK");
  EXPECT_EQ(Find<wxButton>(frame.Panel(), wxID_CANCEL)->GetLabel(), "Cancel");
  EXPECT_EQ(Find<wxButton>(frame.Panel(), 13648)->GetLabel(), "Default");
  EXPECT_EQ(Find<CTransparentStaticText>(frame.Panel(), 13643)->GetLabel(), "Z-Depth");
}

// One expected table answer. The key may be a small index or a large image id, since both go
// through the same parameter: JobTicketBitmapsFunc takes 0 as well as 9048.
struct BitmapCase {
  wxBitmap (*table)(std::size_t);
  std::size_t key;
  int width;
  int height;
  bool masked;  // XPM entries and raw entries with a mask colour
};

TEST(BitmapTables, AnswerByIndexAndImageIdWithTheirSizesAndKinds) {
  const BitmapCase cases[] = {
      {JobTicketBitmapsFunc, 0, 33, 33, true},          {JobTicketBitmapsFunc, 9048, 33, 33, true},
      {JobTicketBitmapsFunc, 1, 33, 33, false},         {JobTicketBitmapsFunc, 4, 512, 32, true},
      {JobTicketBitmapsFunc, 5, 512, 32, false},        {JobTicketBitmapsFunc, 9, 16, 8, true},
      {JobTicketBitmapsFunc, 10, 8, 8, true},           {JobTicketBitmapsFunc, 88, 16, 8, true},
      {JobTicketBitmapsFunc, 96, 256, 16, false},       {JobTicketBitmapsFunc, 101, 591, 378, true},
      {JobTicketBitmapsFunc, 106, 225, 225, true},      {JobTicketBitmapsFunc, 9155, 64, 64, true},
      {JobTicketBitmapsFunc, 108, 8, 8, true},          {JobTicketDialogBitmapsFunc, 2, 16, 16, true},
      {JobTicketDialogBitmapsFunc, 13778, 12, 12, true}, {JobTicketDialogBitmapsFunc, 10, 16, 15, true},
      {JobTicketDialogBitmapsFunc, 13, 24, 24, false},  {JobTicketDialogBitmapsFunc, 13792, 16, 16, true},
      {JobTicketDialogBitmapsFunc, 45, 39, 21, true},   {JobTicketDialogBitmapsFunc, 13796, 48, 48, false},
      {JobTicketDialogBitmapsFunc, 64, 19, 22, true},   {ListIconBitmapsFunc, 20006, 7, 12, true},
      {ListIconBitmapsFunc, 10000, 39, 21, true},       {ListIconBitmapsFunc, 8, 16, 16, false},
      {ListIconBitmapsFunc, 10001, 16, 16, false},
  };
  for (const BitmapCase& c : cases) {
    const wxBitmap bitmap = c.table(c.key);
    // Size and mask can be asked of a valid bitmap only, so a bad one ends the test here, while a
    // wrong size or mask lets the remaining cases run.
    ASSERT_TRUE(bitmap.IsOk()) << c.key;
    EXPECT_EQ(bitmap.GetSize(), wxSize(c.width, c.height)) << c.key;
    EXPECT_EQ(bitmap.GetMask() != nullptr, c.masked) << c.key;
  }
  // Checks that the mask is selective and not merely present: one pixel is transparent and
  // another, well inside the 225 by 225 image, is opaque.
  const wxImage masked = JobTicketBitmapsFunc(106).ConvertToImage();
  ASSERT_TRUE(masked.HasMask());
  EXPECT_TRUE(masked.IsTransparent(0, 0)) << "the corner holds the mask colour";
  EXPECT_FALSE(masked.IsTransparent(100, 100));
}

TEST(BitmapTables, AnyOtherKeyGivesAnInvalidBitmap) {
  // The keys lie close to accepted ones: 108 is answered and 109 is not, 9048 is answered and 9047
  // is not. The braces give the list elements the type std::size_t.
  for (const std::size_t key : {std::size_t{109}, std::size_t{9047}, std::size_t{9157}})
    EXPECT_FALSE(JobTicketBitmapsFunc(key).IsOk()) << key;
  // Here 64 and 13778 to 13796 mark accepted neighbours from the test above, with 65, 13777 and
  // 13797 just beyond them.
  for (const std::size_t key : {std::size_t{65}, std::size_t{13777}, std::size_t{13797}})
    EXPECT_FALSE(JobTicketDialogBitmapsFunc(key).IsOk()) << key;
  for (const std::size_t key : {std::size_t{10}, std::size_t{20000}, std::size_t{20008}, std::size_t{10002}})
    EXPECT_FALSE(ListIconBitmapsFunc(key).IsOk()) << key;
}

TEST(FactoryControls, AddressEntryAndEllipsizedCheckBoxScreenshot) {
  uitest::TestFrame frame(wxSize(520, 160));
  frame.Panel()->SetBackgroundColour(*wxWHITE);
  auto* const address = new CIPCtrl(frame.Panel(), wxID_ANY, wxPoint(10, 10));
  // A plain white background lets the pixel count below treat whatever differs from white as drawn
  // text.
  address->SetBackgroundColour(*wxWHITE);
  address->SetURL("https://192.168.10.20:9100");
  address->Fit();
  auto* const box = new CEllipsizedCheckBox(frame.Panel(), wxID_ANY, "", wxPoint(10, 100), wxSize(170, -1));
  box->SetLabel("Print jobs that exceed the printable area of the loaded roll");
  frame.Show();
  // Painting has to happen before the capture, or the pixel counts would look at an undrawn
  // window.
  uitest::PumpPaints(frame.Frame());
  const std::string path = uitest::SaveCapture(frame.Frame(), "factory_controls");
  const wxImage image = uitest::Capture(frame.Panel());
  ASSERT_TRUE(image.IsOk()) << path;

  const wxRect addressLabel = address->FindWindow(18555)->GetRect();
  // The label's rectangle is relative to the address control, while the image covers the panel, so
  // the control's position is added.
  const wxRect label(address->GetPosition() + addressLabel.GetPosition(), addressLabel.GetSize());
  EXPECT_GT(uitest::CountPixelsUnlike(image, label, *wxWHITE), 20) << "the address label is drawn";

  EXPECT_TRUE(box->GetLabel().EndsWith("..."));
  const wxRect boxRect = box->GetRect();
  EXPECT_GT(uitest::CountPixelsUnlike(image, boxRect, frame.Panel()->GetBackgroundColour()), 40);
  // GetRight is the last column inside the rectangle. A box at x 10 with width 170 ends at 179, so
  // the strip starts at 180 and takes the image width minus 180.
  const wxRect rightOfBox(boxRect.GetRight() + 1, boxRect.y, image.GetWidth() - boxRect.GetRight() - 1,
                          boxRect.height);
  EXPECT_EQ(uitest::CountPixelsUnlike(image, rightOfBox, frame.Panel()->GetBackgroundColour()), 0)
      << "the check box text stays inside its bounds";
}

}  // namespace
