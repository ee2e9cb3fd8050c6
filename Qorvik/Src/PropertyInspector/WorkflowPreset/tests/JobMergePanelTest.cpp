// The job merge section of a workflow's File page: the caption's check box switches the
// feature and stores or removes the keywords, the server's keyword lists last value first, a
// list change that shows the lists again and writes nothing, the refused characters, and the
// special jobs the section does not apply to.
#include <gtest/gtest.h>

#include <string>

#include <wx/combobox.h>

#include "File/QorvikFileJobMerge_5_0.h"
#include "File/QorvikFileJobMergeProperties.h"
#include "FilePageFixture.h"

namespace file_page_test {
namespace {

// The section has one switch and two keywords, and the tests check how they reach the ticket.
// Ticking the caption stores the texts of both boxes, unticking removes the keys but leaves the
// texts, so a second tick can store them again. What is stored may differ from what is shown,
// because characters a file name cannot hold become underscores. The lists behind the boxes belong
// to the system ticket and can change while the page is open, which reloads the section.
constexpr const char* kEnabled = "Workflow/VDP/Enabled";
constexpr const char* kMaster = "Workflow/VDP/Mask/Master";
constexpr const char* kContent = "Workflow/VDP/Mask/Variable";

class JobMergePanel : public FilePageFixture {
 protected:
  // The base fixture goes first, as the seeds are written into what it prepares. The "&" is on
  // purpose: the boxes refuse it when typed, so seeding is how an unsuitable keyword gets in.
  void SetUp() override {
    FilePageFixture::SetUp();
    SetText(TT_WORKFLOW, kWorkflow, kMaster, "Mast&er");
    SetText(TT_WORKFLOW, kWorkflow, kContent, "Content");
  }
  QorvikFileJobMergeProperties* Panel() const { return PanelAs<QorvikFileJobMergeProperties>(); }
  CQorvik_File_JobMerge_5_0& Form() const { return *Panel()->GetForm(); }
  static std::vector<std::string> EntriesOf(const wxComboBox* combo) {
    std::vector<std::string> entries;
    for (unsigned i = 0; i < combo->GetCount(); ++i) entries.push_back(combo->GetString(i).utf8_string());
    return entries;
  }
  // True when both boxes are enabled. A false result could mean just one is disabled, so the tests
  // check the boxes singly for that.
  bool KeywordsEnabled() const { return Form().m_masterKeyword->IsEnabled() && Form().m_contentKeyword->IsEnabled(); }
};

TEST_F(JobMergePanel, TheCaptionSwitchesTheFeatureAndStoresOrRemovesTheKeywords) {
  SetInt(TT_WORKFLOW, kWorkflow, kEnabled, 0);
  Open(kJobMerge);
  CQorvik_File_JobMerge_5_0& f = Form();
  EXPECT_EQ(Panel()->GetPanelId(), 2006);
  EXPECT_FALSE(CaptionChecked());
  EXPECT_FALSE(f.m_masterKeyword->IsEnabled());
  EXPECT_FALSE(f.m_contentKeyword->IsEnabled());
  EXPECT_EQ(f.m_masterKeyword->GetValue(), "Mast&er");
  EXPECT_FALSE(AnyPending()) << "loading writes nothing back";

  ClickCaption(true);
  EXPECT_EQ(ValueOf(kEnabled), 1);
  EXPECT_EQ(TextOf(kMaster), "Mast_er") << "stored as a file name may hold it";
  EXPECT_EQ(TextOf(kContent), "Content");
  EXPECT_TRUE(KeywordsEnabled());

  // Switching off removes the keys and does not store empty texts.
  ClickCaption(false);
  EXPECT_EQ(ValueOf(kEnabled), 0);
  EXPECT_TRUE(IsRemoved(kMaster));
  EXPECT_TRUE(IsRemoved(kContent));
  EXPECT_FALSE(f.m_masterKeyword->IsEnabled());
  EXPECT_EQ(f.m_contentKeyword->GetValue(), "Content") << "the boxes keep their texts";

  // The removed keys are written again from the texts still in the boxes, with the "&" replaced as
  // before.
  ClickCaption(true);
  EXPECT_EQ(TextOf(kMaster), "Mast_er");
  EXPECT_EQ(TextOf(kContent), "Content");
}

TEST_F(JobMergePanel, KeywordsAreWrittenAsTypedOrPicked) {
  SetInt(TT_WORKFLOW, kWorkflow, kEnabled, 1);
  Open(kJobMerge);
  CQorvik_File_JobMerge_5_0& f = Form();
  EXPECT_TRUE(CaptionChecked());
  EXPECT_TRUE(KeywordsEnabled());
  // Sets the text past the character filter, so the replacement on storing is tested apart from
  // the refusal of typed keys.
  Type(f.m_masterKeyword, "Poster*");
  EXPECT_EQ(TextOf(kMaster), "Poster_");
  EXPECT_EQ(f.m_masterKeyword->GetValue(), "Poster*") << "the box keeps the text as typed";
  f.m_contentKeyword->SetSelection(0);
  // SetSelection sends no event of its own, so the one a user's pick would cause is built and
  // processed here.
  wxCommandEvent picked(wxEVT_COMBOBOX, f.m_contentKeyword->GetId());
  picked.SetEventObject(f.m_contentKeyword);
  f.m_contentKeyword->GetEventHandler()->ProcessEvent(picked);
  EXPECT_EQ(TextOf(kContent), "Data");
  for (const wxChar refused : {'/', ':', '&', '\\', '*', '?', '"', '<', '>', '|'})
    EXPECT_FALSE(Accepts(f.m_masterKeyword, refused)) << static_cast<char>(refused);
  EXPECT_TRUE(Accepts(f.m_contentKeyword, 'k'));
  EXPECT_TRUE(Accepts(f.m_contentKeyword, '_'));
}

TEST_F(JobMergePanel, TheServerListsShowTheirLastValueFirst) {
  Open(kJobMerge);
  EXPECT_EQ(EntriesOf(Form().m_masterKeyword), (std::vector<std::string>{"Frame", "Base", "Master"}));
  EXPECT_EQ(EntriesOf(Form().m_contentKeyword), (std::vector<std::string>{"Data", "Content"}));
}

// The reload after a list change runs as any reload does: it writes nothing, not even an
// empty keyword over a recorded removal.
TEST_F(JobMergePanel, AListChangeAfterSwitchingOffWritesNothing) {
  SetInt(TT_WORKFLOW, kWorkflow, kEnabled, 1);
  Open(kJobMerge);
  CQorvik_File_JobMerge_5_0& f = Form();
  ClickCaption(false);
  ASSERT_TRUE(IsRemoved(kMaster));
  // Changes the server's list through another adapter, as if it were edited elsewhere while the
  // page is open.
  BasePropertyAdapter().SetStringArray(TT_SYSTEM, 1, "System/VDP/Mask/Master", {wxString("Cover")});
  uitest::Pump();
  EXPECT_EQ(EntriesOf(f.m_masterKeyword), std::vector<std::string>{"Cover"}) << "the list is shown again";
  // The reload empties the box because the key is gone. Had that been taken for typing, an empty
  // keyword would replace the removal.
  EXPECT_EQ(f.m_masterKeyword->GetValue(), "") << "the workflow's keyword, removed";
  EXPECT_TRUE(IsRemoved(kMaster)) << "no empty keyword over the removal";
  EXPECT_TRUE(IsRemoved(kContent));
  EXPECT_FALSE(f.m_masterKeyword->IsEnabled());
  EXPECT_FALSE(CaptionChecked());
  // Shows that the writing held back during the reload works again.
  Type(f.m_contentKeyword, "Body");
  EXPECT_EQ(TextOf(kContent), "Body") << "ready again afterwards";
}

// The job with the workflow's own id decides: type 1 rules the section out, type 2 does not, and
// neither does a missing job.
TEST_F(JobMergePanel, SpecialJobsOfTheSameIdAreNotMerged) {
  SetInt(TT_JOB, kWorkflow, "Input/SpecialJobType", 1);
  SetInt(TT_JOB, kWatching, "Input/SpecialJobType", 2);
  Open(kJobMerge);
  EXPECT_FALSE(Panel()->IsApplicable());
  Load(kWatching);
  EXPECT_TRUE(Panel()->IsApplicable());
  Load(42);  // no job of that id
  EXPECT_TRUE(Panel()->IsApplicable());
}

TEST_F(JobMergePanel, Screenshot) {
  SetInt(TT_WORKFLOW, kWorkflow, kEnabled, 1);
  // Replaces the "Mast&er" from SetUp, so the picture shows an ordinary keyword.
  SetText(TT_WORKFLOW, kWorkflow, kMaster, "Master");
  Open(kJobMerge, kWorkflow, wxSize(520, 260));
  Screenshot("JobMergePanelScreenshot");
}

}  // namespace
}  // namespace file_page_test
