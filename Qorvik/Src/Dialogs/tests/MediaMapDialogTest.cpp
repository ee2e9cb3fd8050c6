// The media mapping dialog over the seeded calibration sets of a preset's printer group: rows
// by print settings, the calibration sets filed under their media names, Save only after an
// edit, and the creation time's reformatting.
#include <string>
#include <vector>

#include <wx/button.h>

#include "DeliveredEnglish.h"
#include "MediaMapperDisplayDlg/MediaMapDlg.h"
#include "MediaMapperDisplayDlg/MediaMapView.h"
#include "MgmtDialogFixture.h"
#include "TreeListView/CMediaMapperlistctrl.h"
#include "TreeListView/MediaListData.h"
#include "TreeListView/wxNewTreelistctrl2.h"

namespace mgmt_test {
namespace {

// Media preset 1 is of printer group 1, whose calibration sets are 1, 2 and 3.

class MediaMapDialog : public MgmtDialogFixture {
 protected:
  // Nothing here starts the model. Init does that, so a test can still change a seeded value
  // first, as with set 3's ResolutionY.
  void SetUp() override {
    MgmtDialogFixture::SetUp();
    SetNumbers<int>(TT_PAPERPROFILES, 1, "Paper/Profiles/Id", {1, 2, 3});
    // With the same resolution and ink type all three sets fall into one row; a test that changes
    // one of these values for one set splits the row.
    for (int id : {1, 2, 3}) {
      SetInt(TT_LINEARIZATION, id, "Output/Prn/Printer/ResolutionX", 720);
      SetInt(TT_LINEARIZATION, id, "Output/Prn/Printer/ResolutionY", 720);
      SetInt(TT_LINEARIZATION, id, "Output/Prn/Specific/InkType", 2);
    }
    // Sets 1 and 3 share a media name: with equal settings they meet in one entry, with different
    // settings the name turns up in two rows.
    SetText(TT_LINEARIZATION, 1, "Output/Prn/Media/Name", "Proof gloss");
    SetText(TT_LINEARIZATION, 2, "Output/Prn/Media/Name", "Proof matte");
    SetText(TT_LINEARIZATION, 3, "Output/Prn/Media/Name", "Proof gloss");
  }
  // The dialog has to go first. The frame is its parent and would destroy it as a child, after
  // which the unique_ptr would delete it a second time.
  void TearDown() override {
    m_dialog.reset();
    MgmtDialogFixture::TearDown();
  }
  void Init() {
    // The model must run before the dialog is built, because the constructor is handed m_Model's
    // raw pointer.
    StartModel();
    m_frame = std::make_unique<uitest::TestFrame>();
    m_dialog = std::make_unique<CMediaMapDlg>(m_frame->Frame(), m_Model.get(), kPreset, wxID_ANY, "MEDIA MAPPING");
    // Fills the dialog without showing it; the pump then lets queued events run before a test
    // reads the view.
    m_dialog->InitDialog();
    uitest::Pump();
  }
  // Walks only the root's direct children. The pointers are borrowed from the list and must not
  // outlive the dialog; a row whose data is of another type comes back as null.
  std::vector<ADVCTRLSNEW::CMediaMapData*> Rows() const {
    std::vector<ADVCTRLSNEW::CMediaMapData*> rows;
    auto* list = m_dialog->GetView()->GetList();
    wxTreeItemIdValue cookie;
    for (wxTreeItemId row = list->GetFirstChild(list->GetRootItem(), cookie); row.IsOk();
         row = list->GetNextChild(list->GetRootItem(), cookie))
      rows.push_back(dynamic_cast<ADVCTRLSNEW::CMediaMapData*>(list->GetItemData(row)));
    return rows;
  }

