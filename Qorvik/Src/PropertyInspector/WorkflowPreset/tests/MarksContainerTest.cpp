// The marks section of a workflow's finishing page: which panel it shows for a ticket, switching
// between crop and cut marks with its radio buttons (asking first where grommet marks would go
// off), grommet marks switched on in this client taking it back to crop marks, and its
// screenshot.
#include <gtest/gtest.h>

#include <wx/radiobut.h>

#include "Dialogs/InfoPopup.h"
#include "Event/Broadcaster.h"
#include "Event/ViewEvents.h"
#include "FinishingPageFixture.h"
#include "Finishing/CropMarksProperties.h"
#include "Finishing/CuttingProperties.h"
#include "Finishing/FinishingMarksProperties.h"

namespace finishing_page_test {
namespace {

class MarksContainer : public FinishingPageFixture {
 protected:
  // Sets all three print states, so no test depends on what the seed holds for the others. Tests
  // call it before Open to have the page load these values.
  void Seed(int crop, int cut, int grommet) {
    SetInt(TT_WORKFLOW, kWorkflow, kCropState, crop);
    SetInt(TT_WORKFLOW, kWorkflow, kCutState, cut);
    SetInt(TT_WORKFLOW, kWorkflow, kGrommetState, grommet);
  }
  // Asks for the shown panel, the visibility of both panels and the radio button together. A
  // half-finished switch thus makes both this and ShowsCut false, which is why tests check the two
  // separately.
  bool ShowsCrop() const {
    return Marks()->GetShownPanel() == Marks()->GetCropPanel() && Marks()->GetCropPanel()->IsShown() &&
           !Marks()->GetCutPanel()->IsShown() && Marks()->GetCropRadio()->GetValue();
  }
  bool ShowsCut() const {
    return Marks()->GetShownPanel() == Marks()->GetCutPanel() && Marks()->GetCutPanel()->IsShown() &&
           !Marks()->GetCropPanel()->IsShown() && Marks()->GetCutRadio()->GetValue();
  }
};

TEST_F(MarksContainer, TheTicketDecidesWhichPanelIsShown) {
  const struct {
    int crop, cut, grommet;
    bool feature7;
    bool crop_shown;
    // Also the expected state of both radio buttons: they are enabled exactly when the caption is
    // checked.
    bool caption;
  } cases[] = {
      {1, 1, 0, false, true, true},   // crop marks on, whatever the cut settings
      {0, 0, 1, false, true, false},  // grommet marks on without feature 7
      {0, 0, 1, true, false, false},  // ... with feature 7
      {0, 1, 0, false, false, true},
      {0, 0, 0, false, false, false},
  };
  // With all three states 0 the cut panel is shown, but unchecked and with its radio buttons
  // disabled. With only grommet marks on, feature 7 alone decides between the panels.
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.crop << c.cut << c.grommet << " feature 7 " << c.feature7);
    // Ticket and features are in place before the page opens, so the panel checked is the one that
    // loading chooses.
    Seed(c.crop, c.cut, c.grommet);
    SetFeatures(c.feature7);
    Open();
    EXPECT_EQ(ShowsCrop(), c.crop_shown);
    EXPECT_EQ(ShowsCut(), !c.crop_shown);
    EXPECT_EQ(CaptionChecked(kMarksSection), c.caption);
    EXPECT_EQ(Marks()->GetCropRadio()->IsEnabled(), c.caption);
    EXPECT_EQ(Marks()->GetCutRadio()->IsEnabled(), c.caption);
    // The page is taken down and its remaining events are run, so the next case starts from a
    // newly built page.
    m_frame.reset();
    uitest::Pump();
  }
}

TEST_F(MarksContainer, CheckingTheCaptionOfAnEmptyTicketSwitchesOnCutMarksOnly) {
  Seed(0, 0, 0);
  Open();
  ASSERT_TRUE(ShowsCut());
  EXPECT_EQ(Marks()->GetPanelId(), 2204);
  EXPECT_EQ(Marks()->GetLabel(), "CQorvikFinishingMarksProperties");
  EXPECT_EQ(Marks()->GetCropRadio()->GetLabel(), "Crop marks");
  EXPECT_EQ(Marks()->GetCutRadio()->GetLabel(), "Cut marks");
  // An empty ticket shows the cut panel, so checking the caption switches on the marks of that
  // panel: the cut state goes from 0 to 1 and the crop state stays 0.
  ClickCaption(kMarksSection, true);
  EXPECT_TRUE(Marks()->GetCropRadio()->IsEnabled());
  EXPECT_EQ(IntOf(kCutState), 1);
  EXPECT_EQ(IntOf(kCropState), 0);
}

TEST_F(MarksContainer, TheRadiosSwitchTheMarksAndKeepThemExclusive) {
  Seed(1, 0, 0);
  SetFeatures(false);
  Open();
  ASSERT_TRUE(ShowsCrop());
  // Answers any dialog with Cancel and counts it. An unexpected question would show in the count
  // instead of blocking the test.
  uitest::ModalAnswer none(wxID_CANCEL);
  Select(Marks()->GetCutRadio());
  EXPECT_EQ(none.Count(), 0) << "no grommet marks: no question";
  EXPECT_TRUE(ShowsCut());
  EXPECT_EQ(IntOf(kCropState), 0);
  EXPECT_EQ(IntOf(kCutState), 1);
  // The way back needs no question either. Each switch writes both states, so crop and cut marks
  // are never on together.
  Select(Marks()->GetCropRadio());
  EXPECT_TRUE(ShowsCrop());
  EXPECT_EQ(IntOf(kCropState), 1);
  EXPECT_EQ(IntOf(kCutState), 0);
}