  std::unique_ptr<CMediaMapDlg> m_dialog;
};

TEST_F(MediaMapDialog, RowsGroupTheSetsOfEqualSettingsByMediaName) {
  SetInt(TT_LINEARIZATION, 3, "Output/Prn/Printer/ResolutionY", 1440);  // Y alone splits a row
  Init();
  // Sets 1 and 2 stay at 720 x 720 and share the first row. Set 3, at 720 x 1440, gets a row of
  // its own although its media name equals set 1's.
  const auto rows = Rows();
  ASSERT_EQ(rows.size(), 2u);
  ASSERT_NE(rows[0], nullptr);
  EXPECT_EQ(rows[0]->m_media.size(), 2u);  // "Proof gloss" (1) and "Proof matte" (2)
  EXPECT_EQ(rows[0]->m_media.at("Proof gloss").first, std::vector<int>{1});
  EXPECT_EQ(rows[0]->m_media.at("Proof matte").first, std::vector<int>{2});
  // The row offers two sets, 1 and 2; the one in effect is 1.
  EXPECT_EQ(rows[0]->GetEffectiveCalibration(), 1);
  EXPECT_EQ(rows[1]->m_media.at("Proof gloss").first, std::vector<int>{3});
  // The first row is selected and its calibration set's details shown.
  EXPECT_EQ(m_dialog->GetView()->GetSelectedCalibrationId(), 1);
  EXPECT_EQ(m_dialog->GetView()->GetValueText(1604), "Proof gloss");
  double l = 0, a = 0, b = 0;
  // The expected figures come from the model itself, so the test checks the view's rounding to one
  // decimal and not fixed colour values.
  m_Model->GetOutputMediaWhitePoint(1, l, a, b);
  EXPECT_EQ(m_dialog->GetView()->GetValueText(1609), wxString::Format("%.1f", l));
  EXPECT_EQ(m_dialog->GetView()->GetValueText(1611), wxString::Format("%.1f", b));
  EXPECT_EQ(m_dialog->GetView()->GetValueText(1602), m_Model->GetLinearisationBPLFileName(1));
  EXPECT_EQ(m_dialog->GetView()->GetList()->GetItemText(m_dialog->GetView()->GetList()->GetSelection(), 7),
            "Proof gloss");
}

TEST_F(MediaMapDialog, EqualSettingsAndNameShareTheEntry) {
  Init();
  const auto rows = Rows();
  ASSERT_EQ(rows.size(), 1u);
  // Set 3 joins set 1 under the shared name instead of replacing it, while the row count stays at
  // one.
  EXPECT_EQ(rows[0]->m_media.at("Proof gloss").first, (std::vector<int>{1, 3}));
}

TEST_F(MediaMapDialog, SaveWaitsForAnEditAndStoresTheTickedSets) {
  Init();
  auto* const save = m_dialog->GetView()->GetSaveButton();
  EXPECT_FALSE(save->IsThisEnabled());
  auto* const list = m_dialog->GetView()->GetList();
  // The event is built by hand and handled at once by the list's own handler chain, as no real
  // click takes place.
  wxTreeEvent toggled(ADVCTRLSNEW::wxEVT_TREELIST_ITEM_TOGGLED, list->GetId());
  toggled.SetEventObject(list);
  Rows()[0]->m_mapped = true;  // the list ticks the row before it tells
  list->GetEventHandler()->ProcessEvent(toggled);
  uitest::Pump();
  EXPECT_TRUE(save->IsThisEnabled());
  std::vector<int> ticked;
  m_dialog->GetView()->GetTickedCalibrationIds(ticked);
  // The ticked row holds sets 1, 2 and 3 under two names, yet its tick yields a single id.
  EXPECT_EQ(ticked, std::vector<int>{1});
}

TEST(CalibrationCreationTime, ShownOnATwentyFourHourClock) {
  // 9 PM becomes 9 + 12 = 21, the leading zeros of month and hour go, and seconds are added as 00.
  EXPECT_EQ(FormatCalibrationCreationTime("03/14/2016 09:30 PM"), "3/14/2016 21:30:00");
  EXPECT_EQ(FormatCalibrationCreationTime("01/02/2017 00:15 AM"), "1/2/2017 0:15:00");
  EXPECT_EQ(FormatCalibrationCreationTime("12/31/2020 11:05 AM"), "12/31/2020 11:05:00");
  EXPECT_EQ(FormatCalibrationCreationTime("--"), "--");
  // A month that is no number reads as 0, the day 5 is kept, and the absent year and time come out
  // as 2016 and 0:00:00.
  EXPECT_EQ(FormatCalibrationCreationTime("x/5"), "0/5/2016 0:00:00");
}

TEST_F(MediaMapDialog, Screenshot) {
  const DeliveredEnglish english;
  ASSERT_TRUE(english.Loaded());
  SetInt(TT_LINEARIZATION, 3, "Output/Prn/Printer/ResolutionY", 1440);
  StartModel();
  m_frame = std::make_unique<uitest::TestFrame>();
  m_dialog = std::make_unique<CMediaMapDlg>(m_frame->Frame(), m_Model.get(), kPreset, wxID_ANY, "MEDIA MAPPING");
  // Shown, where Init would only initialise it, because the capture needs a window on the screen.
  m_dialog->Show();
  uitest::Pump();
  EXPECT_EQ(Rows().size(), 2u);
  Capture(m_dialog.get(), "MediaMapDialogScreenshot");
  m_dialog->Hide();
}

}  // namespace
}  // namespace mgmt_test