// The answer doubles as the expected number of questions: 0 means none may appear, any other value
// means one that is closed with that id.
struct CutRadioCase {
  bool feature7;
  int answer;  // 0: no question
  bool cutAfter;
};

// Adds the parameter to the container fixture, so the cases can use Seed, ShowsCrop and ShowsCut.
class MarksCutRadio : public MarksContainer, public testing::WithParamInterface<CutRadioCase> {};

TEST_P(MarksCutRadio, CutMarksAskFirstWhileGrommetMarksAreOnWithoutFeature7) {
  const CutRadioCase& c = GetParam();
  Seed(1, 0, 1);
  SetFeatures(c.feature7);
  Open();
  ASSERT_TRUE(ShowsCrop());
  // Filled while the dialog is open and compared after it has closed, so the texts are copied out
  // instead of keeping the dialog.
  wxString title, message;
  uitest::ModalAnswer answer([&](wxDialog& dialog) {
    title = dialog.GetTitle();
    // Any other kind of dialog leaves the message empty, and the comparison below then fails.
    if (auto* const popup = dynamic_cast<CInfoPopup*>(&dialog)) message = popup->GetMessage()->GetLabel();
    return c.answer;
  });
  Select(Marks()->GetCutRadio());
  EXPECT_EQ(answer.Count(), c.answer ? 1 : 0);
  if (c.answer) {
    EXPECT_EQ(title, "WARNING");
    EXPECT_EQ(message, "Cut marks switch grommet marks off.");
  }
  EXPECT_EQ(ShowsCut(), c.cutAfter);
  // After Cancel the crop radio button must be on again too, since ShowsCrop looks at its value
  // and Select had switched on the other one.
  EXPECT_EQ(ShowsCrop(), !c.cutAfter);
  if (c.cutAfter) {
    EXPECT_EQ(IntOf(kCropState), 0);
    EXPECT_EQ(IntOf(kCutState), 1);
    EXPECT_EQ(IntOf(kGrommetState), c.feature7 ? 1 : 0) << "cut marks switch grommet marks off without feature 7";
  } else {
    EXPECT_FALSE(AnyPending()) << "Cancel writes nothing";
  }
}
// Without feature 7, Cancel keeps the crop marks and OK moves to cut marks. With feature 7 the
// switch goes through unasked and grommet marks stay on.
INSTANTIATE_TEST_SUITE_P(Cases, MarksCutRadio,
                         testing::Values(CutRadioCase{false, kPopupCancel, false}, CutRadioCase{false, kPopupOk, true},
                                         CutRadioCase{true, 0, true}));

TEST_F(MarksContainer, GrommetMarksSwitchedOnInThisClientTakeTheSectionBackToCropMarks) {
  Seed(0, 1, 0);
  SetFeatures(false);
  Open();
  ASSERT_TRUE(ShowsCut());
  ASSERT_TRUE(CaptionChecked(kMarksSection));

  // The same key as a server notification changes nothing.
  UpdateViewEvent fromServer;
  // The event is built by hand and handed straight to the section, which isolates the effect of
  // its from-server mark.
  fromServer.SetTicket(TT_WORKFLOW, kWorkflow);
  fromServer.SetKey(kGrommetState);
  fromServer.SetValueType(2);
  fromServer.SetIntValue(1);
  fromServer.SetFromServer(true);
  // The ticket gets the same value as the event, so cut marks staying shown cannot be put down to
  // an unchanged ticket.
  SetInt(TT_WORKFLOW, kWorkflow, kGrommetState, 1);
  AwaitServer();
  Marks()->GetEventHandler()->ProcessEvent(fromServer);
  uitest::Pump();
  EXPECT_TRUE(ShowsCut());

  // Grommet marks go back to 0, so that the click on their caption below switches them on.
  SetInt(TT_WORKFLOW, kWorkflow, kGrommetState, 0);
  AwaitServer();
  uitest::Pump();
  // Cut marks are on and feature 7 is off, so the grommet section asks before it switches. OK lets
  // it go on and clear the cut state.
  uitest::ModalAnswer ok(kPopupOk);
  ClickCaption(kGrommetSection, true);
  ASSERT_EQ(ok.Count(), 1);
  ASSERT_EQ(IntOf(kGrommetState), 1);
  EXPECT_TRUE(ShowsCrop());
  EXPECT_FALSE(CaptionChecked(kMarksSection));
  // Crop, cut and grommet are now 0, 0 and 1 without feature 7, which the table above also maps to
  // the crop panel with an unchecked caption.
  EXPECT_EQ(IntOf(kCropState), 0) << "the container writes no print state";
  EXPECT_EQ(IntOf(kCutState), 0) << "written by the grommet section's question alone";
}

TEST_F(MarksContainer, MarksContainerScreenshot) {
  Seed(0, 1, 0);
  SetFeatures(true);
  Open(kWorkflow, wxSize(560, 960));
  // A wrong panel ends the test here, before a misleading picture is saved.
  ASSERT_TRUE(ShowsCut());
  Screenshot("MarksContainerScreenshot", kGrommetSection);
}

}  // namespace
}  // namespace finishing_page_test
